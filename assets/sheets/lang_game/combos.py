"""The banner for blocks broken in one round, and the caption of the hit counter."""

from kit import *

# The count lies on the star. The banner's right end runs off the screen.
ribbon = solid(polygon([(-80, -29), (140, -29), (140, 35), (-80, 35)]), RED, flat(box(220, 9, 4, 40, -20), WHITE, opacity=0.35), lip=7)
badge = solid(star(48, points=10, inner=0.8, rounding=5), VIOLET, rays(52, VIOLET.light), lip=5)
frame("play_double_bg_ch.png", 250, 112, ribbon, at(-77, 0, badge), text(phrase("picture_combo"), 34, x=47, fit=136))

frame("play_combo_jds.png", 76, 40, text(phrase("picture_hits"), 26, BLUE.light, fit=68))
