"""The home screen's title. The code sets the best layer beside the word on the pill."""

from kit import *

side = 1 if language() == "ar" else -1
frame("home_logo_ch.png", 556, 220, at(0, -36, wordmark(536)),
      at(-236, -88, sparkle(15)), at(248, 8, sparkle(12)),
      at(0, 68, slab(240, 58, NAVY, radius=29), text(phrase("picture_best"), 28, x=side * 52, y=-2, fit=92)))
