"""The small things of the home screen."""

from kit import *

frame("home_bg_yun.png", 244, 130, cloud(230))
frame("home_juese_yingzi.png", 150, 60, at(0, -8, ground_shadow(116)))

for number, (ramp, size, turn) in enumerate(((GOLD, 54, 14), (PINK, 26, -20), (GREEN, 44, 24), (SILVER, 44, 12), (RED, 52, -18),
                                             (VIOLET, 34, 20), (ORANGE, 28, -12), (TEAL, 36, -24), (BLUE, 24, 30)), start=1):
    frame(f"home_zk_{number}.png", size + 24, size + 24, at(0, 0, slab(84, 84, ramp, outline=250 / size ** 1.05), scale=size / 84, rotate=turn))


def glass(radius):
    """What lies over the thing in a bubble."""
    return line(oval(radius), WHITE, 3, opacity=0.9) + line(arc(radius - 9, 290, 335), WHITE, 5, opacity=0.85)


frame("home_button_bg1.png", 124, 124, flat(oval(56), radial("#e4f5ff", "#b5e0ff"), opacity=0.8))
frame("home_button_bg2.png", 124, 124, glass(56))
frame("home_button_icon_qd.png", 76, 76, gift(68))
frame("home_button_icon_rw.png", 76, 76, clipboard(70))
frame("home_button_icon_jb.png", 76, 76, at(0, -3, coin_pile(70)))
frame("home_button_xx.png", 32, 32, sparkle(14, GOLD.light))
sequence("home_buttontx_%d.png", range(8), 140, 140,
         lambda t: line(arc(lerp(57, 66, t), -118, 118), GOLD.light, 5, opacity=pulse(t)) + at(40, -42, orb(lerp(11, 14, pulse(t)), RED)))

frame("home_button_ball_bg1.png", 104, 104, at(0, -5, flat(oval(42), radial("#e4f5ff", "#b5e0ff"), opacity=0.8)),
      flat(oval(6, x=-42, y=38), WHITE, opacity=0.8))
frame("home_button_ball_bg2.png", 104, 104, at(0, -5, glass(42)))

frame("bt_rank.png", 76, 76, button(76, 76, BLUE, trophy(46)))
frame("bt_achi.png", 76, 76, button(76, 76, BLUE, gold_star(46)))
frame("home_gold_back.png", 208, 64, at(10, 0, flat(box(180, 46, 23), NAVY.shade)), at(-72, 0, coin(56)))

for number, ramp in enumerate((RED, GOLD, TEAL, VIOLET), start=1):
    frame(f"h_inner_ads_icon_{number}.png", 124, 84, slab(116, 76, ramp, radius=24), at(-12, -3, video(52)))

frame("home_value_gift.png", 104, 104, glow(50, GOLD.light), gift(80))
frame("home_limited_gift.png", 104, 104, glow(50, GOLD.light), gift(80, VIOLET), at(30, -28, clock(36)))
