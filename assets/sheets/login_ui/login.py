"""The login splash. It has a sheet of its own: the loading scene, which needs none of it, holds its sheet while the
game or the home screen is built."""

from kit import *

sky = flat(box(640, 1386), linear((0, "#d6f1ff"), (0.45, "#9fdcff"), (0.85, "#ffe3d0")))
clouds = "".join(at(x, y, cloud(width, opacity=0.85)) for x, y, width in ((-230, -60, 190), (240, -420, 150), (250, 60, 140)))
frame("login_bg.png", 640, 1386, sky, at(0, -250, rays(600, opacity=0.3)), clouds, at(0, -250, wordmark(560)),
      at(0, 693, skyline(680, 430, "#b3c2f2", "#dde6ff", seed=2)),
      at(-160, 110, pumlet(130, BLUE)), at(160, 110, pumlet(130, VIOLET)), at(0, 70, pumlet(220)))
frame("login_mask.png", 640, 160, flat(box(640, 160), linear((0, WHITE, 0), (0.45, WHITE, 0.9), (1, WHITE, 1))))
frame("login_icon.png", 280, 104, button(280, 104, EMERALD))
