"""Placing and painting. `solid`, `slab` and `orb` carry the house style: outline, shaded body, lip, highlight."""

from bake.svg import define
from kit.colours import INK, WHITE
from kit.paths import box, oval

OUTLINE = 3.5


def at(x, y, *drawing, scale=1, rotate=0, opacity=1):
    """Scales (one factor or a pair), turns clockwise, then moves."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    if sx * sy == 0 or opacity <= 0:
        return ""
    fade = f' opacity="{opacity:.3f}"' if opacity < 1 else ""
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({sx:.4f} {sy:.4f})"{fade}>'
            f'{"".join(drawing)}</g>')


def mirrored(*drawing):
    """The drawing together with its left-right mirror image."""
    return "".join(drawing) + at(0, 0, *drawing, scale=(-1, 1))


def around(count, *drawing):
    """Copies turned evenly about the origin."""
    return "".join(at(0, 0, *drawing, rotate=360 * index / count) for index in range(count))


def clip(path, *drawing):
    outline = define("clipPath", "", f'<path d="{path}"/>')
    return f'<g clip-path="{outline}">{"".join(drawing)}</g>'


def _filtered(steps, drawing):
    # The region is in user space: one relative to the drawing's box would cut off thin shapes.
    region = 'filterUnits="userSpaceOnUse" x="-1000" y="-1000" width="2000" height="2000"'
    effect = define("filter", region + ' color-interpolation-filters="sRGB"', steps)
    return f'<g filter="{effect}">{"".join(drawing)}</g>'


def blur(radius, *drawing):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius:.2f}"/>', drawing)


def silhouette(colour, *drawing):
    """The drawing in one colour, for shadows, flashes and things not yet owned."""
    return _filtered(f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="SourceAlpha"/>', drawing)


def greyed(*drawing):
    return _filtered('<feColorMatrix type="saturate" values="0.1"/>', drawing)


def flat(path, fill, outline=0, opacity=1, ink=INK):
    stroke = f' stroke="{ink}" stroke-width="{outline:.2f}" stroke-linejoin="round"' if outline else ""
    fade = f' opacity="{opacity:.3f}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="{fill}"{stroke}{fade}/>'


def line(path, colour=INK, width=OUTLINE, outline=0, opacity=1):
    """A stroke with round ends, edged in ink when `outline` is given."""
    def stroke(paint, thickness):
        return (f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{thickness:.2f}" '
                'stroke-linecap="round" stroke-linejoin="round"/>')

    drawing = (stroke(INK, width + 2 * outline) if outline else "") + stroke(colour, width)
    return drawing if opacity >= 1 else at(0, 0, drawing, opacity=opacity)


def gleam(x, y, length, rotate=-30, opacity=0.65):
    """The oval highlight of something round."""
    return at(x, y, flat(oval(length / 2, length / 3.6), WHITE, opacity=opacity), rotate=rotate)


def solid(path, ramp, *details, lip=4, outline=OUTLINE, fill=None):
    """Any outline as a chunky object. The details are painted on it, cut to its shape."""
    body = flat(path, ramp.shade) + clip(path, at(0, -lip, flat(path, fill or ramp)), *details)
    return body + (line(path, INK, outline) if outline else "")


def slab(width, height, ramp, *details, radius=16, lip=None, outline=4, fill=None):
    """A glossy rounded box that measures width x height with its outline."""
    w, h = width - outline, height - outline
    lip = min(9, h * 0.12) if lip is None else lip
    shine = min(13, h * 0.16)
    highlight = flat(box(w - 2 * min(radius, h / 2) * 0.6 - 4, shine, 7, y=-h / 2 + outline / 2 + shine * 0.75),
                     WHITE, opacity=0.38)
    return solid(box(w, h, radius), ramp, *details, highlight, lip=lip, outline=outline, fill=fill)


def orb(radius, ramp, *details, outline=3, fill=None):
    """A glossy ball that measures 2 x radius with its outline."""
    r = radius - outline / 2
    return solid(oval(r), ramp, *details, gleam(-r * 0.32, -r * 0.52, r * 0.66), lip=r * 0.2, outline=outline, fill=fill)


def ground_shadow(width, opacity=0.25):
    return flat(oval(width / 2, width / 11), INK, opacity=opacity)
