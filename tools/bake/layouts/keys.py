"""The readable keys of each node type, and the terse keys behind them. "E" keys go to "EX", the others to "User"."""

from dataclasses import dataclass, field

from bake.layouts import values as v
from bake.layouts.values import Key

BASE = {
    "tag": Key("Tag", v.integer, "-1"),
    "anchor": Key("AX AY", v.pair, ["0.5", "0.5"]),
    "angle": Key("AG", v.number, "0"),
    "z": Key("Z", v.integer, "0"),
    "opacity": Key("OP", v.byte, "255"),
    "scale": Key("ZX ZY", v.one_or_pair, "1"),
    "tint": Key("CR CG CB", v.channels, "ffffff"),
    "visible": Key("VB", v.flag, "true"),
    "on_demand": Key("OE", v.flag, "false"),
}
EVERY_TYPE = {
    "cascade": Key("B_CCAP", v.flag, "true"),
    "arguments": Key("S_UA", v.text),
}
SPRITE = {
    "blend": Key("U_Ble", v.one_of(off=0, premultiplied=1, straight=2, add=3)),
    "smooth": Key("B_AAT", v.flag),
    "frames": Key("S_Anim", v.text),
    "frame_time": Key("F_AnimI", v.number),
    "animation": Key("S_AnimN", v.text),
    "animation_tag": Key("I_AnimT", v.integer),
    "build_only": Key("B_OLCA", v.flag),
}
TEXT = {
    "text": Key("ET", v.text),
    "text_id": Key("ETI", v.text),
    "font": Key("EFP", v.one_of(bold="ui/cfont.ttf", light="ui/cfont_light.ttf"), "bold"),
    "font_size": Key("EFS", v.integer, "28"),
    "color": Key("ETC", v.colour, "ffffff"),
    "align": Key("ETH", v.one_of(left="L", centre="C", right="R"), "centre"),
    "valign": Key("ETV", v.one_of(top="T", centre="C", bottom="B"), "centre"),
}
LABEL = TEXT | {
    "shadow": Key("F_TShwX F_TShwY", v.pair),
    "shadow_color": Key("C4_ShwC", v.colour),
    "outline": Key("U_LineS", v.integer),
    "outline_color": Key("C4_LineC", v.colour),
    "fit": Key("F_TFixW", v.number),
    "wrap": Key("F_TMaxW", v.number),
    "break_words": Key("B_NOSL", v.flag),
    "letter_gap": Key("F_TMarX", v.number),
    "line_gap": Key("F_TMarY", v.number),
}
BUTTON = (
    SPRITE
    | LABEL
    | {
        "title_at": Key("F_TNorX F_TNorY", v.pair),
        "lightly": Key("B_LTLY", v.flag),
        "press_scale": Key("F_PSca", v.number),
        "eased_press": Key("B_SMSC", v.flag),
        "in_scroll": Key("B_SCOR", v.flag),
    }
)
DIGITS = {
    "text": Key("ET", v.text),
    "color": Key("ETC", lambda value: v.colour(value)[:6]),
    "letter_gap": Key("F_TMarg", v.number),
    "fit": Key("F_TMaxW", v.number),
}
SCROLL = {
    "direction": Key("U_DIR", v.one_of(none=0, horizontal=1, vertical=2, both=3)),
    "inner_size": Key("F_INSW F_INSH", v.pair),
    "cell_size": Key("F_CESW F_CESH", v.pair),
    "recycled": Key("B_REC", v.flag),
    "columns": Key("U_SMX", v.integer),
    "bounce": Key("B_BOUN", v.flag),
    "inertia": Key("B_INER", v.flag),
}
EDIT = TEXT | {
    "max_length": Key("U_TMaxW", v.integer),
    "placeholder": Key("S_PhT", v.text),
    "placeholder_color": Key("C4_PhC", v.colour),
    "input_mode": Key("U_IputM", v.integer),
}
PANEL = {
    "color": Key("C4_BgC", v.colour),
    "clip": Key("B_CLIP", v.flag),
    "scissor": Key("B_DCLP", v.flag),
    "swallow": Key("B_TOCH", v.flag),
}
STENCIL = {
    "threshold": Key("F_ALTD", v.number, "0.5"),
    "inverted": Key("B_INVT", v.flag),
    "stretch": Key("B_SC9", v.flag, "true"),
}
PARTICLES = {
    "follow": Key("U_PTYP", v.one_of(world=0, parent=1, emitter=2), "emitter"),
    "auto_remove": Key("B_AREM", v.flag),
}

