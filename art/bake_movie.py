"""Bakes the opening movie and its soundtrack: the camera nears the tower as the Great Lantern gutters out."""
import subprocess

import numpy as np
from PIL import Image, ImageEnhance

import synth
from output import FFMPEG_REPEATABLE, data_file
from sheets import Sheets

SECONDS = 8
FRAME_RATE = 25
SIZE = (1024, 768)
ZOOM = 1.6
QUALITY = 4
FIRST_VIEW = np.array((0, 0, 1024, 768))
LAST_VIEW = np.array((200, 10, 1000, 610))
FLAKES = 70
GUST_AT = 2.6
DARK_AT = 5.4

# Pairs of seconds and level.
LANTERN = ((0, 1), (GUST_AT, 1), (3.1, 0.6), (3.35, 0.92), (3.8, 0.35), (4.1, 0.7),
           (4.6, 0.15), (4.9, 0.4), (DARK_AT, 0))
EXPOSURE = ((0, 0), (0.7, 1), (SECONDS - 0.9, 1), (SECONDS - 0.1, 0))


def level(keys, time):
    return float(np.interp(time, *zip(*keys)))


def eased(fraction):
    fraction = np.clip(fraction, 0, 1)
    return fraction * fraction * (3 - 2 * fraction)


def draw_snow(frame, flake, time):
    blown = 20 * time + 420 * eased((time - GUST_AT + 0.5) / (DARK_AT - GUST_AT + 1))
    for x, y, nearness in np.random.RandomState(1).rand(FLAKES, 3):
        pace = 0.5 + nearness
        sprite = flake.resize((round(5 + 8 * nearness),) * 2)
        place = (x * SIZE[0] + blown * pace) % SIZE[0], (y * SIZE[1] + 45 * time * pace) % SIZE[1]
        frame.paste(sprite, tuple(map(round, place)), sprite)


def frames():
    sheets = Sheets()
    dark, lit = (sheets.render(name, zoom=ZOOM).convert("RGB") for name in ("village-dark", "village-lit"))
    flake = sheets.render("ParticleSystem.flake.png")
    for time in np.arange(SECONDS * FRAME_RATE) / FRAME_RATE:
        view = ZOOM * (FIRST_VIEW + (LAST_VIEW - FIRST_VIEW) * eased(time / SECONDS))
        frame = Image.blend(dark, lit, level(LANTERN, time)).resize(SIZE, Image.Resampling.BICUBIC, tuple(view))
        draw_snow(frame, flake, time)
        yield ImageEnhance.Brightness(frame).enhance(level(EXPOSURE, time)).tobytes()


def soundtrack():
    events = synth.run(synth.music_box, "A5 D6 . E6 F#6 . D6 . . C#6 . . . B5", 0.36, 0.3, 0.5)
    events += synth.run(synth.bell, "B3", 0, DARK_AT, 0.7)
    events += [(0, 0.5 * synth.pad("D3 A3 F#4", 4)), (4, 0.45 * synth.pad("B2 F#3 D4", 4)),
               (0, 0.2 * synth.breath(SECONDS, 300)), (GUST_AT - 0.7, 0.9 * synth.breath(3.6, 600)),
               (DARK_AT - 0.3, 0.7 * synth.breath(0.35, 250))]
    return synth.in_room(synth.mix(SECONDS, events), wet=0.7)


def bake():
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*SIZE),
                    "-r", str(FRAME_RATE), "-i", "-", "-c:v", "libtheora", "-pix_fmt", "yuv420p", "-q:v", str(QUALITY),
                    "-g", "50", *FFMPEG_REPEATABLE, data_file("Movies/intro.ogv")],
                   input=b"".join(frames()), check=True)
    synth.save("Movies/intro.ogg", soundtrack(), -11)
