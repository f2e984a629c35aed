"""The buttons of the bar above the play field, and the sparkle of a perfect clear."""

from kit import *

# The pause button's middle is only 35 pixels from the edge of the screen.
frame("play_bg_up_pause.png", 70, 84, button(64, 68, BLUE, pause_sign(32)))
frame("play_bg_up_dj.png", 84, 84, button(70, 68, ORANGE, hammer(46)))
frame("play_perfect_star.png", 44, 44, glow(21, GOLD.light), sparkle(20))
