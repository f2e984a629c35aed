"""The home screen's title, the game's name in the language's letters. The code sets the best layer beside the word on
the pill."""

from kit import *

arabic = language() == "ar"
side = 1 if arabic else -1
# Arabic letters reach further down, so the name sits a little higher above the pill.
frame("home_logo_ch.png", 556, 220, at(0, -44 if arabic else -36, wordmark(536, phrase("home_tips_1"))),
      at(-236, -88, sparkle(15)), at(248, 8, sparkle(12)),
      at(0, 68, slab(240, 58, NAVY, radius=29), text(phrase("picture_best"), 28, x=side * 52, y=-2, fit=92)))
