"""The arrow at the hand and the dots that carry on from its tip."""

from kit import *

frame("play_line.png", 14, 14, flat(oval(5.2), WHITE, 2))

# It turns about its lower edge, which is the middle of the ball.
shaft = polygon([(0, -74), (18, -42), (7, -45), (2.5, 50), (-2.5, 50), (-7, -45), (-18, -42)], 3)
frame("play_arrow.png", 42, 150, flat(shaft, linear(GOLD.light, GOLD.body, ORANGE.body), 3), line("M-2-63L-8-52", WHITE, 2.5, opacity=0.8))
