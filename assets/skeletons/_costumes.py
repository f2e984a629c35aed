"""What the nine roles wear, in the order of the role table."""

from kit import *
from skeletons import _motions as motions
from skeletons._rig import Costume

COCOA = Ramp("#f3c896", "#d9975a", "#9c5f3a")
HAIR = Ramp("#7a5a9e", "#4a3470", "#33245a")


def trim(path, ramp, *details):
    """`solid`, for something small."""
    return solid(path, ramp, *details, lip=3, outline=3)


def egg(width, height, crown=0.62, waist=0.38):
    """`crown` is how broad the head is, and `waist` how high up the body is widest."""
    x, y = width / 2, -height * waist
    return (f"M0 {-height}C{x * crown} {-height} {x} {y - height * 0.3} {x} {y}C{x} {y * 0.25} {x * 0.6} 0 0 0"
            f"C{-x * 0.6} 0 {-x} {y * 0.25} {-x} {y}C{-x} {y - height * 0.3} {-x * crown} {-height} 0 {-height}z")


def tummy(y=-10):
    return flat(oval(22, 11, y=y), CREAM, opacity=0.6)


def trousers(fill, top, *details):
    path = f"M-60 {-top - 8}Q0 {-top + 8} 60 {-top - 8}V9H-60z"
    return flat(path, fill) + clip(path, *details) + line(path, INK, 2.6)


def stripes(colour):
    return flat("".join(box(7, 80, x=x) for x in range(-42, 43, 14)), colour)


def student():
    sprout = trim("M0 3Q-2-26 27-26Q27-1 0 3z", GREEN, line("M4-2L18-17", GREEN.shade, 2)) + trim("M0 3Q-2-17-21-14Q-19 3 0 3z", GREEN)
    pencil = (flat("M-6-30L0-45L6-30z", CREAM, 2.6) + flat("M-2.4-39L0-45L2.4-39z", INK) + trim(box(12, 14, 4, y=13), PINK)
              + flat(box(12, 40, y=-10), GOLD, 2.6) + line("M1-27V7", GOLD.shade, 2))
    satchel = trim(box(44, 46, 13, -27, 2), BLUE, line("M-50-4H-10", INK, 2.4))
    return Costume(ORANGE, egg(84, 92), 92, 36, motions.hello, ORANGE, tummy(), sprout, at(0, 0, pencil, rotate=-16), back=satchel)


def uncle():
    cap = (trim("M-33 13Q-36-14 0-14Q30-14 34 9z", EMERALD, line("M-14-14L-18 14M4-14V14M-36-1H36", GREEN.light, 1.6, opacity=0.6))
           + trim("M-30 9Q10 2 45 10Q44 18 30 16Q0 12-30 16z", EMERALD) + trim(oval(5, 3.5, y=-15), EMERALD))
    moustache = mirrored(trim("M0 11Q13 5 25 19Q12 25 0 17z", SNOW)) + trim(oval(6.5, 5, y=9), RED)
    mug = (line("M-12-30q-4-5 0-9t0-9M-3-30q-4-5 0-9", WHITE, 2.6, opacity=0.8)
           + trim(box(24, 25, 6, -9, -12), RED, flat(box(30, 6, x=-9, y=-13), CREAM)))
    jumper = trousers(EMERALD, 17, line("M-48-12l8 6l8-6l8 6l8-6l8 6l8-6l8 6l8-6l8 6l8-6l8 6l8-6", CREAM, 2.6))
    return Costume(COCOA, egg(98, 88, 0.5, 0.32), 88, 42, motions.belly_laugh, WOOD, jumper, cap, mug, wear=moustache, eye_level=50)


def cheerleader():
    pigtails = mirrored(trim("M20 8Q30-18 48-7Q60 6 50 30Q46 16 38 14Q28 16 20 8z", GOLD), trim(oval(6, x=25, y=6), TEAL))
    fringe = trim("M-27 19Q-22-4 0-4T27 19Q14 18 8 10Q2 19-7 11Q-14 19-27 19z", GOLD)
    pompom = trim(star(18, 11, 0.72, 3), TEAL, around(7, line("M0-5V-11", WHITE, 2.2)))
    return Costume(PINK, egg(74, 94, 0.7), 94, 32, motions.star_jumps, SNOW, trousers(WHITE, 18, stripes(TEAL.body)), pigtails + fringe,
                   pompom, right_prop=pompom, mask=mirrored(line("M22-6l6-4M24-2l6-1", INK, 2.2)))


def lucky_child():
    buns = mirrored(at(27, 3, orb(15, HAIR), line("M-12 7Q-3 8 4 14", GOLD.body, 4, 2))) + trim("M-13 0Q0-6 13 0Q12 13 0 17Q-12 13-13 0z", HAIR)
    leaf = flat("M0 0C-15-9-8-21 0-14C8-21 15-9 0 0z", GREEN, 2.4)
    clover = line("M1 9Q0-12-9-27", GREEN.shade, 3, 2) + at(-10, -30, around(4, leaf), rotate=25)
    bib = trousers(GOLD, 14, at(0, -7, flat(star(6), RED.body)))
    return Costume(RED, oval(42, 39, y=-39), 78, 37, motions.tumbler, GOLD, bib, buns, clover, eye_level=43)


