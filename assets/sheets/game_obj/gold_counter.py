"""The HUD's gold counter with its double-gold countdown."""

from kit import *

frame("play_bg_up_gold.png", 76, 76, coin(68))
frame("play_bg_up_wonder.png", 32, 32, orb(13, GREEN, outline=2.5), plus(15))
frame("ingame_doublegold_1.png", 48, 32, text("×2", 24, GOLD))
frame("ingame_doublegold_bg.png", 250, 110, at(14, 12, blur(7, flat(box(190, 66, 30), GOLD.light, opacity=0.9))))
# The plate under the time, and below it the one under the gold.
frame("ingame_doublegold_2.png", 260, 120, at(36, 38, flat(box(180, 40, 20), INK, opacity=0.75)),
      at(52, 0, well(112, 30, CREAM, radius=15, outline=2.5)), at(12, 0, clock(22)))
