"""The tutorial's signs without words."""

from kit import *

frame("play_xsyd_jt.png", 72, 84, solid(polygon([(0, -40), (34, 2), (15, 2), (15, 38), (-15, 38), (-15, 2), (-34, 2)], 6), GOLD,
                                        gleam(-8, -14, 18, -50), lip=6, outline=4))
frame("guide_dot.png", 16, 16, flat(oval(6), WHITE, 2.5))