def barber():
    quiff = trim("M-27 20Q-36-6-14-15Q8-27 32-20Q48-12 38 1Q32 8 24 7L27 20Q14 9-4 12Q-18 11-27 20z", HAIR,
                 line("M-18 0Q2-18 30-12M-6 3Q8-7 26-4", HAIR.light, 2.4))
    moustache = mirrored(flat("M0 12Q8 9 14 14Q21 17 24 9Q28 21 15 21Q6 21 0 16z", INK))
    blade = trim("M-4-8Q-7-28 0-46Q6-28 4-8z", SILVER) + line(oval(6, y=6), GOLD.body, 3.4, 2)
    scissors = at(-4, -12, mirrored(at(0, 0, at(0, 10, blade), rotate=22)), flat(oval(2.4), INK), rotate=-18)
    return Costume(TEAL, egg(72, 100, 0.9), 100, 31, motions.snip_and_bow, HAIR, trousers(WHITE, 22, at(0, 0, stripes(RED.body), rotate=30)),
                   quiff, scissors, wear=moustache, eye_level=58)


def cool_one():
    lens = "M3-10H29Q30 12 16 12T3-10z"
    shades = mirrored(flat(lens, linear(INK, NAVY.light), 2.6), line("M0-7H36", INK, 3.4)) + line("M-21 3L-14-5M11 3L18-5", WHITE, 2.6, opacity=0.8)
    headphones = line("M-41 30Q-42-6 0-6T41 30", GOLD.body, 6, 2.8) + mirrored(trim(box(15, 29, 7, 42, 31), RED))
    chain = line("M-32-27Q0-2 32-27", GOLD.body, 3, 1.8) + at(0, -11, flat(star(8), GOLD, 2.2))
    microphone = at(0, 0, trim(box(9, 30, 4, y=-4), NAVY), at(0, -24, orb(11, SILVER)), rotate=-28)
    return Costume(VIOLET, egg(82, 88, 0.95, 0.45), 88, 36, motions.groove, SNOW, chain, headphones, microphone, wear=shades)


def hero():
    cape = trim("M-30-8H30Q50 16 56 48Q38 42 28 51Q0 44-28 51Q-44 42-62 47Q-52 16-30-8z", RED)
    mask = flat("M0-10Q18-21 37-15Q35 14 16 15Q6 15 0 8Q-6 15-16 15Q-35 14-37-15Q-18-21 0-10z", RED, 2.6)
    belt = trousers(RED, 12) + line("M-40-20Q0-7 40-20", GOLD.body, 4, 2) + flat(box(14, 10, 3, y=-12), GOLD, 2.2)
    shield = at(-7, -9, orb(19, SILVER), bolt(27))
    crest = trim("M-10 5L-6-16L2-11L14-29L13-5L6-8L8 5z", GOLD)
    return Costume(BLUE, egg(86, 94, 0.85, 0.52), 94, 36, motions.take_off, RED, belt, crest, shield, back=cape, mask=mask, eye_level=55)


def porter():
    overalls = trousers(BLUE, 17, line(box(20, 12, 3, y=-7), BLUE.shade, 2)) + mirrored(flat(oval(3.2, x=22, y=-14), GOLD, 1.8))
    spanner = at(0, 0, trim("M-4.5 14V-18Q-17-26-9-41L-5-30H5L9-41Q17-26 4.5-18V14Q0 19-4.5 14z", SILVER), rotate=-22)
    return Costume(GREEN, box(84, 86, 30, y=-43), 86, 38, motions.march, WOOD, overalls, at(0, -7, helmet(80), scale=(1.15, 0.8)), spanner,
                   eye_level=46)


def shining_one():
    drop = "M0-98C14-80 41-66 41-36C41-10 24 0 0 0S-41-10-41-36C-41-66-14-80 0-98z"
    radiance = at(0, -4, glow(74, GOLD.light, 0.6), flat(star(60, 10, 0.7, 4), linear(WHITE, ORANGE.light), 3))
    wand = at(0, 0, line("M0 12V-26", WHITE, 4, 2.4), at(0, -34, glow(22, WHITE), trim(star(15, rounding=2), PINK)), rotate=-20)
    return Costume(GOLD, drop, 92, 36, motions.pirouette, VIOLET, tummy(-7), at(0, -8, crown(44)), wand, back=radiance, eye_level=47)


COSTUMES = {"xuesheng": student, "dashu": uncle, "laladui": cheerleader, "fuwa": lucky_child, "jiandao": barber,
            "mojing": cool_one, "chaoren": hero, "porter": porter, "shine": shining_one}
