"""The bones that all roles share. The origin is the ball; the figure stands to the left of it."""

from dataclasses import dataclass
from typing import Callable

from bake.skeletons import part, skeleton
from kit import *
from skeletons._face import CHEEKS, FACES, FEATURES
from skeletons._motions import repertoire

FIGURE = (-60, -4)  # `rolePos` in the role table depends on this
ARM_LENGTH = 21
KEYS_PER_SECOND = 30
CANVAS = 220  # room for any part round its pivot; what stays clear is trimmed


@dataclass(frozen=True)
class Costume:
    """What makes a role itself. Each drawing has its pivot at the origin."""

    skin: Ramp
    outline: str  # of the body, which stands on the origin
    height: float
    shoulder: float  # from the middle
    show: Callable
    shoes: Ramp
    clothes: str  # painted on the body
    hat: str  # round the top of the head
    prop: str  # round the left hand
    right_prop: str = ""
    back: str = ""  # round the neck, behind the body
    mask: str = ""  # round the point between the eyes, beneath them
    wear: str = ""  # likewise, over them
    eye_level: float = 52


def _bones(costume):
    def bone(name, parent, x=0, y=0):
        return {"name": name, "parent": parent, "x": x, "y": y}

    return [
        {"name": "root"}, bone("figure", "root", *FIGURE), bone("sparkles", "figure", 0, 70),
        bone("left_foot", "figure", -18, 7), bone("right_foot", "figure", 18, 7),
        bone("body", "figure", 0, 8), bone("back", "body", 0, 50), bone("hat", "body", 0, costume.height),
        bone("face", "body", 0, costume.eye_level), bone("pupils", "face"), bone("wear", "face"), bone("water", "face"),
        bone("left_arm", "body", -costume.shoulder, 36), bone("left_hand", "left_arm", 0, -ARM_LENGTH),
        bone("right_arm", "body", costume.shoulder, 36), bone("right_hand", "right_arm", 0, -ARM_LENGTH),
    ]


def _layers(costume):
    """(slot, bone, {attachment: drawing}), from the back."""
    def single(slot, bone, drawing):
        return slot, bone, {slot: drawing}

    def feature(slot, bone):
        return slot, bone, FEATURES[slot]

    arm = solid("M-5.5 0a5.5 5.5 0 0 1 11 0L8 19a8 8 0 0 1-16 0z", costume.skin, lip=2, outline=3)
    foot = solid(oval(15, 7.5), costume.shoes, lip=3, outline=3)
    body = solid(costume.outline, costume.skin, costume.clothes, gleam(-17, 14 - costume.height, 17, -35), lip=5)
    sparkles = "".join(at(x, y, glow(size * 1.3, GOLD.light), sparkle(size)) for x, y, size in ((-52, -48, 9), (54, -36, 11), (66, 14, 6)))
    layers = [
        single("back", "back", costume.back), single("left_foot", "left_foot", foot), single("right_foot", "right_foot", foot),
        single("left_arm", "left_arm", arm), single("right_arm", "right_arm", arm), single("body", "body", body),
        single("mask", "face", CHEEKS + costume.mask), feature("eyes", "face"), feature("pupils", "pupils"), feature("mouth", "face"),
        single("hat", "hat", costume.hat), feature("brows", "face"), single("wear", "wear", costume.wear),
        single("prop", "left_hand", costume.prop + flat(oval(6.5), costume.skin.body, 3) * (not costume.right_prop)),
        single("right_prop", "right_hand", costume.right_prop), feature("water", "water"), single("sparkles", "sparkles", sparkles),
    ]
    return [layer for layer in layers if all(layer[2].values())]


