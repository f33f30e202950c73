"""Where baked files go."""
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"

# Without these, ffmpeg gives every Ogg stream a random serial number.
FFMPEG_REPEATABLE = ["-fflags", "+bitexact", "-flags", "+bitexact"]


def data_file(name):
    """The path of a file under data/, with its folder made."""
    path = DATA / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
