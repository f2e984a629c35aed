"""Outlines as SVG path data, to be painted by `flat`, `line`, `solid` or `clip`. They add up with + too."""

import math


def polar(radius, degrees):
    """A point on a circle: 0 degrees is up, 90 to the right."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def oval(rx, ry=None, x=0, y=0):
    ry = rx if ry is None else ry
    return f"M{x - rx:.2f} {y:.2f}a{rx:.2f} {ry:.2f} 0 1 1 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 1 {-2 * rx:.2f} 0z"


def box(width, height, radius=0, x=0, y=0):
    """A rounded rectangle with its middle at (x, y)."""
    r = min(radius, width / 2, height / 2)
    w, h = width - 2 * r, height - 2 * r
    turn = f"a{r:.2f} {r:.2f} 0 0 1"
    return (f"M{x - w / 2:.2f} {y - height / 2:.2f}h{w:.2f}{turn} {r:.2f} {r:.2f}v{h:.2f}{turn} {-r:.2f} {r:.2f}"
            f"h{-w:.2f}{turn} {-r:.2f} {-r:.2f}v{-h:.2f}{turn} {r:.2f} {-r:.2f}z")


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points, rounding=0):
    """`rounding` is how far from each corner its curve begins."""
    points = list(points)
    if not rounding:
        return polyline(points) + "z"

    def towards(corner, other):
        t = min(0.5, rounding / max(math.dist(corner, other), 1e-6))
        return " ".join(f"{a + (b - a) * t:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(corner, before)}Q{corner[0]:.2f} {corner[1]:.2f} {towards(corner, after)}"
                          for before, corner, after in corners) + "z"


def star(radius, points=5, inner=0.52, rounding=0):
    return polygon((polar(radius * (inner if index % 2 else 1), index * 180 / points) for index in range(2 * points)),
                   rounding)


def arc(radius, start, end):
    """Clockwise, in the degrees of `polar`; less than a full turn."""
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius:.2f} {radius:.2f} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def wedge(radius, start, end):
    return arc(radius, start, end) + "L0 0z"
