"""Sunbursts, soft enough to lose nothing in a sheet of half the texels: behind the banner of a perfect clear, and
behind the chest window's helmet button."""

from kit import *

frame("play_perfect_light.png", 560, 560, rays(278, GOLD.light, count=14, opacity=0.75), glow(190, GOLD.light))
frame("ads_box_rays.png", 600, 600, rays(298, GOLD.light, 14, 0.55), glow(230, GOLD.body, 0.75))
