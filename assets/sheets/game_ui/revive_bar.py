"""The countdown bar of the revive window."""

from kit import *

frame("play_fuhuo_bg.png", 400, 28, bar_back(400, 28))
frame("play_fuhuo_tiao.png", 392, 20, bar_front(392, 20))
