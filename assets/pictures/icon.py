"""The window's icon."""

from kit import *

sky = at(0, 20, rays(190, opacity=0.5)) + at(-70, 92, cloud(170)) + at(80, 100, cloud(150))
frame("icon.png", 256, 256, solid(box(244, 244, 56), BLUE, sky, lip=0, outline=8),
      at(-80, -68, slab(84, 84, RED, outline=7), scale=0.62, rotate=-16), at(84, -62, orb(20, SNOW, outline=5)),
      at(0, 2, pumlet(204)))
