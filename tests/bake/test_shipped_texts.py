"""The texts that ship: every language says all that English says, in its own words."""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake import texts  # noqa: E402

TEXTS = Path(__file__).resolve().parents[2] / "assets" / "texts"
LATIN = re.compile(r"[A-Za-z]")
ARABIC = re.compile(r"[\u0600-\u06ff]")


class ShippedArabic(unittest.TestCase):
    def setUp(self):
        self.english = texts.parse(TEXTS / "en.txt")
        self.arabic = texts.parse(TEXTS / "ar.txt")

    def test_every_english_text_has_an_arabic_one_with_the_same_blanks(self):
        self.assertEqual(sorted(self.english.keys() - self.arabic.keys()), [])
        self.assertEqual(sorted(self.arabic.keys() - self.english.keys()), [])
        for text_id, text in self.arabic.items():
            self.assertEqual(texts.conversions(text), texts.conversions(self.english[text_id]), text_id)

    def test_no_text_is_left_in_english(self):
        for text_id, text in self.arabic.items():
            words = texts.CONVERSION.sub("", text)
            self.assertIsNone(LATIN.search(words), f"{text_id} = {text}")
            if LATIN.search(texts.CONVERSION.sub("", self.english[text_id])):
                self.assertIsNotNone(ARABIC.search(words), f"{text_id} = {text}")


if __name__ == "__main__":
    unittest.main()
