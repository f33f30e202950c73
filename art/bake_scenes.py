#!/usr/bin/python3
"""Bakes the drawings of art/scenes into data/Levels.

In a scene, each child of the root with the class "find" is an object that the player can click. It is left out of
the background and cut out, under its id, as it looks in the finished picture: lit, and partly hidden by what stands
before it. Objects must not overlap. The class "light" marks the layers that lie over everything.
The lens is a board and the children with the class "ring", which turn about their common centre.
"""
import io
import math
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageChops

SOURCES = Path(__file__).resolve().parent / "scenes"
LEVELS = SOURCES.parent.parent / "data" / "Levels"

JPEG_QUALITY = 92
FAINTEST_ALPHA = 40  # Any texel that is not clear takes clicks, so fainter ones are dropped.
SOLID_ALPHA = 250

WITHOUT_OBJECTS = ".find { display: none }"
WITHOUT_RINGS = ".ring { display: none }"
FINALE = ".find:not(#gear), .unlit { display: none } .lit { display: inline }"
BLACK_OBJECTS = ".light { display: none } .find { filter: url(#solid) brightness(0) }"
WHITE_OBJECTS = ".light { display: none } .find { filter: url(#solid) brightness(0) invert(1) }"


def render(drawing, style=""):
    """The drawing as an RGBA image, with some last style rules added."""
    # The rules go into a copy, since those of rsvg-convert's --stylesheet cannot replace a drawing's own filters.
    with tempfile.TemporaryDirectory() as folder:
        copy = shutil.copytree(SOURCES, Path(folder) / "scenes") / f"{drawing}.svg"
        copy.write_text(copy.read_text().replace("</svg>", f"<style>{style}</style></svg>"))
        png = subprocess.run(["rsvg-convert", copy], check=True, stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_alone(drawing, name):
    return render(drawing, f":root > g:not(#{name}) {{ display: none }}")


def names_of_class(drawing, wanted):
    root = ElementTree.parse(SOURCES / f"{drawing}.svg").getroot()
    return sorted(child.get("id") for child in root if wanted in child.get("class", "").split())


def centred_box(alpha):
    """The smallest box of even size around a shape whose centre is a solid texel near the shape's middle."""
    left, top, right, bottom = alpha.getbbox()
    middle = centre_of(alpha.point(lambda value: value >= SOLID_ALPHA).getbbox())
    solid = [(x, y) for y in range(top, bottom) for x in range(left, right)
             if alpha.crop((x - 1, y - 1, x + 1, y + 1)).getextrema()[0] >= SOLID_ALPHA]
    x, y = min(solid, key=lambda at: math.dist(at, middle))
    half_width, half_height = max(x - left, right - x), max(y - top, bottom - y)
    return x - half_width, y - half_height, x + half_width, y + half_height


def cut_out(picture, background, alpha):
    """The sprite of the given alpha that gives the picture when it is drawn over the background."""
    def unmix(mixed, behind, cover):
        if cover == 0:
            return 0, 0, 0, 0
        return *(min(max(b + (m - b) * 255 // cover, 0), 255) for m, b in zip(mixed[:3], behind)), cover

    sprite = Image.new("RGBA", alpha.size)
    sprite.putdata(list(map(unmix, picture.getdata(), background.getdata(), alpha.getdata())))
    return sprite


def centre_of(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def level_folder(name):
    folder = LEVELS / name
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def save_jpeg(image, path):
    image.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)


def write_layout(folder, centres):
    rows = "".join(f"    {name} = {{ x = {x}, y = {y} }},\n" for name, (x, y) in centres.items())
    heading = "-- Made by art/bake_scenes.py: the centre of each picture."
    (folder / "layout.lua").write_text(f"{heading}\nreturn {{\n{rows}}}\n")


def bake_scene(scene):
    folder = level_folder(scene)
    with ThreadPoolExecutor() as pool:
        picture, background, black, white = pool.map(
            lambda style: render(scene, style), ("", WITHOUT_OBJECTS, BLACK_OBJECTS, WHITE_OBJECTS))
    save_jpeg(background, folder / "background.jpg")

    # An object is in view wherever its colour matters. Doubled, so that a shadow on it does not count as cover.
    in_view = ImageChops.difference(white.convert("L"), black.convert("L")).point(lambda value: min(2 * value, 255))
    centres = {}
    for name in names_of_class(scene, "find"):
        alpha = ImageChops.darker(render_alone(scene, name).getchannel("A"), in_view)
        alpha = alpha.point(lambda value: value if value >= FAINTEST_ALPHA else 0)
        box = centred_box(alpha)
        cut_out(picture.crop(box), background.crop(box), alpha.crop(box)).save(folder / f"{name}.png", optimize=True)
        centres[name] = centre_of(box)
    write_layout(folder, centres)


def bake_lens():
    folder = level_folder("lens")
    save_jpeg(render("lens", WITHOUT_RINGS), folder / "background.jpg")
    centres = {}
    for name in names_of_class("lens", "ring"):
        ring = render_alone("lens", name)
        box = ring.getchannel("A").getbbox()
        ring.crop(box).save(folder / f"{name}.png", optimize=True)
        centres[name] = centre_of(box)
    write_layout(folder, centres)


def bake():
    bake_scene("workshop")
    bake_scene("loft")
    save_jpeg(render("loft", FINALE), level_folder("loft") / "background_lit.jpg")
    render("oil_can_icon").save(level_folder("loft") / "oil_can_icon.png", optimize=True)
    bake_lens()


if __name__ == "__main__":
    bake()
