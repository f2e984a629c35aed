"""The word before a floating gain of gold."""

from kit import *

word = phrase("picture_gold")
frame("text_gold.png", text_width(word, 26) + 8, 44, text(word, 26, GOLD))
