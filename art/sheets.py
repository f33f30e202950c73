"""Renders the sheets of art/interface.

A sheet is an SVG file whose nested <svg> elements are pictures. Every picture can use the <defs> and
<style> of every sheet. Two things are ours:

- data-states="up over down" renders a picture once per state, with the state as the class of the root.
- <scatter href count box="x y width height" scale="least most" seed> strews copies of a shape.
"""
import io
import random
import subprocess
import xml.etree.ElementTree as xml
from pathlib import Path

from PIL import Image

FOLDER = Path(__file__).resolve().parent / "interface"
NAMESPACE = "http://www.w3.org/2000/svg"
SVG = f"{{{NAMESPACE}}}"
xml.register_namespace("", NAMESPACE)


def numbers(element, attribute):
    return [float(word) for word in element.get(attribute).split()]


def expand_scatter(scatter):
    chance = random.Random(int(scatter.get("seed")))
    left, top, width, height = numbers(scatter, "box")
    scatter.tag = SVG + "g"
    for _ in range(int(scatter.get("count"))):
        x, y = left + width * chance.random(), top + height * chance.random()
        scale = chance.uniform(*numbers(scatter, "scale"))
        xml.SubElement(scatter, SVG + "use", href=scatter.get("href"),
                       transform=f"translate({x:.1f} {y:.1f}) scale({scale:.2f})")


class Sheets:
    def __init__(self):
        self.shared = []
        self.pictures = {}
        for path in sorted(FOLDER.glob("*.svg")):
            sheet = xml.parse(path).getroot()
            for scatter in list(sheet.iter(SVG + "scatter")):
                expand_scatter(scatter)
            self.shared += sheet.findall(SVG + "style") + sheet.findall(SVG + "defs")
            self.pictures.update((picture.get("id"), picture) for picture in sheet.findall(SVG + "svg"))

    def render(self, name, state="", zoom=1):
        picture = self.pictures[name]
        _, _, width, height = picture.get("viewBox").split()
        root = xml.Element(SVG + "svg", {"viewBox": picture.get("viewBox"), "width": width, "height": height,
                                         "class": state, "color-interpolation-filters": "sRGB"})
        root.extend(self.shared + list(picture))
        png = subprocess.run(["rsvg-convert", f"--zoom={zoom}"], input=xml.tostring(root), check=True,
                             stdout=subprocess.PIPE).stdout
        return Image.open(io.BytesIO(png)).convert("RGBA")
