"""The stage of the try-and-buy window. The code sets the kind of thing in the pill, its name beside it, and what it does
below; Arabic reads the card from the right, so the pill stands at its right end."""

from kit import *
from sheets.public_ui._window import STANDARD

CARD_MIDDLE = 430
pill_x = 2 * CARD_MIDDLE - 376 if language() == "ar" else 376
podium = solid(oval(86, 22, y=8), VIOLET, lip=9) + flat(oval(72, 13, y=3), VIOLET.light)
STANDARD.frame("tryout_bg.png", STANDARD.tray(140, 360),
               STANDARD.place(174, 256, rays(100, GOLD.body, opacity=0.7), glow(76, WHITE, 1)), STANDARD.place(174, 176, podium),
               STANDARD.place(CARD_MIDDLE, 250, flat(box(264, 196, 16), CREAM)),
               STANDARD.place(pill_x, 308, flat(box(104, 40, 20), GREEN.light)),
               STANDARD.place(CARD_MIDDLE, 276, line("M-118 0H118", SAND, 3)))
