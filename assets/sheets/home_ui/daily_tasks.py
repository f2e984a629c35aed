"""The panels of the daily tasks and of the sign-in."""

from kit import *
from sheets.public_ui._window import LONG

frame("task_bg_1.png", 500, 500, recess(500, 500, 12))
# Lies over the list, so that its rows seem to slide under the edges.
edge = linear((0, INK, 0.22), (0.025, INK, 0), (0.975, INK, 0), (1, INK, 0.22))
frame("task_bg_4.png", 500, 500, flat(box(500, 500, 12), edge), trim=True)

card = solid(box(462, 122, 20), Ramp(WHITE, "#fffaf0", "#e3c697"), lip=6, outline=3)
frame("task_option_bg.png", 484, 142, card, at(-168, -1, flat(box(100, 96, 16), SAND)))

frame("task_bg_2.png", 341, 45, bar_back(341, 30))
frame("task_bar.png", 337, 24, bar_front(331, 22, TEAL))

LONG.frame("home_7day_bg.png", LONG.place(320, 292, recess(500, 496)), LONG.place(128, 600, rays(62, GOLD.body, opacity=0.8)),
           LONG.place(128, 602, at(0, 0, gift(84), rotate=-10)))
