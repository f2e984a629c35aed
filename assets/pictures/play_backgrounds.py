"""The eight places where a game is played.

They are dark and have no outlines, so that nothing in them is taken for a block, a pickup or a ball. A picture is
centred on the screen, which puts the pavement between y = 380 (the shortest screen) and y = 458 (the tallest):
landmarks stand above the first, and the land goes on below the second.
"""

import random

from kit import *

WIDTH, HEIGHT = 640, 1136
LEFT, RIGHT, BOTTOM = -WIDTH // 2, WIDTH // 2, HEIGHT // 2


def sky(top, middle, horizon):
    return flat(box(WIDTH, HEIGHT), linear((0.08, top), (0.5, middle), (0.8, horizon)))


def stars(count, seed, colour=WHITE, height=700):
    def twinkle(rng):
        return at(0, 0, sparkle(rng.uniform(3, 7), colour) if rng.random() < 0.4 else flat(oval(1.3), colour),
                  opacity=rng.uniform(0.15, 0.5))

    return at(0, height / 2 - 470, scatter(count, WIDTH, height, twinkle, seed))


def swell(x, height, length, phase):
    return height * (wave(x / length, phase=phase) + 0.35 * wave(x / length, 2.3, phase * 3))


def hills(y, height, length, fill, phase=0, rim=None):
    crest = [(x, y + swell(x, height, length, phase)) for x in range(LEFT - 8, RIGHT + 16, 8)]
    land = flat(polygon(crest + [(RIGHT + 8, BOTTOM), (LEFT - 8, BOTTOM)]), fill)
    return land + (line(polyline(crest), rim, 4) if rim else "")


def fading(colour, foot):
    """A fill for distant land, which sinks into haze."""
    return linear((0, colour), (0.6, foot))


def planted(places, draw):
    """`draw` at each (x, y, scale); a negative scale mirrors it."""
    return "".join(at(x, y, draw, scale=(scale, abs(scale))) for x, y, scale in places)


def moon(x, y, radius, colour, opacity=0.5):
    craters = flat(oval(9, x=-16, y=-14) + oval(13, x=15, y=13) + oval(5, x=-13, y=22) + oval(5, x=18, y=-22), INK, opacity=0.13)
    return at(x, y, glow(radius * 3.4, colour, 0.28), at(0, 0, flat(oval(50), colour), craters, scale=radius / 50, opacity=opacity))


def clouds(places, colour, opacity):
    return planted(places, cloud(170, colour, opacity))


def light_shafts(colour, opacity, lean):
    fade = linear((0, colour, opacity), (1, colour, 0))
    return "".join(flat(polygon([(x, -570), (x + width, -570), (x + width * 2 + lean, 330), (x + lean, 330)]), fade)
                   for x, width in ((-330, 60), (-190, 30), (-90, 74), (70, 36), (180, 58)))


def pine(colour, snow=None):
    drawing = flat(box(12, 60, y=0), colour)
    for y, reach in ((-14, 50), (-50, 40), (-84, 29)):
        tier = polygon([(-reach, y), (0, y - 62), (reach, y)], 7)
        drawing += flat(tier, colour)
        if snow:
            drawing += clip(tier, flat(oval(reach * 0.9, 26, -reach * 0.35, y - 42), snow))
    return drawing


