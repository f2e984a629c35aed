"""The game's fonts, taken from the system's font packages."""

from pathlib import Path

from bake.errors import SourceError

INSTALLED = Path("/usr/share/fonts/opentype")
MPLUS_BLACK = INSTALLED / "mplus/Mplus1-Black.otf"
LEMONADA_BOLD = INSTALLED / "lemonada/Lemonada-Bold.otf"

# A language's folder under ui/ goes to the front of the search paths, so its fonts win by name.
SHIPPED = {
    "ui/cfont.ttf": INSTALLED / "mplus/Mplus1-ExtraBold.otf",
    "ui/cfont_light.ttf": INSTALLED / "mplus/Mplus1-Medium.otf",
    "ui/ar/ui/cfont.ttf": LEMONADA_BOLD,
    "ui/ar/ui/cfont_light.ttf": INSTALLED / "lemonada/Lemonada-Regular.otf",
}


def bake(oven):
    for name, font in SHIPPED.items():
        if not font.exists():
            raise SourceError(font, "not installed; see packages.txt")
        oven.write(name, font.read_bytes())
