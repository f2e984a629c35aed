"""Rush time's countdown."""

from kit import *

digits("ads_effect_ct_num_0%c.png", 170, ORANGE, outline=10)
