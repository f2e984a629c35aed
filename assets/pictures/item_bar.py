"""The mark on a cell that can take an item, and the glitter behind the rush time banners."""

from kit import *

frame("img/ads_box_area.png", 90, 90, flat(box(80, 80, 14), GREEN.light, opacity=0.22),
      around(4, line("M-39-20V-26Q-39-39-26-39H-20", GREEN.light, 4)), line("M0-9V9M-9 0H9", WHITE, 4, opacity=0.7))
frame("par/snow.png", 64, 64, glow(26, WHITE, 0.6), sparkle(30))
