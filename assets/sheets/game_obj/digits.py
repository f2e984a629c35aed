"""The digit sets of a game."""

from kit import *

digits("play_zksz_%c.png", 35, pitch=25, w="?")  # three fit across a block; "w" is a hidden count
digits("game_number1_%c.png", 54)  # the layer
digits("game_number3_%c.png", 22, GOLD.light)  # the best layer
digits("play_jinbi_%c.png", 26, GOLD.light)  # the gold counter
digits("play_item_%c.png", 21)  # tools in stock
digits("play_itemshop_%c.png", 26)  # their prices
digits("play_combo_jds_%c.png", 44, SNOW)  # hits in this volley, the layer reached
digits("number_f_%c.png", 52, GOLD)  # the combo banner
digits("number_g_%c.png", 68, GOLD)  # the milestone banner
digits("play_layerselect_number_%c.png", 44)  # the start layers