# The "P" map of a particle node. Its colours are stored alpha first.
EMITTER = {
    "picture": Key("3", v.one_of(glow=1, tile=12, ball=13, spark=16), "glow"),
    "count": Key("24", v.integer, "30"),
    "rate": Key("57", v.number, "20"),
    "duration": Key("10", v.number, "-1"),
    "life": Key("29 30", v.pair, ["1", "0"]),
    "direction": Key("5 6", v.pair, ["90", "180"]),
    "speed": Key("43 44", v.pair, ["100", "0"]),
    "gravity": Key("22 23", v.pair),
    "area": Key("39 40", v.pair),
    "start_size": Key("53 54", v.pair, ["24", "0"]),
    "end_size": Key("20 21", v.pair, ["-1", "0"]),
    "start_spin": Key("37 38", v.pair),
    "end_spin": Key("35 36", v.pair),
    "start_color": Key("48 47 46 45", v.channels, "ffffff"),
    "end_color": Key("15 14 13 12", v.channels, "ffffff00"),
    "blend": Key("9 8", lambda value: v.one_of(add="770 1", straight="770 771")(value).split(), "add"),
}


@dataclass(frozen=True)
class NodeType:
    layout_type: str
    keys: dict[str, Key] = field(default_factory=dict)
    user_type: str = ""
    needs_frame: bool = False
    sized_by_frame: bool = False  # the game ignores a size when there is a frame
    has_states: bool = False  # takes a pressed and a disabled frame


TYPES = {
    "node": NodeType("Node"),
    "sprite": NodeType("Sprite", SPRITE, sized_by_frame=True),
    "nine": NodeType("Scale9Sprite", needs_frame=True),
    "label": NodeType("VeltoLabel", LABEL),
    "digits": NodeType("NumberAtlas", DIGITS, needs_frame=True),
    "button": NodeType("SpriteButton", BUTTON, sized_by_frame=True, has_states=True),
    "stretch_button": NodeType("StretchButton", BUTTON, has_states=True),
    "dot_button": NodeType("SpriteButtonRedPoint", BUTTON, sized_by_frame=True, has_states=True),
    "stretch_dot_button": NodeType("StretchButtonRedPoint", BUTTON, has_states=True),
    "zoom_button": NodeType(
        "SpriteButton", BUTTON, "SpriteButtonZooming", needs_frame=True, sized_by_frame=True, has_states=True
    ),
    "chest_icon": NodeType("SpriteButton", user_type="ChestIconButton", needs_frame=True),
    "bar": NodeType("VeltoLoadingBar", needs_frame=True),
    "plain_bar": NodeType("LoadingBar", needs_frame=True),
    "scroll": NodeType("ScrollContainer", SCROLL),
    "panel": NodeType("Layout", PANEL),
    "clip": NodeType("ClippingRectangleNode"),
    "stencil": NodeType("ClippingNode", STENCIL, needs_frame=True),
    "edit": NodeType("VeltoEditBoxSuit", EDIT | {"margin": Key("F_SMrgX F_SMrgY", v.pair)}),
    "plain_edit": NodeType("EditBox", EDIT | {"input_flag": Key("U_IputF", v.integer)}, has_states=True),
    "skeleton": NodeType("SpineNode"),
    "ghost": NodeType("GhostSpine", {"flatten": Key("B_GHO", v.flag)}),
    "particles": NodeType("ParticleNode", PARTICLES),
}
