"""The words of the HUD: the best layer's caption, the hints and warnings, and the banners between two turns."""

from kit import *


def hint(width, words, pointer_x):
    """A speech bubble, 80 high, that points up at something."""
    body = box(width - 6, 54, 20, y=9)
    pointer = polygon([(pointer_x - 16, -10), (pointer_x, -37), (pointer_x + 16, -10)], 3)
    return (flat(body, CREAM, 7) + flat(pointer, CREAM, 7) + flat(body, CREAM) + flat(pointer, CREAM)
            + text(words, 23, RED.shade, y=9, outline=0, fit=width - 36))


def row_warning(words):
    falling = at(-138, 0, arrow(40), rotate=180)
    return button(350, 64, RED, falling, text(words, 26, x=20, fit=270))


frame("play_bg_up_rank.png", 70, 30, text(phrase("picture_best"), 21, GOLD.light, fit=64))
frame("play_textprompt_gold_ch.png", 300, 84, hint(298, phrase("picture_gold_hint"), -108))
frame("ingame_cues.png", 380, 84, hint(378, phrase("picture_tool_hint"), 0))
frame("play_textprompt_brick2_ch.png", 350, 64, row_warning(phrase("picture_two_rows")))
frame("play_textprompt_brick3_ch.png", 350, 64, row_warning(phrase("picture_three_rows")))

stars = at(0, -62, gold_star(88)) + mirrored(at(84, -46, gold_star(62), rotate=16))
frame("play_perfect_ch.png", 520, 230, stars, at(0, 36, banner(510, 130, phrase("picture_perfect"), RED, GOLD)))

# The layer's number lies on the medal, 90 pixels above the bottom.
frame("play_floor_ch.png", 480, 300, at(0, 50, slab(250, 150, NAVY.towards(VIOLET.body, 0.45), radius=44)),
      at(0, -104, crown(92)), at(0, -28, banner(470, 104, phrase("picture_floor"), ORANGE)),
      mirrored(at(156, 62, sparkle(20, GOLD.light)), at(184, 96, sparkle(10))))