def dusk_town():
    clock_tower = (flat(box(56, 300, 6, y=-150) + polygon([(-38, -292), (0, -372), (38, -292)], 6), "#47368f")
                   + flat(oval(18, y=-258), "#a887b4") + line("M0-270V-258L8-253", "#47368f", 3))
    balloon = (flat("M0 38C-50 0-36-44 0-44S50 0 0 38z", "#6248a8") + flat("M0 38C-20 0-16-44 0-44S20 0 0 38z", "#7d58b5")
               + flat(box(14, 11, 3, y=50), "#6248a8") + line("M-6 32V46M6 32V46", "#6248a8", 1.5))
    return (sky("#1c1347", "#3d2c86", "#a3559f") + stars(70, 1) + moon(175, 70, 54, "#ffe9c4")
            + clouds([(-230, -190, 1.1), (235, 125, 1), (-90, 170, -0.8), (190, -300, -0.7)], "#b58be0", 0.13)
            + at(-205, 10, balloon, opacity=0.7) + at(-95, 470, clock_tower)
            + at(0, 470, skyline(680, 270, "#4a3894", "#715db4", seed=4))
            + at(-14, 500, skyline(700, 220, "#312370", "#b88f86", seed=9)) + flat(box(WIDTH, 80, y=535), "#312370"))


def forest():
    def toadstool_house():
        cap = "M-62-58C-62-128 62-128 62-58Q0-44-62-58z"
        return (flat(box(62, 130, 22, y=-5), "#3f6f6c") + flat(cap, "#5d4068")
                + clip(cap, flat(oval(13, 10, -30, -84) + oval(10, 8, 8, -100) + oval(14, 10, 36, -74), "#86698c"))
                + glow(60, GOLD.light, 0.2) + flat(box(22, 40, 11, x=-8, y=4) + oval(7, x=14, y=-30), "#c4b06c"))

    trunk = flat("M-330-570H-282Q-300-200-288 200Q-282 400-240 470H-330z", "#0a2b33") + line("M-300-250Q-250-280-215-350", "#0a2b33", 16)
    canopy = "".join(flat(oval(78, 62, x, -470 + abs(x) * 0.32 + 14 * wave(x / 170)), colour)
                     for colour, xs in (("#0e3a3e", range(-290, 330, 96)), ("#0a2b33", range(-330, 340, 110))) for x in xs)
    fireflies = scatter(26, WIDTH, 560, lambda rng: at(0, 0, glow(13, "#e4ff8a", 0.4), flat(oval(1.6), "#e4ff8a"),
                                                       opacity=rng.uniform(0.3, 0.8)), seed=5)
    rng = random.Random(2)
    far = [(x, 280 + rng.uniform(-25, 15), rng.uniform(1, 1.6)) for x in range(LEFT, RIGHT + 40, 58)]
    return (sky("#08222e", "#11474c", "#3c8a70") + light_shafts("#b9ffd0", 0.09, 110) + planted(far, pine("#246a5e"))
            + hills(258, 10, 420, fading("#246a5e", "#1a5550"))
            + planted([(-250, 370, 1.7), (-150, 365, 1.15), (-20, 360, 0.85), (60, 370, 1.1), (275, 375, 1.8)], pine("#154a48"))
            + hills(368, 10, 380, "#154a48", 0.3) + planted([(175, 372, 1), (-85, 388, -0.55)], toadstool_house())
            + hills(402, 9, 300, "#0d3639", 0.6, rim="#1c5a4e") + canopy + mirrored(trunk) + at(0, 110, fireflies))


