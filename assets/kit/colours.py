"""The palette, and gradients. Wherever the kit takes a fill, a colour, a gradient or a ramp will do."""

from dataclasses import dataclass

from bake.svg import define

INK = "#2b1b4d"
CREAM = "#fff6e3"
SAND = "#f3dfba"  # a recess in cream
WHITE = "#ffffff"
BLUSH = "#ff6b8b"


def mix(first, second, t):
    """The colour t of the way between two "#rrggbb" colours."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * t) for a, b in channels).hex()


def _stops(stops):
    def stop(offset, colour, opacity=1):
        return f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity:.3f}"/>'

    return "".join(stop(*item) if isinstance(item, tuple) else stop(index / (len(stops) - 1), item)
                   for index, item in enumerate(stops))


def linear(*stops, to=(0, 1)):
    """Across the shape's box, downwards unless `to` differs. A stop is a colour, or (offset, colour[, opacity])."""
    return define("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', _stops(stops))


def radial(*stops, focus=(0.5, 0.5)):
    """From the focus to the rim of the shape's box."""
    return define("radialGradient", f'fx="{focus[0]}" fy="{focus[1]}"', _stops(stops))


@dataclass(frozen=True)
class Ramp:
    """A material's three tones. As a fill it shades from light to body, from the top."""

    light: str
    body: str
    shade: str

    def __str__(self):
        return linear((0, self.light), (0.65, self.body))

    def towards(self, colour, t):
        """Lightened, dimmed or tinted: RED.towards(WHITE, 0.5) is a red flash."""
        return Ramp(*(mix(tone, colour, t) for tone in (self.light, self.body, self.shade)))


RED = Ramp("#ff9a8b", "#f2545b", "#b8304f")
GREEN = Ramp("#a6f08a", "#4cc265", "#23854f")
SILVER = Ramp("#f4f8ff", "#aebbd6", "#6d7aa3")
GOLD = Ramp("#fff09a", "#ffc233", "#d9821a")
BLUE = Ramp("#9fe4ff", "#3aa8f0", "#2468c4")
VIOLET = Ramp("#d9b3ff", "#9a63f0", "#5f3ab8")
ORANGE = Ramp("#ffd08a", "#ff9438", "#d45f1e")
NAVY = Ramp("#56469a", "#3a2c78", "#261a55")
PINK = Ramp("#ffc9e3", "#ff7ab8", "#c9458f")
TEAL = Ramp("#b0fff0", "#35d0c5", "#178b9c")
WOOD = Ramp("#e8b078", "#b9733f", "#7d4530")
SNOW = Ramp("#ffffff", "#f2f0ff", "#c3bde6")
SLATE = Ramp("#c9c6dc", "#9793b3", "#676287")  # whatever is switched off

# The code's labels are white with no outline, and get lost on the light ramps: these go behind them.
AMBER = Ramp("#ffc845", "#f3920f", "#b85c14")  # dark red reads on it too
EMERALD = Ramp("#62cf6a", "#27a04f", "#176b44")
EMBER = Ramp("#ff9d55", "#ec6828", "#ad401f")

SPECTRUM = (RED, ORANGE, GOLD, GREEN, BLUE, VIOLET)
RAINBOW = linear(RED.body, GOLD.body, GREEN.body, BLUE.body, VIOLET.body, to=(1, 1))
