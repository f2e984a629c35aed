"""The buttons of all windows."""

from kit import *

frame("public_icon_1.png", 236, 104, button(236, 104, AMBER))
frame("public_icon_2.png", 236, 104, button(236, 104, EMERALD))
frame("public_icon_3.png", 236, 104, button(236, 104, SLATE.towards(SLATE.shade, 0.35)))

# Wider than it looks, to be easy to hit.
frame("home_button_x.png", 80, 80, orb(33, RED, outline=4), line("M-11-13L11 9M11-13L-11 9", WHITE, 8))

frame("home_yl1.png", 76, 76, button(76, 76, BLUE, speaker(44)))
frame("home_yl2.png", 76, 76, button(76, 76, SLATE, speaker(44, on=False)))

frame("red_point.png", 32, 32, orb(15, RED), line("M0-7V0M0 6v0.1", WHITE, 4))
