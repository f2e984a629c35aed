"""What lies behind a gift of gold, and the bar that shows while a video loads."""

from kit import *

frame("home_hdjb_bg.png", 520, 520, rays(256, GOLD.light, 14, 0.9), glow(170, GOLD.light, 0.8))
frame("home_hdjb_icon.png", 260, 260, at(0, -26, coin_pile(176)), at(0, 70, slab(180, 56, NAVY, radius=26)),
      mirrored(at(100, -84, sparkle(18))))
frame("waiting_bar_back.png", 420, 36, bar_back(420, 36))
frame("waiting_bar_front.png", 410, 26, bar_front(410, 26, GREEN))
frame("settlement_embellish.png", 48, 48, glow(24, GOLD.light), sparkle(22))
frame("home_hdjb_coins.png", 120, 120, coin_pile(116))
