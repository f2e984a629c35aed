"""Outlined text, and digit sets for NumberAtlas."""

import functools
import math
from xml.sax.saxutils import escape

from PIL import ImageFont

from bake import fonts
from bake.pictures import frame
from kit.colours import INK, WHITE

PLAIN = "'M PLUS 1'"
SCRIPT = "Lemonada"

_FILES = {PLAIN: fonts.MPLUS_BLACK, SCRIPT: fonts.LEMONADA_BOLD}
_MEASURING_SIZE = 200


@functools.cache
def _measuring_font(font):
    return ImageFont.truetype(str(_FILES[font]), _MEASURING_SIZE)


def _font_for(words, font):
    return SCRIPT if any("\u0600" <= letter <= "\u06ff" for letter in words) else font


def text_width(words, size, font=PLAIN):
    return _measuring_font(_font_for(words, font)).getlength(words) * size / _MEASURING_SIZE


def text(words, size, fill=WHITE, x=0, y=0, outline=None, ink=INK, align="middle", fit=None, font=PLAIN):
    """One line with the middle of its capitals at y; `align` is "start", "middle" or "end".

    It shrinks to be at most `fit` wide. `outline=0` gives bare letters, for cream panels.
    """
    if fit and text_width(words, size, font) > fit:
        size *= fit / text_width(words, size, font)
    outline = size * 0.1 if outline is None else outline

    def letters(drop, paint):
        return (f'<text font-family="{_font_for(words, font)}" font-weight="900" font-size="{size:.2f}" '
                f'text-anchor="{align}" x="{x:.2f}" y="{y + size * 0.36 + drop:.2f}" {paint}>{escape(words)}</text>')

    edge = f'fill="{ink}" stroke="{ink}" stroke-width="{2 * outline:.2f}" stroke-linejoin="round"'
    return (letters(outline * 0.6, edge) + letters(0, edge) if outline else "") + letters(0, f'fill="{fill}"')


def digits(pattern, size, fill=WHITE, outline=None, ink=INK, **signs):
    """The frames `pattern % character` for 0 to 9, "s" as minus, and further signs such as a="+".

    Glyphs are set edge to edge, so each frame is just as wide as its ink.
    """
    outline = size * 0.085 if outline is None else outline
    height = 2 * math.ceil(size * 0.4 + outline * 1.3 + 0.5)
    digit_width = max(_ink_width(digit, size) for digit in "0123456789")
    for character, glyph in {**{digit: digit for digit in "0123456789"}, "s": "\u2212", **signs}.items():
        width = digit_width if glyph.isdigit() else _ink_width(glyph, size)
        frame(pattern % character, max(width + 2 * outline, size * 0.62 if glyph.isdigit() else 0), height,
              text(glyph, size, fill, y=-outline * 0.3, outline=outline, ink=ink))


def _ink_width(glyph, size):
    left, _, right, _ = _measuring_font(PLAIN).getmask(glyph).getbbox()
    return (right - left) * size / _MEASURING_SIZE
