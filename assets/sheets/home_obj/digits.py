"""The digit sets of the home screen."""

from kit import *

digits("typeface_%c.png", 34, BLUE)  # places in the ranking
