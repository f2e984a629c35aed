"""The sunburst that turns behind the banner of a perfect clear."""

from kit import *

frame("play_perfect_light.png", 560, 560, rays(278, GOLD.light, count=14, opacity=0.75), glow(190, GOLD.light))