def reef():
    fish = flat("M-20 0Q-4-16 14-2L25-10V10L14 2Q-4 16-20 0z", "#3d8fc0")
    whale = flat("M-120 0C-120-58-20-60 40-22Q80 0 100-26Q92-48 108-58Q114-44 120-40Q132-48 146-42Q136-24 118-18C100 50-120 70-120 0z"
                 "M-40 30Q-20 74 8 66Q0 44-6 28z", "#143e80") + flat(oval(4, x=-84, y=2), "#2c66a8")

    def coral(colour):
        return line("M0 40V-84M0-20Q-40-24-40-66M-38-48Q-62-52-62-76M0-38Q34-42 34-98M30-62Q56-62 56-82", colour, 15)

    def kelp(colour):
        return "".join(line(polyline((x + 9 * wave(y / 90, phase=x / 50), -y) for y in range(-40, top, 6)), colour, 11)
                       for x, top in ((-22, 170), (0, 260), (24, 205)))

    bubbles = scatter(24, WIDTH, 800, lambda rng: line(oval(rng.uniform(2.5, 8)), BLUE.light, 1.5, opacity=0.2), seed=3)
    shoal = [(-210, 120, -0.9), (-160, 95, -0.7), (-150, 145, -0.8), (-105, 118, -0.6), (190, 190, 0.8), (235, 165, 0.6)]
    return (sky("#0b2058", "#10458a", "#1a7ba3") + light_shafts(BLUE.light, 0.14, 70) + at(90, -90, whale, scale=1.25, rotate=8, opacity=0.8)
            + at(0, 0, planted(shoal, fish), opacity=0.55) + bubbles + hills(300, 26, 470, fading("#165c94", "#134a82"), 0.2)
            + planted([(-280, 340, 1.3), (120, 340, 0.7), (290, 340, -1.5)], kelp("#14647f"))
            + planted([(-175, 345, 1.05), (215, 350, -0.85)], coral("#634e9c")) + planted([(-50, 358, -0.6), (45, 365, 0.8)], coral("#23809a"))
            + hills(366, 14, 340, "#113972", 0.55) + planted([(-265, 410, 0.7), (150, 412, -0.6)], coral("#7a4a8a"))
            + hills(410, 9, 260, "#0d2a5a", 0.1, rim="#1b4a86") + at(-110, 398, flat(star(17, rounding=4), "#8a5c7c"), rotate=14))


def dunes():
    pyramid = flat("M-130 0L0-150L130 0z", "#8a4a58") + flat("M0-150L130 0H44z", "#683652")
    cactus = line("M0 30V-104M0-36H-20Q-30-36-30-48V-76M0-52H20Q30-52 30-64V-88", "#3b2040", 19)
    frond = flat("M0 0Q34-34 72 4Q36-12 0 0z", "#3b2040")
    palm = (line("M0 30Q-4-80 22-150", "#3b2040", 11)
            + at(22, -150, mirrored("".join(at(0, 0, frond, rotate=turn) for turn in (-48, -10, 28)))))
    haze = "".join(flat(box(width, 12, 6, x, y), "#e08a78", opacity=0.16)
                   for x, y, width in ((-170, 70, 250), (-110, 96, 170), (190, -20, 210), (240, 6, 200), (40, 160, 260)))
    return (sky("#25123c", "#5a2650", "#b85c52") + stars(48, 7, GOLD.light, 520)
            + at(-110, 235, glow(300, ORANGE.light, 0.3), flat(oval(98), linear("#e8a86c", "#d0705a"), opacity=0.7)) + haze
            + planted([(130, 305, 1.15), (270, 310, 0.7)], pyramid) + hills(292, 15, 620, fading("#8f4a52", "#6d3650"), 0.1, rim="#a85c58")
            + hills(345, 20, 560, fading("#6f374c", "#542a48"), 0.55, rim="#8a4852")
            + planted([(-275, 390, 1.25), (-215, 395, 0.8)], palm) + planted([(245, 388, 0.95), (60, 392, -0.5)], cactus)
            + hills(398, 13, 480, "#472442", 0.9, rim="#63344a"))


