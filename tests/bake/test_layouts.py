"""Layout sources: what their short forms stand for, and the mistakes that stop the bake."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.layouts.layers import compile_layers
from bake.layouts.nodes import Catalogue, Frame
from bake.layouts.values import LayoutError

CATALOGUE = Catalogue(frames={name: Frame("obj/ui", (200, 80)) for name in ("box.png", "run_1.png", "run_2.png")},
                      text_ids={"hello"}, animations={"Pop"}, files={"hero.json"})


def compile_files(files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            path = Path(folder, name + ".yaml")
            path.parent.mkdir(exist_ok=True)
            path.write_text(text)
        return compile_layers(Path(folder), CATALOGUE)


def compile_record(text, **parts):
    files = {f"parts/{name}": part for name, part in parts.items()}
    return compile_files(files | {"home/a": text})["zub_1"]["CHD"]["a"]


def pick(record, keys):
    return [record[key] for key in keys.split()]


class LayoutsTest(unittest.TestCase):
    def test_all_five_layers_exist_without_a_record(self):
        self.assertEqual([layer["Name"] for layer in compile_files({}).values()], [f"zub_{n}" for n in range(5)])

    def test_children_are_placed_from_the_middle_or_the_corner_and_parts_give_way_to_own_keys(self):
        record = compile_record("""
            frame: box.png
            children:
              - {use: title, offset: [5, -10], font_size: 40}
              - {type: button, frame: box.png, pressed: run_1.png, at: [1, 2]}""",
                                title="{text_id: hello, color: '000000', font_size: 20, at: [9, 9]}")
        label, button = record["CHD"].values()
        self.assertEqual(pick(record, "Name Type ISP PN TN"), ["a", "Sprite", "1", "obj/ui.plist", "obj/ui.pvr.ccz"])
        self.assertEqual(pick(label, "Type X Y"), ["VeltoLabel", "105.00", "30.00"])
        self.assertEqual(pick(label["EX"], "ETI EFS ETC"), ["hello", "40", "000000ff"])
        self.assertEqual(pick(button, "X Y") + pick(button["EX"], "EIF1 EIT1"), ["1", "2", "run_1.png", "obj/ui.pvr.ccz"])

    def test_a_tag_stores_an_action_and_does_not_reorder_a_sequence(self):
        record = compile_record("""
            actions:
              - [{tag: 7, forever: {wait: 1}}, show]
              - {tag: 1, wait: 1}
              - {tag: 2, autorun: true, move_by: [1, 2], time: 3, ease: sine_out}""")
        sequence, stored, both = record["EX"]["A"]["A"].values()
        self.assertEqual([action["M"] for action in (sequence, stored, both)], ["0", "2", "1"])
        self.assertEqual([step["T"] for step in sequence["CH"].values()], ["-1", "-1"])
        self.assertEqual(pick(sequence["CH"]["0"]["CH"]["0"], "P T"), ["16", "7"])
        self.assertEqual(pick(both, "P ID T") + pick(both["CH"]["0"], "ID 0 1 D"), ["4", "4", "2", "1", "1", "2", "3"])

    def test_a_mistake_is_reported_with_the_way_to_it(self):
        cases = [
            ("children: [{name: b, frame: gone.png}]", "home/a.yaml: b: frame: no sheet has the frame 'gone.png'"),
            ("{frame: run_1.png, frames: 1-3, frame_time: 1}", "'run_3.png'"),
            ("text_id: bye", "no text 'bye'"),
            ("actions: [[{animate: Bang}]]", "no animation 'Bang'"),
            ("{type: ghost, skeleton: villain}", "skeleton 'villain'"),
            ("{text: a, colour: ffffff}", "a label has no key 'colour'"),
            ("{frame: box.png, size: [1, 1]}", "the frame sets the size"),
            ("opacity: 300", "0 to 255"),
            ("{z: 1, z: 2}", "given twice"),
            ("use: nothing", "does not exist"),
            ("actions: [{forever: show}]", "takes time"),
            ("actions: [{repeat: 40000, do: show}]", "0 to 32767"),
            ("actions: [{move_by: [1, 1], duration: 1}]", "no key 'duration'"),
            ("children: [", "home/a.yaml"),
        ]
        for source, message in cases:
            with self.subTest(source), self.assertRaises(LayoutError) as caught:
                compile_record(source)
            self.assertIn(message, str(caught.exception))

    def test_a_child_may_not_hide_another_files_record(self):
        with self.assertRaisesRegex(LayoutError, "'b' belongs to play/b.yaml"):
            compile_files({"home/a": "children: [{name: b}]", "play/b": "z: 1"})
