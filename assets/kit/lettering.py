"""Outlined text, and digit sets for NumberAtlas."""

import functools
import math
import string
from xml.sax.saxutils import escape

from PIL import ImageFont

from bake import fonts
from bake.pictures import frame
from kit.colours import INK, WHITE
from kit.shapes import at

PLAIN = "'M PLUS 1'"
SCRIPT = "Lemonada"

_FILES = {PLAIN: fonts.MPLUS_BLACK, SCRIPT: fonts.LEMONADA_BOLD}
_MEASURING_SIZE = 200


@functools.cache
def _measuring_font(font):
    return ImageFont.truetype(str(_FILES[font]), _MEASURING_SIZE)


def _is_arabic(words):
    return any("\u0600" <= letter <= "\u06ff" for letter in words)


def _font_for(words, font):
    return SCRIPT if _is_arabic(words) else font


# In a right-to-left line "start" is the right end, so the anchors swap to keep their place on the picture.
_RTL_ANCHORS = {"start": "end", "middle": "middle", "end": "start"}


def text_width(words, size, font=PLAIN):
    return _measuring_font(_font_for(words, font)).getlength(words) * size / _MEASURING_SIZE


def text(words, size, fill=WHITE, x=0, y=0, outline=None, ink=INK, align="middle", fit=None, font=PLAIN):
    """One line with the middle of its capitals at y; `align` is "start", "middle" or "end".

    It shrinks to be at most `fit` wide. `outline=0` gives bare letters, for cream panels.
    """
    if fit and text_width(words, size, font) > fit:
        size *= fit / text_width(words, size, font)
    outline = size * 0.1 if outline is None else outline
    # An Arabic line reads from the right, with its stops and figures where a reader of Arabic expects them.
    direction = ' direction="rtl"' if _is_arabic(words) else ""
    anchor = _RTL_ANCHORS[align] if direction else align

    def letters(drop, paint):
        return (f'<text font-family="{_font_for(words, font)}" font-weight="900" font-size="{size:.2f}"{direction} '
                f'text-anchor="{anchor}" x="{x:.2f}" y="{y + size * 0.36 + drop:.2f}" {paint}>{escape(words)}</text>')

    edge = f'fill="{ink}" stroke="{ink}" stroke-width="{2 * outline:.2f}" stroke-linejoin="round"'
    return (letters(outline * 0.6, edge) + letters(0, edge) if outline else "") + letters(0, f'fill="{fill}"')


def digits(pattern, size, fill=WHITE, outline=None, ink=INK, pitch=None, **signs):
    """The frames `pattern % character` for 0 to 9, "s" as minus, and further signs such as a="+".

    Glyphs are set edge to edge, so each frame is just as wide as its ink. `pitch` squeezes the digits to that width.
    """
    outline = size * 0.085 if outline is None else outline
    height = 2 * math.ceil(size * 0.4 + outline * 1.3 + 0.5)
    digit_width = max(_ink_width(digit, size) for digit in string.digits) + 2 * outline
    pitch = pitch or digit_width
    squeeze = pitch / digit_width
    for character, glyph in {**{digit: digit for digit in string.digits}, "s": "\u2212", **signs}.items():
        width = pitch if glyph.isdigit() else (_ink_width(glyph, size) + 2 * outline) * squeeze
        frame(pattern % character, width, height,
              at(0, -outline * 0.3, text(glyph, size, fill, outline=outline, ink=ink), scale=(squeeze, 1)))


def _ink_width(glyph, size):
    left, _, right, _ = _measuring_font(PLAIN).getmask(glyph).getbbox()
    return (right - left) * size / _MEASURING_SIZE