def snowfield():
    def aurora(y, phase, colour):
        fade = linear((0, colour, 0), (0.85, colour, 0.2), (1, colour, 0))
        return blur(5, *(flat(box(8, 190, x=x, y=y + swell(x, 42, 520, phase) - x * 0.16), fade) for x in range(LEFT - 8, RIGHT + 16, 8)))

    peak = polygon([(-190, 40), (0, -210), (190, 40)], 16)
    mountain = flat(peak, "#30508c") + clip(peak, flat("M-90-220H90V-118L46-98L22-126L-4-92L-30-124L-56-104L-90-120z", "#7093c4"),
                                            flat("M0-220L18-130L-6-70L40 40H200V-220z", "#16245c", opacity=0.3))
    igloo = (glow(90, GOLD.light, 0.16) + flat("M-62 10V0a62 62 0 0 1 124 0V10z", "#7b9acb")
             + line("M-56-22H56M-42-43H42M-28-22V-43M14-22V-43M-8-43V-60M38 0V-22", "#5878b0", 2.5) + flat("M-30 10V-8a17 17 0 0 1 34 0V10z", "#c9ab78"))
    flakes = scatter(80, WIDTH, 940, lambda rng: flat(oval(rng.uniform(1, 2.6)), WHITE, opacity=rng.uniform(0.15, 0.4)), seed=8)
    return (sky("#0b1438", "#182f68", "#3f6fa8") + aurora(-230, 0.1, "#5cffc0") + aurora(-90, 0.45, "#8fa4ff")
            + planted([(40, 320, 0.8), (-185, 330, 1.15), (230, 330, 1)], mountain) + hills(328, 12, 520, "#45679f", 0.2, rim="#5b7db4")
            + planted([(-280, 375, 1.15), (-205, 372, 0.75), (290, 372, 1), (-40, 352, 0.45)], pine("#1d3c68", "#6689bc"))
            + at(150, 364, igloo) + hills(384, 9, 430, fading("#5273ab", "#34508a"), 0.7, rim="#7494c6") + flakes)


def volcano():
    cone = "M-330 400Q-120 290-58 90Q0 106 58 90Q120 290 330 400V470H-330z"
    lava = flat("M-70 80H70L66 130Q54 150 44 128Q36 122 36 170Q42 230 26 232Q14 228 16 160Q10 126-2 146Q-8 190-22 176Q-24 120-38 132Q-50 170-72 140z",
                linear("#c4662f", "#a03630"))
    streams = line("M26 226Q30 280 70 310T110 400M-18 174Q-24 240-62 280T-96 380", "#a03630", 6)
    smoke = "".join(flat(oval(radius, radius * 0.72, x, y), "#5a2a3c")
                    for x, y, radius in ((50, 40, 44), (20, -10, 58), (76, -50, 66), (0, -110, 84), (110, -150, 92), (-70, -200, 100), (50, -250, 120)))
    crag = flat(polygon([(-70, 60), (-44, -70), (-22, -44), (2, -140), (30, -60), (46, -84), (76, 60)], 6), "#220e20")
    embers = scatter(44, WIDTH, 760, lambda rng: at(0, 0, flat(oval(1.4, rng.uniform(1.5, 4)), ORANGE.body), rotate=20,
                                                    opacity=rng.uniform(0.2, 0.6)), seed=6)
    return (sky("#150a1e", "#341228", "#822c30") + at(0, 0, smoke, opacity=0.35) + at(50, 95, glow(210, ORANGE.body, 0.4))
            + hills(290, 30, 300, fading("#571f30", "#3c1628"), 0.4)
            + at(50, 0, flat(cone, linear("#46203a", "#2c1228")), clip(cone, streams, lava))
            + hills(368, 5, 240, linear((0, "#c2562e"), (0.25, "#7c2428")), 0.2) + planted([(-280, 380, 1.35), (-170, 410, -0.6), (300, 400, -0.95)], crag)
            + hills(404, 10, 210, "#220e20", 0.8, rim="#5e2428") + embers)


