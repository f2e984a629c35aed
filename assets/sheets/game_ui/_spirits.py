"""The demon and the angel. Both fill the same frame, so that either can rise from a chest."""

from kit import *

SIZE = (314, 280)
IMP = Ramp("#d78bff", "#9b45d9", "#5f2a9e")
BODY = "M0-78C52-78 76-34 76 16C76 62 46 84 0 84S-76 62-76 16C-76-34-52-78 0-78z"
MOUTH = "#6b1740"


def _limb(x, y, rotate, ramp):
    return at(x, y, solid(oval(24, 13), ramp, outline=4), rotate=rotate)


def _mouth(path, *inside):
    return flat(path, MOUTH) + clip(path, *inside) + line(path, INK, 4)


def _fangs(y):
    return mirrored(flat(f"M13 {y}l8 19l9-21z", WHITE, 2.5))


def _gloating():
    eye = "M8-12L48-30Q54 4 30 4Q12 4 8-12z"
    return (mirrored(flat(eye, GOLD.light, 4), clip(eye, flat(oval(8, 10, 27, -11), INK), flat(oval(2.6, x=30, y=-12), WHITE)),
                     line("M6-14L52-35", INK, 7))
            + _mouth("M-44 16Q0 30 44 16Q36 58 0 58T-44 16z", flat(oval(20, 12, y=58), RED.light), _fangs(20)))


def _dazed():
    return (line("M-46-26L-16-12L-46 0", INK, 6) + flat(oval(19, 21, 28, -14), GOLD.light, 4) + flat(oval(4.5, x=32, y=-18), INK)
            + _mouth(oval(24, 19, 4, 38), flat(oval(16, 10, 6, 56), RED.light), flat("M-10 18l7 17l8-17z", WHITE, 2.5)))


def _bawling(sob):
    tears = mirrored(line(f"M44-6Q{76 + 8 * sob}-{34 + 10 * sob} {104 + 8 * sob} {14 - 10 * sob}", BLUE.light, 9, 3),
                     flat(oval(6, 8, 110 + 10 * sob, 36 + 10 * sob), BLUE.light, 3))
    return (mirrored(line("M48-20L16-10L48 0", INK, 6), line("M14-38Q28-28 46-32", INK, 5)) + tears
            + _mouth(f"M-34 56Q-34 {14 - 5 * sob} 0 {14 - 5 * sob}T34 56Q0 62-34 56z", flat(oval(20, 11, y=58), RED.light)))


def _demon(face, arms):
    tail = line("M56 62Q112 84 108 36", IMP.body, 8, 4) + solid(polygon([(108, 8), (124, 42), (92, 42)], 4), RED, outline=4)
    horn = solid("M24-68Q56-80 54-116Q86-84 58-48z", GOLD, line("M44-80L66-68M54-94L72-86", GOLD.shade, 3), outline=4)
    return (tail + mirrored(horn, _limb(34, 88, 12, IMP), _limb(82, 30 - arms * 0.3, 45 - arms, IMP))
            + solid(BODY, IMP, flat(oval(40, 16, y=78), PINK.light, opacity=0.5), gleam(-32, -54, 32, -35), lip=8, outline=4.5) + face)


def demon():
    return _demon(_gloating(), 0)


def struck_demon(side):
    """Knocked to the left (-1) or to the right (1)."""
    stars = "".join(at(x, y, flat(star(size, rounding=2), GOLD, 3)) for x, y, size in ((-98, -62, 17), (-116, -18, 11), (-70, -104, 10)))
    return at(0, 0, at(8, 4, _demon(_dazed(), 80), rotate=14, scale=(0.94, 1.02)), stars, scale=(side, 1))


def crying_demon(sob):
    return at(0, 8 - 8 * sob, _demon(_bawling(sob), -15 + 20 * sob), scale=(1.04 - 0.05 * sob, 0.93 + 0.07 * sob))


def _pair_of_wings(wing, raised):
    return mirrored(at(52, -6, wing, rotate=-16 if raised else 14))


def demon_wings(raised):
    ribs = line("M50-62L84 2M50-62L44 16", INK, 3, opacity=0.55)
    return _pair_of_wings(solid("M0-14Q20-52 50-62Q96-62 122-16Q98-22 84 2Q60-8 44 16Q22 6 0 26z", RED, ribs, outline=4), raised)


def angel_wings(raised):
    outline = "M0-10Q34-66 108-60Q120-40 98-28Q108-8 80-2Q82 18 54 16Q44 36 0 28z"
    return _pair_of_wings(solid(outline, SNOW, line("M98-28L56-22M80-2L44-4M54 16L30 10", SNOW.shade, 3), lip=6, outline=4), raised)


def angel():
    skin = Ramp("#fffaf0", "#ffe0c2", "#e8ab8c")
    robe = flat("M-90 34Q0 66 90 34V100H-90z", BLUE.towards(WHITE, 0.55), 4) + at(0, 62, flat(star(13, rounding=2), GOLD, 3))
    curls = "".join(at(x, y, orb(size, GOLD, outline=4)) for x, y, size in ((-40, -60, 17), (40, -60, 17), (-20, -71, 20), (20, -71, 20), (0, -74, 21)))
    face = (mirrored(line("M16-6Q29-26 42-6", INK, 6), flat(oval(12, 8, 50, 12), BLUSH, opacity=0.6))
            + _mouth("M-16 12Q0 16 16 12Q14 36 0 36T-16 12z", flat(oval(11, 7, y=35), RED.light)))
    return mirrored(_limb(30, 88, 20, skin), _limb(82, 14, -35, skin)) + solid(BODY, skin, robe, lip=8, outline=4.5) + curls + face


def halo(ramp):
    return at(0, 0, glow(70, ramp.light), scale=(1, 0.45)) + line(oval(44, 12), ramp.body, 8, 3.5) + line("M-34-7Q-16-13 6-12", ramp.light, 3)
