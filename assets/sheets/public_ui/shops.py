"""What all shop windows have."""

from kit import *

frame("shop_rays.png", 200, 200, rays(98, GOLD.body, opacity=0.8), glow(72, WHITE, 1))
