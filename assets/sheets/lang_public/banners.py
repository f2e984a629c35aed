"""The banners that fly past when something was bought or collected."""

from kit import *

twinkles = mirrored(at(196, -46, sparkle(16, GOLD.light)), at(222, -26, sparkle(8)))
frame("gmcg.png", 470, 130, at(0, 12, banner(460, 100, phrase("picture_bought"), GREEN)), twinkles)
frame("home_lqcg.png", 470, 130, at(0, 12, banner(460, 100, phrase("picture_claimed"), RED, GOLD)), twinkles)
