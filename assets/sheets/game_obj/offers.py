"""The shop offers beside the result."""

from kit import *

SIZE = 96

no_entry = line(oval(38) + "M-27-27L27 27", RED.body, 8, outline=3)
dotted_aim = "".join(at(x, y, flat(oval(4.5), GOLD.light, 2.5)) for x, y in ((-6, 17), (7, 9), (20, 1), (8, -8), (-4, -17)))

frame("extra_shop_gold.png", SIZE, SIZE, coin_pile(92))
frame("extra_shop_noads.png", SIZE, SIZE, video(56), no_entry)
frame("extra_shop_thunder.png", SIZE, SIZE, flat(star(46, points=10, inner=0.72), GOLD, 3), orb(31, BLUE), bolt(50))
frame("extra_shop_aimline.png", SIZE, SIZE, orb(45, NAVY.towards(BLUE.body, 0.4), flat(box(20, 90, x=38), VIOLET, 3)),
      dotted_aim, at(-20, 24, orb(11, SNOW)), at(-17, -26, arrow(22), rotate=-54))
