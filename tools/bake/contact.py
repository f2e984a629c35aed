"""Contact sheets: many pictures side by side with their names, for judging them together."""

from fnmatch import fnmatch

from PIL import Image, ImageDraw, ImageFont

from bake import fonts, pictures, poses, sheets, skeletons, texts
from bake.errors import SourceError

PAGE_WIDTH, PAGE_HEIGHT = 1500, 1400
GAP = 8
CAPTION_HEIGHT = 15
PAPER, FRAME_BOX = "#4b4580", "#6a63a6"


def _groups(oven):
    """Every picture, under the name of its sheet, its skeleton or "pictures". A skeleton that moves is shown in its poses."""
    texts.load(oven)
    for sheet in sheets.SHEETS:
        for language in pictures.languages_of(oven, sheet):
            yield sheet.name, pictures.load(oven, oven.assets / "sheets" / sheet.name, language)[0]
    yield "pictures", pictures.load(oven, oven.assets / "pictures")[0]
    for skeleton in skeletons.load(oven):
        yield skeleton.path, poses.stills(skeleton) or skeleton.parts


def _select(oven, patterns):
    return [picture for group, members in _groups(oven) for picture in members
            if any(fnmatch(name, pattern) for pattern in patterns for name in (group, picture.name, picture.source.name))]


def _tile(picture, image, font):
    caption = picture.name.removesuffix(".png")
    tile = Image.new("RGBA", (max(image.width, round(font.getlength(caption))), image.height + CAPTION_HEIGHT), PAPER)
    tile.paste(FRAME_BOX, (0, 0, *image.size))
    tile.alpha_composite(image)
    ImageDraw.Draw(tile).text((0, image.height), caption, font=font, fill="white")
    return tile


def _rows(tiles):
    row, x = [], GAP
    for tile in tiles:
        if row and x + tile.width + GAP > PAGE_WIDTH:
            yield row
            row, x = [], GAP
        row.append((x, tile))
        x += tile.width + GAP
    yield row


def _pages(tiles):
    def finished():
        page = Image.new("RGB", (PAGE_WIDTH, y), PAPER)
        for tile, position in placed:
            page.paste(tile, position)
        return page

    placed, y = [], GAP
    for row in _rows(tiles):
        height = max(tile.height for _, tile in row) + GAP
        if placed and y + height > PAGE_HEIGHT:
            yield finished()
            placed, y = [], GAP
        placed += [(tile, (x, y)) for x, tile in row]
        y += height
    yield finished()


def draw(oven, path, patterns, zoom):
    """Writes the pages and returns their paths."""
    chosen = _select(oven, patterns)
    if not chosen:
        raise SourceError(" ".join(patterns), "no sheet, source file or frame has such a name")
    font = ImageFont.truetype(str(fonts.SHIPPED["ui/cfont_light.ttf"]), 11)
    images = oven.map(lambda picture: picture.image(oven.cache, zoom), chosen)
    path.parent.mkdir(parents=True, exist_ok=True)
    paths = []
    for number, page in enumerate(_pages(_tile(*pair, font) for pair in zip(chosen, images)), 1):
        paths.append(path if number == 1 else path.with_stem(f"{path.stem}-{number}"))
        page.save(paths[-1])
    return paths
