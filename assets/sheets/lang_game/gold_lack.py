"""Over a block that the player cannot pay to hammer. It is narrow, since the block may stand at the wall."""

from kit import *

no_coin = coin(38) + line(oval(21) + "M-15-15L15 15", RED.body, 4.5, outline=2)
notice = at(0, -15, no_coin) + text(phrase("picture_no_gold"), 22, y=24, fit=90)

sequence("gold_lack_%d.png", range(1, 13), 124, 100,
         lambda t: at(0, 0, notice, scale=lerp(0.3, 1, back_out(t)), rotate=14 * wave(t, 2) * (1 - t)))
