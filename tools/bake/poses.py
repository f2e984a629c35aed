"""A skeleton's animations as still pictures, for the contact sheets."""

import math
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

LEFT, BOTTOM, WIDTH, HEIGHT = -160, -12, 184, 196  # what is shown, round the skeleton's origin
MOMENTS = (0.2, 0.7)  # of an animation's length


def _move(x, y):
    return np.array([[1, 0, x], [0, 1, y], [0, 0, 1]])


def _scale(x, y):
    return np.diag([x, y, 1])


def _turn(degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array([[cos, -sin, 0], [sin, cos, 0], [0, 0, 1]])


def _placement(item, timelines, time):
    """Of a bone or an attachment, within its parent. Keys are joined by straight lines, whatever their curves."""
    def keyed(timeline, member, default):
        keys = timelines.get(timeline) or [{}]
        return np.interp(time, [key.get("time", 0) for key in keys], [key.get(member, default) for key in keys], left=default)

    return (_move(item.get("x", 0) + keyed("translate", "x", 0), item.get("y", 0) + keyed("translate", "y", 0))
            @ _turn(item.get("rotation", 0) + keyed("rotate", "angle", 0))
            @ _scale(item.get("scaleX", 1) * keyed("scale", "x", 1), item.get("scaleY", 1) * keyed("scale", "y", 1)))


@dataclass(frozen=True)
class Still:
    """One moment of an animation. It stands in for a `Picture` on a contact sheet."""

    name: str
    source: Path
    skeleton: object
    animation: dict
    time: float

    def _bones(self):
        placed = {None: np.identity(3)}
        for bone in self.skeleton.document["bones"]:
            timelines = self.animation.get("bones", {}).get(bone["name"], {})
            placed[bone["name"]] = placed[bone.get("parent")] @ _placement(bone, timelines, self.time)
        return placed

    def _shown(self, slot):
        keys = self.animation.get("slots", {}).get(slot["name"], {}).get("attachment", [])
        past = [key.get("name") for key in keys if key.get("time", 0) <= self.time]
        return past[-1] if past else slot.get("attachment")

    def image(self, cache, scale=1):
        parts = {part.name: part for part in self.skeleton.parts}
        bones = self._bones()
        page = Image.new("RGBA", (round(WIDTH * scale), round(HEIGHT * scale)))
        onto_page = _scale(scale, -scale) @ _move(-LEFT, -BOTTOM - HEIGHT)
        for slot in self.skeleton.document["slots"]:
            if not (name := self._shown(slot)):
                continue
            attachment = self.skeleton.document["skins"]["default"][slot["name"]][name]
            part = parts[attachment.get("path", name)].image(cache, scale)
            transform = (onto_page @ bones[slot["bone"]] @ _placement(attachment, {}, 0)
                         @ _scale(1 / scale, -1 / scale) @ _move(-part.width / 2, -part.height / 2))
            if abs(np.linalg.det(transform)) > 1e-6:
                page.alpha_composite(part.transform(page.size, Image.AFFINE, np.linalg.inv(transform)[:2].flatten(), Image.BICUBIC))
        return page


def _length(animation):
    return max((key.get("time", 0) for kind in ("bones", "slots") for timelines in animation.get(kind, {}).values()
                for keys in timelines.values() for key in keys), default=0)


def stills(skeleton):
    return [Still(f"{name} {moment:.0%}", skeleton.source, skeleton, animation, moment * _length(animation))
            for name, animation in skeleton.document.get("animations", {}).items() for moment in MOMENTS]
