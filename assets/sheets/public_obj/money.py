"""What things cost: gold, gems, helmets, or a video."""

from kit import *

frame("public_gold.png", 40, 40, coin(40))
frame("play_brick_goldicon.png", 44, 44, coin(44))
frame("p_gem_icon.png", 56, 56, gem(56))
frame("ads_box_icon_18.png", 76, 76, helmet(76))
frame("flag_ads.png", 46, 44, video(44))