def candy_land():
    def lollipop(colour, swirl):
        spiral = polyline(polar(turn / 22, turn) for turn in range(0, 900, 12))
        return line("M0 40V-120", "#9a6aa4", 8) + at(0, -140, flat(oval(50), colour), line(spiral, swirl, 8))

    hook = "M0 40V-110a26 26 0 0 0-52 0v8"
    cane = line(hook, "#a878ac", 17) + f'<path d="{hook}" fill="none" stroke="#8a3470" stroke-width="17" stroke-dasharray="14 14"/>'
    cupcake = (flat(polygon([(-70, -70), (70, -70), (52, 30), (-52, 30)], 6), "#6a3478") + line("M-40-60L-32 20M0-60V20M40-60L32 20", "#7c4288", 7)
               + flat(box(160, 44, 22, y=-82) + box(116, 42, 21, y=-114) + box(66, 38, 19, y=-143), "#a05c9e") + flat(oval(14, y=-170), "#9c3868"))
    icing = "".join(flat(box(34, 34 + 22 * abs(wave(x / 151)), 17, x, 404), "#84488a") for x in range(LEFT, RIGHT + 30, 32))
    sprinkles = scatter(46, WIDTH, 760, lambda rng: at(0, 0, line("M-4 0H4", rng.choice((PINK, TEAL, GOLD)).light, 3.5),
                                                       rotate=rng.uniform(0, 180), opacity=0.17), seed=4)
    return (sky("#2a1048", "#57206c", "#a8488e") + at(0, -90, sprinkles)
            + clouds([(-200, -240, 1.3), (215, -110, -1.1), (-130, 40, 0.9), (170, 120, 0.7)], PINK.body, 0.14)
            + hills(290, 26, 330, fading("#843a88", "#66297a"), 0.15, rim="#9c5098") + at(40, 335, cupcake)
            + planted([(-235, 345, 1.1)], lollipop("#83347e", "#a8609e")) + planted([(200, 350, 0.7)], lollipop("#4c4a94", "#7078b4"))
            + hills(352, 12, 290, "#5c2670", 0.6, rim="#74388a") + planted([(-105, 385, 0.75), (300, 385, 1.05)], cane)
            + flat(box(WIDTH, 180, y=485), "#3e1c44") + icing)


def outer_space():
    globe = oval(86)
    ringed = (line(oval(150, 32), "#595a9c", 13) + flat(globe, linear("#5c56a8", "#2a2468"))
              + clip(globe, line("M-90-40Q0-22 90-40M-90-8Q0 10 90-8M-90 52Q0 70 90 52", "#7a68b8", 11, opacity=0.4))
              + line("M-150 0a150 32 0 0 0 300 0", "#6a6aac", 13))
    comet = flat("M0-5L190 0L0 5a5 5 0 0 1 0-10z", linear((0, BLUE.light, 0.5), (1, BLUE.light, 0), to=(1, 0)))
    rocket = (mirrored(flat("M16-44Q44-24 40 8L14-10z", "#6c4478")) + flat("M0-140C34-104 30-44 18-6H-18C-30-44-34-104 0-140z", "#686ea4")
              + flat("M0-140Q14-125 20-106H-20Q-14-125 0-140z", "#6c4478") + flat(oval(11, y=-76), "#2c4c84", 4, ink="#8c92c0"))
    crater = flat(oval(44, 11), "#444a84") + flat(oval(38, 8, y=1), "#222452")
    nebula = "".join(at(x, y, glow(260, colour, 0.26), scale=(1.25, 0.65), rotate=-35)
                     for x, y, colour in ((-170, 110, PINK.shade), (30, -60, VIOLET.shade), (200, -240, TEAL.shade)))
    return (sky("#070820", "#0e1038", "#1c2260") + nebula + stars(170, 11, height=860) + at(150, 110, ringed, rotate=-18, opacity=0.8)
            + moon(-205, -170, 30, TEAL.light, 0.25) + at(-60, -290, comet, rotate=-28)
            + flat(oval(760, 250, y=580), linear((0, "#383c76"), (0.3, "#22244f")), 5, ink="#4e569a") + at(-200, 352, rocket, rotate=-5)
            + planted([(-40, 362, 0.8), (190, 372, 1.1), (60, 420, 1.3), (-240, 415, 1), (285, 432, 0.7)], crater))


for number, place in enumerate((dusk_town, forest, reef, dunes, snowfield, volcano, candy_land, outer_space), 1):
    frame(f"play_bg{number}.png", WIDTH, HEIGHT, place())
