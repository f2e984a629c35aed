"""The cells of the role and ball lists, and the button of the panels under them."""

from kit import *


def niche(width, height, floor, owned):
    """An arched backdrop with a patch of ground, whose middle is `floor` above the frame's lower edge."""
    sky, ground = (BLUE, GREEN) if owned else (SLATE, SLATE.towards(SLATE.shade, 0.5))
    half, top, base = width / 2 - 9, -height / 2 + 3, height / 2 - floor
    arch = f"M{-half} {base}V{top + 44}q0-44 44-44H{half - 44}q44 0 44 44V{base}z"
    backdrop = flat(arch, linear(sky.body, sky.light)) + clip(arch, at(0, base - 30, rays(height, WHITE, opacity=0.5)))
    lock = "" if owned else at(half - 12, top + 18, padlock(32))
    return backdrop + line(arch, INK, 3) + at(0, base, solid(oval(half + 5, 11), ground, lip=3, outline=3)) + lock


for number, owned in ((1, True), (2, False)):
    frame(f"choice_role_bg0{number}.png", 148, 154, niche(148, 154, 13, owned))
    frame(f"choice_Ball_bg0{number}.png", 130, 122, niche(114, 112, 17, owned))

for number, ramp in enumerate((AMBER, EMERALD, SLATE), start=1):
    frame(f"choice_icon_{number}.png", 128, 84, button(128, 84, ramp))
