"""The eye that opens over the board when the eye tool is used. Its rays and glow are soft and lie in game_anim; the
eye, whose outlines would smear at half density when the game shows it at twice its size, is here."""

from kit import *

frame("zd_djsy_eye.png", 200, 170, eye(190), trim=True)
