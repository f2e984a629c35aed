"""The rows of the gift packs, the ways to pay, and the promotions' worded buttons."""

from kit import *


def row(number, ramp, title_id, *goods):
    """The claim button goes in the upper right corner."""
    shown = "".join(at(-176 + 100 * index, 30, picture, text(f"x{count}", 22, x=26, y=22)) for index, (picture, count) in enumerate(goods))
    frame(f"home_box_{number}.png", 480, 170, slab(472, 162, ramp, radius=20), text(phrase(title_id), 30, x=-212, y=-40, align="start", fit=270), shown)


row(1, BLUE, "picture_gift_daily", (hammer(58), 10), (eye(58), 10), (bolt(58), 5), (potion(58), 5))
row(2, PINK, "picture_gift_first", (heart(58), 1), (bolt(58), 10), (eye(58), 10))
row(3, VIOLET, "picture_gift_total", (pumlet(64, NAVY), 1), (hammer(48) + at(30, -6, eye(40)), 5), (bolt(48) + at(30, -6, potion(40)), 5))
row(4, TEAL, "picture_gift_share", (orb(28, ORANGE), 1))

phone = solid(box(52, 84, 10), NAVY, flat(box(38, 58, 4, y=-5), BLUE.light))
for name, ramp, picture, text_id in (("shop_tj.png", BLUE, gold_bag(90), "picture_pay_store"), ("shop_hf.png", VIOLET, phone, "picture_pay_operator")):
    frame(name, 190, 180, button(190, 180, ramp, at(0, -22, picture), text(phrase(text_id), 28, y=52, fit=160)))
frame("first_pay_ad_bt.png", 220, 76, button(220, 76, EMERALD, text(phrase("picture_promo_look"), 30, fit=180)))
