"""Digit sets that both the home screen and the game show."""

from kit import *

digits("game_number4_%c.png", 28, GOLD, a="+")  # gains and costs that float up
digits("play_combo_bei_%c.png", 36, GOLD, b="×")  # the combo multiplier, results, the best layer
digits("task_number_%c.png", 24, m="×")  # balls left, task rewards
