"""The role and ball screen: its window, the slots of its two lists, and the panel under each."""

from kit import *
from sheets.public_ui._window import Window

SCREEN = Window(640, 880, title_y=834)
LIST_WIDTH = 480


def shelf(height):
    """The sunken strip that a list slides along."""
    return well(LIST_WIDTH + 6, height, NAVY.body, radius=16) + clip(
        box(LIST_WIDTH, height - 6, 14), glow(170, VIOLET.light, 0.55),
        scatter(22, LIST_WIDTH, height, lambda rng: at(0, 0, sparkle(rng.uniform(3, 6)), opacity=0.45), seed=height))


def slot(width, height):
    """Over a list: gold corners round the item in the middle, and arrows to say that there are more."""
    x, y = width / 2 - 3, height / 2 - 8
    corner = line(f"M{x - 26} {-y}h14q12 0 12 12v14", GOLD.body, 5, outline=2.5)
    chevron = line(polyline([(249, -12), (258, 0), (249, 12)]), ORANGE.body, 5, outline=2.5)
    return mirrored(corner, at(0, 0, corner, scale=(1, -1)), chevron)


SCREEN.frame("choice_bg01.png", SCREEN.place(320, 423, panel(580, 846)), SCREEN.place(320, SCREEN.title_y - 2, plaque(340)),
             SCREEN.place(320, 694, shelf(186)), SCREEN.place(320, 366, shelf(140)))
frame("choice_bg02.png", 540, 186, slot(156, 186), trim=True)
frame("choice_bg03.png", 540, 144, at(0, -2, slot(132, 140)), trim=True)
frame("choice_bg04.png", 640, 140, recess(LIST_WIDTH + 6, 132, 16),
      line("M-222-26H88", WOOD.body, 1.5, opacity=0.35), trim=True)
