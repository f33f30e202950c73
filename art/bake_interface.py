"""Bakes every picture of art/interface whose id is a file name: Panel.cornice.png is data/Panel/cornice.png."""
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from output import data_file
from sheets import Sheets

OVERSAMPLING = 2
JPEG_QUALITY = 86
LARGEST_TRUE_COLOUR_PNG = 40_000  # pixels; larger ones get a palette, at a quarter of the bytes


def bake_picture(sheets, name, state):
    folder, stem, extension = name.split(".")
    path = data_file(f"{folder}/{stem}{'_' if state else ''}{state}.{extension}")
    image = sheets.render(name, state, OVERSAMPLING).reduce(OVERSAMPLING)
    if extension == "jpg":
        image.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)
        return
    if image.width * image.height > LARGEST_TRUE_COLOUR_PNG:
        image = image.quantize(method=Image.Quantize.LIBIMAGEQUANT)
    image.save(path, optimize=True)


def bake():
    sheets = Sheets()
    with ThreadPoolExecutor(4) as pool:
        jobs = [pool.submit(bake_picture, sheets, name, state)
                for name, picture in sheets.pictures.items() if "." in name
                for state in picture.get("data-states", "").split(" ")]
    for job in jobs:
        job.result()
