"""assets/texts/LANGUAGE.txt -> one file for each text id."""

import re

from bake.errors import SourceError

# Ships in text/ itself, which serves every language that has no folder of its own.
DEFAULT_LANGUAGE = "en"

LINE = re.compile(r"([\w.-]+)\s*=\s*(.*)")
CONVERSION = re.compile(r"%%|%[-+#0]*\d*(?:\.\d+)?l*[cdfisux]")


def parse(path):
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8-sig").split("\n"), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        match = LINE.fullmatch(line)
        if not match:
            raise SourceError(f"{path}:{number}", 'expected "id = text"')
        text_id, text = match.groups()
        if len(text) > 1 and text[0] == text[-1] == '"':
            text = text[1:-1]
        text = text.replace("\\n", "\n")
        # The same line twice is harmless, and a union merge can leave that behind.
        if texts.setdefault(text_id, text) != text:
            raise SourceError(f"{path}:{number}", f'"{text_id}" already has another text')
    return texts


def conversions(text):
    return [found for found in CONVERSION.findall(text) if found != "%%"]


def check_translation(path, texts, originals):
    if missing := originals.keys() - texts.keys():
        raise SourceError(path, "missing texts: " + ", ".join(sorted(missing)))
    if unknown := texts.keys() - originals.keys():
        raise SourceError(path, f"texts that {DEFAULT_LANGUAGE}.txt lacks: " + ", ".join(sorted(unknown)))
    for text_id, text in texts.items():
        if conversions(text) != conversions(originals[text_id]):
            raise SourceError(path, f'the format of "{text_id}" differs from {DEFAULT_LANGUAGE}.txt')


def load(oven):
    folder = oven.assets / "texts"
    originals = oven.texts[DEFAULT_LANGUAGE] = parse(folder / f"{DEFAULT_LANGUAGE}.txt")
    for path in sorted(folder.glob("*.txt")):
        if path.stem != DEFAULT_LANGUAGE:
            oven.texts[path.stem] = parse(path)
            check_translation(path, oven.texts[path.stem], originals)


def bake(oven):
    load(oven)
    for language, texts in oven.texts.items():
        folder = "text" if language == DEFAULT_LANGUAGE else f"text/{language}"
        for text_id, text in texts.items():
            oven.write(f"{folder}/{text_id}.vtx", text)