def _bone_values(pose):
    """(bone, timeline) -> the members of its key."""
    def turned(angle):
        return {"angle": angle}

    def pair(x, y):
        return {"x": x, "y": y}

    return {
        ("figure", "translate"): pair(pose.step, pose.hop),
        ("figure", "scale"): pair(1 - pose.turn, 1),
        ("body", "rotate"): turned(-pose.lean),
        ("body", "scale"): pair(1 - pose.stretch * 0.8, 1 + pose.stretch),
        ("left_foot", "translate"): pair(-pose.left_foot * 0.5, pose.left_foot * 0.7),
        ("left_foot", "rotate"): turned(-pose.left_foot * 3),
        ("right_foot", "translate"): pair(pose.right_foot * 0.5, pose.right_foot * 0.7),
        ("right_foot", "rotate"): turned(pose.right_foot * 3),
        ("left_arm", "rotate"): turned(-_arm_angle(pose.left)),
        ("right_arm", "rotate"): turned(_arm_angle(pose.right)),
        # The hands turn back by as much as the arms, so that props stay upright.
        ("left_hand", "rotate"): turned(_arm_angle(pose.left) - pose.prop),
        ("right_hand", "rotate"): turned(pose.prop - _arm_angle(pose.right)),
        ("face", "translate"): pair(pose.look_x * 4, pose.look_y * 3),
        ("pupils", "translate"): pair(pose.look_x * 2.6, pose.look_y * 3.4),
        ("wear", "translate"): pair(0, -pose.slip),
        ("water", "translate"): pair(0, -pose.drip * 14),
        ("hat", "rotate"): turned(-pose.hat_tilt),
        ("hat", "translate"): pair(0, pose.hat_lift),
        ("back", "rotate"): turned(-pose.flutter),
        ("sparkles", "scale"): pair(pose.twinkle, pose.twinkle),
    }


def _arm_angle(raised):
    """A hanging arm rests on the round belly; straight down it would vanish behind it."""
    return lerp(25, 160, max(0, raised) / 180)


def _slot_values(pose):
    return FACES[pose.face]._asdict() | {"sparkles": "sparkles" if pose.twinkle > 0.45 else None}


def _keys(times, values):
    """Without the keys in the middle of a stretch where nothing changes."""
    return [{"time": time, **value} for index, (time, value) in enumerate(zip(times, values))
            if index in (0, len(values) - 1) or not values[index - 1] == value == values[index + 1]]


def _animation(seconds, motion):
    steps = 2 * max(3, round(seconds * KEYS_PER_SECOND / 2))
    times = [round(seconds * step / steps, 3) for step in range(steps + 1)]
    poses = [motion(step / steps) for step in range(steps + 1)]
    bone_rows, slot_rows = list(map(_bone_values, poses)), list(map(_slot_values, poses))
    bones = {}
    for bone, timeline in bone_rows[0]:
        values = [{member: round(amount, 2) for member, amount in row[bone, timeline].items()} for row in bone_rows]
        bones.setdefault(bone, {})[timeline] = _keys(times, values)
    slots = {slot: {"attachment": _keys(times, [{"name": row[slot]} for row in slot_rows])} for slot in slot_rows[0]}
    return {"bones": bones, "slots": slots}


def portrait(costume):
    """A still picture of the role, standing on the origin with its arms a little spread."""
    bones = {bone["name"]: bone for bone in _bones(costume)}
    turns = {"left_arm": 55, "left_hand": -55, "right_arm": -55, "right_hand": 55}
    standing = _slot_values(repertoire(costume.show)["daiji"][1](0))

    def on_bone(name, drawing):
        if name == "figure":
            return drawing
        bone = bones[name]
        return on_bone(bone["parent"], at(bone["x"], -bone["y"], drawing, rotate=turns.get(name, 0)))

    return "".join(on_bone(bone, choices[shown]) for slot, bone, choices in _layers(costume) if (shown := standing.get(slot, slot)))


def role(name, costume):
    layers = _layers(costume)
    motions = repertoire(costume.show)
    standing = _slot_values(motions["daiji"][1](0))
    document = {
        "bones": _bones(costume),
        "slots": [{"name": slot, "bone": bone} | ({"attachment": shown} if (shown := standing.get(slot, slot)) else {})
                  for slot, bone, _ in layers],
        "skins": {"default": {slot: {choice: {"path": f"{slot}_{choice}"} for choice in choices} for slot, _, choices in layers}},
        "animations": {animation: _animation(*motion) for animation, motion in motions.items()},
    }
    skeleton(f"obj/role/{name}", document,
             [part(f"{slot}_{choice}", CANVAS, CANVAS, drawing) for slot, _, choices in layers for choice, drawing in choices.items()])
