"""Bakes the bitmap fonts of data/Font from the Vollkorn typeface."""
import shutil
from typing import NamedTuple

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from output import data_file

TYPEFACE = "/usr/share/fonts/truetype/vollkorn/Vollkorn-{}.ttf"
LICENCE = "/usr/share/doc/fonts-vollkorn/copyright"
SIGNS = "‚„…‘’“”•–—©«№»Ёё".encode("cp1251")
CODES = bytes(range(32, 127)) + SIGNS + bytes(range(0xC0, 0x100))
FEATURES = ["lnum"]
ATLAS_WIDTH = 512
OVERSAMPLING = 4
EDGE = 3
COLOURS = 96


class Font(NamedTuple):
    name: str
    weight: str
    size: int
    height: int  # of every glyph's cell; texts are centred on half of it
    baseline: int
    tracking: int = -8  # what the program sets; the offsets make up for it
    edge_opacity: float = 0.85


FONTS = (
    Font("default", "SemiBold", 32, 48, 34),
    Font("options", "SemiBold", 23, 36, 25),
    Font("player_name", "SemiBoldItalic", 28, 42, 30),
    Font("main", "Medium", 20, 32, 22, tracking=0),
    # The list of players shows ten rows only for a height of 40 to 45.
    Font("ingame_menu", "SemiBold", 29, 44, 31),
    # A found task is struck through at half the height, which must cross the small letters.
    Font("items", "SemiBold", 20, 32, 21, edge_opacity=0.55),
    # The program halves the line spacing. No edge, as it is tinted to ink on paper.
    Font("comics", "MediumItalic", 20, 46, 29, edge_opacity=0),
)


def with_edge(ink, opacity):
    """White letters over a soft dark edge."""
    white = Image.new("L", ink.size, 255)
    if not opacity:
        return Image.merge("LA", (white, ink))
    edge = ImageChops.offset(ink, 0, 1).filter(ImageFilter.GaussianBlur(1))
    edge = edge.point(lambda level: round(min(255, level * 2) * opacity))
    shadow = Image.merge("LA", (ImageChops.invert(white), edge)).convert("RGBA")
    return Image.alpha_composite(shadow, Image.merge("LA", (white, ink)).convert("RGBA")).convert("LA")


def draw_glyph(font, face, character):
    """Returns the glyph's cell and the offsets before and after it."""
    left, _, right, _ = face.getbbox(character, anchor="ls", features=FEATURES)
    before = left // OVERSAMPLING - EDGE
    width = right // OVERSAMPLING + 1 + EDGE - before
    ink = Image.new("L", (width * OVERSAMPLING, font.height * OVERSAMPLING))
    origin = (-before * OVERSAMPLING, font.baseline * OVERSAMPLING)
    ImageDraw.Draw(ink).text(origin, character, fill=255, font=face, anchor="ls", features=FEATURES)
    advance = round(face.getlength(character, features=FEATURES) / OVERSAMPLING + (character == " "))
    return with_edge(ink.reduce(OVERSAMPLING), font.edge_opacity), before, advance - before - width - font.tracking


def bake_font(font):
    face = ImageFont.truetype(TYPEFACE.format(font.weight), font.size * OVERSAMPLING)
    atlas = Image.new("LA", (ATLAS_WIDTH, 2 * ATLAS_WIDTH), (0 if font.edge_opacity else 255, 0))
    lines = ["[HGEFONT]", f"Bitmap={font.name}.png"]
    x = y = 1
    for code in CODES:
        cell, before, after = draw_glyph(font, face, bytes([code]).decode("cp1251"))
        if x + cell.width >= ATLAS_WIDTH:
            x, y = 1, y + font.height + 1
        atlas.paste(cell, (x, y))
        lines.append(f"Char={code:02X},{x},{y},{cell.width},{cell.height},{before},{after}")
        x += cell.width + 1
    atlas = atlas.crop((0, 0, ATLAS_WIDTH, y + font.height + 1))
    atlas = atlas.convert("RGBA").quantize(COLOURS, Image.Quantize.LIBIMAGEQUANT)
    atlas.save(data_file(f"Font/{font.name}.png"), optimize=True)
    data_file(f"Font/{font.name}.fnt").write_text("\n".join(lines) + "\n")


def bake():
    for font in FONTS:
        bake_font(font)
    shutil.copyfile(LICENCE, data_file("Font/LICENSE.txt"))
