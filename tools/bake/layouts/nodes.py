"""Turns a node of a layout source into the game's node record."""

import re
from collections.abc import Collection, Mapping
from dataclasses import dataclass

from bake.layouts import keys
from bake.layouts import values as v
from bake.layouts.actions import animations_used, compile_actions
from bake.layouts.values import Fields, LayoutError

Size = tuple[float, float]


@dataclass(frozen=True)
class Frame:
    sheet: str  # its path in res/, without an extension; empty when the layout must not load it
    size: Size


@dataclass(frozen=True)
class Catalogue:
    """What a layout may refer to."""

    frames: Mapping[str, Frame]
    text_ids: Collection[str]
    animations: Collection[str]
    files: Collection[str]


class NodeCompiler:
    def __init__(self, catalogue: Catalogue, parts: Mapping[str, object]):
        self._catalogue = catalogue
        self._parts = parts

    def compile(self, source: object, parent_size: Size = (0, 0)) -> dict:
        fields = Fields(self._with_parts(source))
        type_name = fields.take("type", v.one_of(**{name: name for name in keys.TYPES})) or _implied_type(fields)
        node_type = keys.TYPES[type_name]

        record = {"Name": fields.take("name", v.text, ""), "Type": node_type.layout_type, "ToT": node_type.user_type}
        record |= fields.translate(keys.BASE) | _position(fields, parent_size) | self._image(fields, node_type)
        sized = "size" in fields
        size = self._size(fields, node_type, record["FN"])
        record |= {"SW": f"{size[0]:g}", "SH": f"{size[1]:g}"}

        own = fields.translate(keys.EVERY_TYPE | node_type.keys)
        self._check_text(own)
        self._check_animation(own, record["FN"])
        if type_name == "label" and sized:
            own |= {"B_TUSW": "1", "B_TUSH": "1"}
        record["User"] = {key: value for key, value in own.items() if "_" in key}
        record["EX"] = {key: value for key, value in own.items() if "_" not in key}
        record["EX"] |= self._sections(fields, type_name)

        children = fields.take("children", v.items, [])
        fields.finish(f"a {type_name}")
        record["CHD"] = v.numbered([self._child(child, index, size) for index, child in enumerate(children)])
        return record

    def _child(self, source: object, index: int, parent_size: Size) -> dict:
        name = source.get("name") if isinstance(source, dict) else None
        with v.within(name or f"child {index + 1}"):
            return self.compile(source, parent_size)

    def _with_parts(self, source: object, used: tuple[str, ...] = ()) -> dict:
        """The node's own keys over those of the part it uses; its children and actions come after the part's."""
        name = Fields(source).take("use", v.text)
        if name is None:
            return source
        if name not in self._parts or name in used:
            raise LayoutError(f"the part '{name}' " + ("uses itself" if name in used else "does not exist"))
        part = self._with_parts(self._parts[name], (*used, name))
        own = {key: value for key, value in source.items() if key != "use"}
        if "at" in own or "offset" in own:
            part = {key: value for key, value in part.items() if key not in ("at", "offset")}
        joined = {key: v.items(part[key]) + v.items(own[key]) for key in {"children", "actions"} & set(part) & set(own)}
        return part | own | joined

    def _frame_name(self, value: object) -> str:
        if v.text(value) not in self._catalogue.frames:
            raise LayoutError(f"no sheet has the frame '{value}'")
        return value

    def _animation_name(self, name: str) -> None:
        if name not in self._catalogue.animations:
            raise LayoutError(f"there is no animation '{name}'")

    def _skeleton_name(self, value: object) -> str:
        if f"{v.text(value)}.json" not in self._catalogue.files:
            raise LayoutError(f"nothing bakes the skeleton '{value}'")
        return value

    def _sheet_files(self, frame_name: str) -> tuple[str, str]:
        sheet = self._catalogue.frames[frame_name].sheet
        return (f"{sheet}.plist", f"{sheet}.pvr.ccz") if sheet else ("", "")

    def _image(self, fields: Fields, node_type: keys.NodeType) -> dict:
        name = (fields.need if node_type.needs_frame else fields.take)("frame", self._frame_name)
        if name is None:
            return {"ISP": "0", "FN": "", "PN": "", "TN": ""}
        return {"ISP": "1", "FN": name, **dict(zip(("PN", "TN"), self._sheet_files(name)))}

    def _size(self, fields: Fields, node_type: keys.NodeType, frame_name: str) -> Size:
        size = fields.take("size", v.pair)
        if size and frame_name and node_type.sized_by_frame:
            raise LayoutError("the frame sets the size here: use 'scale', or a type that stretches")
        if size:
            return float(size[0]), float(size[1])
        return self._catalogue.frames[frame_name].size if frame_name else (0, 0)

    def _check_text(self, own: dict) -> None:
        if "ETI" in own and own["ETI"] not in self._catalogue.text_ids:
            raise LayoutError(f"there is no text '{own['ETI']}'")

    def _check_animation(self, own: dict, frame_name: str) -> None:
        if "S_Anim" not in own:
            if "S_AnimN" in own:
                self._animation_name(own["S_AnimN"])
            return
        if "F_AnimI" not in own or not re.fullmatch(r"\d+-\d+|\d+(,\d+)+", own["S_Anim"]):
            raise LayoutError("'frames' is a range such as 1-6 or a list such as \"1,2,3,2\", and needs 'frame_time'")
        listed = [int(number) for number in re.findall(r"\d+", own["S_Anim"])]
        for number in range(min(listed), max(listed) + 1) if "-" in own["S_Anim"] else listed:
            self._frame_name(re.sub(r"\d*\.[^.]*$", "", frame_name) + f"{number}.png")

    def _sections(self, fields: Fields, type_name: str) -> dict:
        """What "EX" holds beside plain values."""
        sections = {}
        if keys.TYPES[type_name].has_states:
            for slot, state in enumerate(("pressed", "disabled"), start=1):
                if name := fields.take(state, self._frame_name):
                    if not self._catalogue.frames[name].sheet:
                        raise LayoutError(f"the {state} frame cannot lie on a translated sheet")
                    sections |= zip((f"EIF{slot}", f"EIP{slot}", f"EIT{slot}"), (name, *self._sheet_files(name)))
        if type_name in ("skeleton", "ghost"):
            sections["S"] = {"P": fields.need("skeleton", self._skeleton_name), "L": fields.take("poses", _poses, [])}
        if type_name == "particles":
            sections["P"] = fields.translate(keys.EMITTER)
        if "actions" in fields:
            sections["A"] = fields.take("actions", compile_actions)
            for name in animations_used(sections["A"]["A"]):
                self._animation_name(name)
        return sections


def _implied_type(fields: Fields) -> str:
    if "frame" in fields:
        return "sprite"
    return "label" if "text" in fields or "text_id" in fields else "node"


def _position(fields: Fields, parent_size: Size) -> dict:
    if "at" in fields and "offset" in fields:
        raise LayoutError("give 'at' or 'offset', not both")
    if "at" in fields:
        return dict(zip("XY", fields.take("at", v.pair)))
    offset = fields.take("offset", v.pair, ["0", "0"])
    return {axis: f"{extent / 2 + float(shift):.2f}" for axis, extent, shift in zip("XY", parent_size, offset)}


def _poses(source: object) -> dict:
    """Skeleton animations played one after another; the last loops."""
    names = [v.text(name) for name in v.items(source)]
    return v.numbered(
        [
            {"N": name, "A": str(int(index > 0)), "R": str(int(index == len(names) - 1)), "T": "0", "D": "0"}
            for index, name in enumerate(names)
        ]
    )
