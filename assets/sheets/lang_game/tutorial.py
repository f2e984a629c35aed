"""Speech bubbles that point the player to the tools."""

from kit import *

WORDS = RED.shade


def cry_for_tools(side):
    """The tail's tip is where the code anchors it: on the right (1) or on the left (-1)."""
    outline = "M-78-50H52Q78-50 78-24V4L92 30L62 26Q58 28 52 28H-78Q-104 28-104 2V-24Q-104-50-78-50z"
    x = -13 * side
    return (at(0, 0, solid(outline, SNOW, lip=5), scale=(side, 1)) + at(x - 60, -13, bolt(46))
            + text(phrase("guide_danger"), 24, WORDS, x + 22, -27, outline=0, fit=118)
            + text(phrase("guide_use_tool"), 21, INK, x + 22, 1, outline=0, fit=118))


frame("play_xsyd_djl.png", 216, 110, cry_for_tools(1))
frame("play_xsyd_djr.png", 216, 110, cry_for_tools(-1))
frame("play_xsyd_jtwz.png", 440, 112, panel(440, 112, rim=9), at(-166, 0, pumlet(78)),
      text(phrase("guide_blocks_near"), 27, WORDS, 40, -20, outline=0, fit=320),
      text(phrase("guide_open_tools"), 23, INK, 40, 15, outline=0, fit=320))
