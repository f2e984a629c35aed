"""The promotional panels. The code adds their buttons, and the number of shares at (192, 418)."""

from kit import *

WIDTH, HEIGHT = 460, 500


def poster(number, ramp, headline, *scene):
    frame(f"keep_ad_{number}.png", WIDTH, HEIGHT,
          at(0, 8, slab(430, 420, ramp, rays(300, opacity=0.45), radius=40)), *scene,
          at(0, 128, banner(450, 76), text(headline, 30, y=-8, fit=330)))


def goods(*things):
    return "".join(at(x, y, thing, rotate=x / 9) for (x, y), thing in zip(((0, -50), (-135, 20), (135, 20)), things))


balls = "".join(at(x, y - 40, orb(40, ramp)) for (x, y), ramp in zip((polar(105, 60 * index + 30) for index in range(6)), SPECTRUM))
poster(0, VIOLET, phrase("picture_promo_unlock"), balls, at(0, -42, padlock(100)))
poster(1, BLUE, phrase("picture_promo_share"), text(phrase("picture_promo_shares_left"), 30, x=-8, y=-164, align="start", fit=200),
       at(0, 20, goods(gift(150), pumlet(100, PINK), pumlet(100, GREEN))))
poster(-1, ORANGE, phrase("picture_gift_first"), goods(gift(190, BLUE), eye(90), bolt(90)))
poster(2, TEAL, phrase("picture_promo_day") % 2, goods(gift(190), coin_pile(100), hammer(90)))
poster(7, PINK, phrase("picture_promo_week"), goods(chest(190, True), gift(100), gold_bag(100)))
