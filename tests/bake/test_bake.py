"""The bake, run as the build runs it, on small asset folders."""

import array
import json
import math
import plistlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


def numbers(text):
    return [float(number) for number in re.findall(r"-?[\d.]+", text)]


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = self.folder / "assets", self.folder / "res"
        shutil.copytree(ASSETS / "kit", self.assets / "kit")
        shutil.copy(ASSETS / "substitutions.json", self.assets)
        self.put("texts/en.txt", "hello = Hello %s")

    def put(self, name, text):
        path = self.assets / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(("from kit import *\n" if name.endswith(".py") else "") + text, encoding="utf-8")

    def run_bake(self):
        return subprocess.run([sys.executable, ROOT / "tools/bake", "--assets", self.assets, "--out", self.out, "--cache",
                               self.folder / "cache", "--jobs", "2"], capture_output=True, text=True, check=False)

    def bake(self):
        result = self.run_bake()
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def baked_files(self):
        return {path: path.read_bytes() for path in self.out.rglob("*.*") if path.name != ".baked"}

    def test_sheet_holds_each_frame_trimmed_and_premultiplied_where_the_plist_says(self):
        self.put("sheets/game_ui/test.py", "frame('corner.png', 40, 20, flat(box(10, 4, x=10, y=-5), '#ff0000', opacity=0.5), trim=True)\n"
                 "for n in range(30): frame(f'{n}.png', 5 + n, 40 - n, flat(box(99, 99), f'#00{n:02x}00'))")
        self.bake()
        frames = plistlib.loads((self.out / "obj/game_ui.plist").read_bytes())["frames"]
        ccz = (self.out / "obj/game_ui.pvr.ccz").read_bytes()
        pvr = zlib.decompress(ccz[16:])
        self.assertEqual(struct.unpack(">4sHHII", ccz[:16]), (b"CCZ!", 0, 2, 0, len(pvr)))
        height, width = struct.unpack_from("<II", pvr, 24)
        self.assertEqual(len(pvr), 52 + 4 * width * height)

        def colours(name, inset):
            x, y, w, h = map(int, numbers(frames[name]["frame"]))
            return {tuple(pvr[52 + 4 * (row * width + column):][:4])
                    for row in range(y + inset, y + h - inset) for column in range(x + inset, x + w - inset)}

        self.assertEqual(numbers(frames["corner.png"]["offset"]), [10, 5])
        self.assertEqual(numbers(frames["corner.png"]["sourceSize"]), [40, 20])
        self.assertEqual(colours("corner.png", inset=1), {(128, 0, 0, 128)})
        for n in range(30):
            self.assertEqual(colours(f"{n}.png", inset=-1), {(0, n, 0, 255)})

    def test_each_language_gets_exact_texts_and_its_own_sheets(self):
        self.put("texts/en.txt", '# comment\nhello = Hello\\n%s\npadded = " x "\n')
        self.put("texts/ar.txt", "hello = مرحبا %s\npadded = س\n")
        self.put("sheets/lang_home/test.py", "frame('word.png', 60, 30, text(phrase('padded'), 20))")
        self.put("pictures/poster.py", "frame('poster.png', 60, 30, text(phrase('padded'), 20))\n"
                 "frame('plain.png', 60, 30, text('x', 20))")
        self.bake()
        for name, text in (("hello", "Hello\n%s"), ("padded", " x "), ("ar/hello", "مرحبا %s")):
            self.assertEqual((self.out / f"text/{name}.vtx").read_bytes(), text.encode())
        self.assertNotEqual(*((self.out / folder / "lang_home.pvr.ccz").read_bytes() for folder in ("lang", "lang_ar")))
        # A loose picture with words gets a version in the language's folder, which the game searches first.
        self.assertNotEqual(*((self.out / name).read_bytes() for name in ("poster.png", "ui/ar/poster.png")))
        self.assertFalse((self.out / "ui/ar/plain.png").exists())

    def test_arabic_lettering_keeps_its_place_on_the_picture(self):
        self.put("texts/en.txt", "day = Day 1!")
        self.put("texts/ar.txt", "day = اليوم 1!")
        self.put("sheets/lang_home/test.py", "frame('day.png', 200, 40, text(phrase('day'), 20, x=-90, align='start'), trim=True)")
        self.bake()
        for folder in ("lang", "lang_ar"):
            frames = plistlib.loads((self.out / folder / "lang_home.plist").read_bytes())["frames"]
            left = numbers(frames["day.png"]["offset"])[0] - numbers(frames["day.png"]["frame"])[2] / 2
            self.assertTrue(-95 < left < -80, f"{folder}: the words begin at {left}")

    def test_table_unscrambles_to_string_cells(self):
        self.put("tables/demo.toml", '[defaults]\non = false\n[b]\nlist = [[1, 0], [3]]\n[a]\non = true\nlist = []\nword = "é"')
        self.bake()
        substitution = json.loads((ASSETS / "substitutions.json").read_text())["text"]
        plain = bytearray()
        for position, byte in enumerate((self.out / "table/table_demo.json").read_bytes().replace(b"\n", b"")):
            passes = next((count for count, divisor in enumerate((6, 5, 4, 3, 2), 1) if position % divisor == 0), 6)
            for _ in range(passes if byte in substitution else 0):
                byte = ord("!") + substitution.index(byte)
            plain.append(byte)
        self.assertEqual(list(json.loads(plain).values()), [{"id": "b", "on": "0", "list": "1|0;3"},
                                                            {"id": "a", "on": "1", "list": "-", "word": "é"}])

    def test_sounds_are_levelled_alike_and_music_is_as_long_as_its_loop(self):
        track = bytes.fromhex("00903c64 60803c00 00ff2f00")
        midi = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(track)) + track
        self.put("sounds/test.py", "import numpy\nfrom bake.sounds import *\ntone = numpy.sin(numpy.arange(9000) / 9)\n"
                 f"effect('quiet', tone / 100)\neffect('loud', tone * 9)\nmusic('tune', {midi!r}, loop_seconds=0.5)")
        self.bake()

        def decode(name):
            subprocess.run(["lame", "--quiet", "--decode", self.out / f"audio/{name}.mp3", self.folder / "s.wav"], check=True)
            with wave.open(str(self.folder / "s.wav")) as wav:
                samples = array.array("h", wav.readframes(wav.getnframes()))
                return wav.getnframes(), 20 * math.log10(math.hypot(*samples) / math.sqrt(len(samples)) / 32768)

        for name, length, level in (("quiet", 9000, -15), ("loud", 9000, -15), ("tune", 22050, -20)):
            self.assertEqual(decode(name)[0], length)
            self.assertAlmostEqual(decode(name)[1], level, delta=1)

    def test_half_density_sheet_keeps_each_frame_design_size(self):
        self.put("sheets/game_anim/test.py", "frame('glow.png', 101, 51, flat(box(200, 200), '#ffffff'))")
        self.bake()
        sheet = plistlib.loads((self.out / "obj/game_anim.plist").read_bytes())
        self.assertEqual(sheet["metadata"]["scale"], 0.5)
        frame = sheet["frames"]["glow.png"]
        # The engine divides by the scale: the sprite is as large as drawn, though its texture has half the pixels.
        self.assertEqual([side / 0.5 for side in numbers(frame["sourceSize"])], [101, 51])
        self.assertTrue(all(abs(side / 0.5 - full) <= 2 for side, full in zip(numbers(frame["frame"])[2:], (101, 51))))

    def test_skeleton_attachments_get_their_design_size(self):
        self.put("skeletons/test.py", "from bake.skeletons import *\n"
                 "skeleton('obj/one', {'skins': {'default': {'top': {'hat': {}}}}}, [part('hat', 20, 10, flat(box(10, 4, y=-2), INK))])")
        self.bake()
        skins = json.loads((self.out / "obj/one.json").read_text())["skins"]
        self.assertEqual(skins["default"]["top"]["hat"], {"width": 20, "height": 10})
        self.assertIn("size: 22, 10\n  orig: 40, 20\n  offset: 9, 9", (self.out / "obj/one.atlas").read_text())

    def test_output_follows_the_sources_and_is_the_same_from_cold(self):
        self.put("texts/ar.txt", "hello = %s")
        self.put("sheets/game_ui/_size.py", "SIZE = 20")
        self.put("sheets/game_ui/test.py", "from sheets.game_ui._size import SIZE\nframe('a.png', 30, 30, coin(SIZE))")
        self.bake()
        self.assertEqual(self.bake(), "")

        self.put("sheets/game_ui/_size.py", "SIZE = 30")
        (self.assets / "texts/ar.txt").unlink()
        self.assertIn("1 changed", self.bake())
        self.assertFalse((self.out / "text/ar").exists())

        warm = self.baked_files()
        shutil.rmtree(self.folder / "cache")
        shutil.rmtree(self.out / "obj")
        self.bake()
        self.assertEqual(self.baked_files(), warm)

    def test_bad_source_is_named_with_the_reason(self):
        def shipped(table, old, new):
            return (ASSETS / "tables" / table).read_text().replace(old, new)

        balls = shipped("ball.toml", "0:-15;", "0:-2;")
        chests = shipped("chest.toml", "isAngel = true", "isAngel = false")
        cases = [
            ("texts/ar.txt", "other = x", "missing texts: hello"),
            ("texts/ar.txt", "hello = %d", "format"),
            ("texts/ar.txt", "hello = %s\nhello = %s!", "ar.txt:2"),
            ("sheets/game_ui/bad.py", "\nframe('a.png', 9, 9, nothing(3))", "bad.py:3: NameError"),
            ("sheets/game_ui/bad.py", "frame('a.png', 9, 9, '<g>')", "rsvg-convert"),
            ("sheets/game_ui/bad.py", "frame('a.png', 9, 9)\nframe('a.png', 8, 8)", "already declared"),
            ("sheets/game_ui/bad.py", "animation('Run', 'run_%d.png', [1], 0.1)", "run_1.png"),
            ("files/ads/bad.json", "{", "Expecting"),
            ("tables/role.toml", shipped("role.toml", "", ""), "no such skill"),
            ("tables/chest.toml", shipped("chest.toml", "", ""), 'no sheet has the frame "ads_box_icon_1.png"'),
            ("tables/chest.toml", re.sub(r'"ads_box_icon_\d+"', '"-"', chests), "[1]: isAngel"),
            ("tables/daily_task.toml", shipped("daily_task.toml", "task_picture_more_rows", "task_picture_rows"),
             '[9]: res "task_picture_rows" is already the picture of'),
            ("tables/ball.toml", re.sub(r'"ball_(name|details)_\d+"', '"hello"', re.sub(r'"ball_\w+_(normal|cri|shadow|show|light)"', '"-"', balls)),
             "[119]: a polygon is not convex"),
        ]
        for name, text, reason in cases:
            with self.subTest(reason):
                self.put(name, text)
                result = self.run_bake()
                (self.assets / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(name, result.stderr)
                self.assertIn(reason, result.stderr)


if __name__ == "__main__":
    unittest.main()
