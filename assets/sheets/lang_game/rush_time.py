"""The banners that open and close rush time: a headline, and a line under it."""

from kit import *


def strip(width, ramp, words, size, fill):
    slanted = polygon([(-width / 2 + 26, -36), (width / 2 - 3, -36), (width / 2 - 26, 36), (-width / 2 + 3, 36)], 10)
    return solid(slanted, ramp, flat(box(width, 9, y=-26), WHITE, opacity=0.35), lip=7) + text(words, size, fill, y=-3, fit=width - 150)


for number, (headline, comment) in ((1, ("rush_begins", "rush_hint")), (3, ("rush_ends", "rush_praise"))):
    frame(f"ads_effect_crazy_time_0{number}.png", 540, 80, strip(540, VIOLET, phrase(headline), 52, GOLD),
          mirrored(at(222, -2, bolt(58))))
    frame(f"ads_effect_crazy_time_0{number + 1}.png", 444, 80, strip(444, BLUE, phrase(comment), 38, WHITE))
