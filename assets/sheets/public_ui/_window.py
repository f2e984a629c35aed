"""The two standard windows, and their coordinates as the code has them."""

from dataclasses import dataclass

from kit import *


@dataclass(frozen=True)
class Window:
    width: int
    height: int
    title_y: int

    def place(self, x, y, *drawing):
        """Puts a drawing at a position of the code's: from the panel's lower left corner, y up."""
        return at(x - self.width / 2, self.height / 2 - y, *drawing)

    def frame(self, name, *drawing):
        """A picture of the panel's size, as the panel's inner picture must be."""
        frame(name, self.width, self.height, *drawing, trim=True)

    def tray(self, bottom, top, *details):
        """A recess across the window, between two heights."""
        return self.place(320, (bottom + top) / 2, recess(500, top - bottom), clip(box(500, top - bottom, 18), *details))


STANDARD = Window(640, 450, title_y=408)
LONG = Window(640, 750, title_y=707)
