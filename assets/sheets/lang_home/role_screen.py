"""The mark of the role and the ball that the player has chosen."""

from kit import *

frame("home_syz.png", 128, 110, at(0, -16, orb(29, GREEN), at(0, -2, tick(36))),
      text(phrase("picture_in_use"), 25, GREEN, y=33, fit=116))
