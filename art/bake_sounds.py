"""Bakes the effects of data/Sound and the looping pieces of data/Music."""
from typing import NamedTuple

from synth import bell, breath, harp, in_room, mix, music_box, pad, run, save, wood

EFFECT_ROOM = 0.45
MUSIC_ROOM = 0.8
MUSIC_PEAK = -12


def effects():
    """Rows of name, seconds, peak in decibels, events."""
    return (
        ("over", 0.2, -26, run(wood, "A5", 0) + run(music_box, "A6", 0, level=0.1)),
        ("press", 0.35, -15, run(wood, "D4 A4", 0.045) + run(harp, "D5", 0, 0.045, 0.2)),
        ("letter", 0.3, -26, run(music_box, "D6", 0)),
        ("hint", 2.2, -14, run(music_box, "D5 E5 A5 B5 D6 E6 A6 E6 B6", 0.07) + [(0, 0.4 * breath(1.2, 6000))]),
        ("found", 1.4, -13, run(music_box, "A5 D6 F#6", 0.085) + run(harp, "D4", 0, level=0.6)),
        ("reach_panel", 0.8, -18, [(0, 0.5 * breath(0.14, 3000))] + run(harp, "A4 D5", 0.05, 0.04)),
        ("tool_pick_up", 0.8, -15, run(wood, "G4", 0) + run(harp, "G4 D5 G5", 0.06, level=0.6)),
        ("tool_apply", 1.8, -13, run(wood, "A3 D4", 0.09) + [(0.1, breath(0.8, 700))] + run(bell, "D5", 0, 0.3, 0.4)),
        ("wrong", 0.6, -18, run(wood, "F3 D3", 0.14) + run(harp, "F3 D3", 0.14, level=0.4)),
        ("ring_turn", 0.6, -17, run(wood, "E5 D5 E5 D5 E5", 0.05, level=0.4) + run(wood, "A3", 0, 0.28)
         + [(0, 0.25 * breath(0.3, 1500))]),
        ("success", 3.6, -11, run(harp, "D3 A3 D4 F#4 A4 D5", 0.08) + run(music_box, "F#5 A5 D6 . E6 F#6", 0.13, 0.45)
         + run(bell, "D5", 0, 1.1, 0.6) + [(0.2, 0.7 * pad("D4 F#4 A4", 3))]),
    )


class Piece(NamedTuple):
    name: str
    beat: float  # seconds
    chords: str  # one a bar
    tune: str  # six half beats a bar
    figure: str  # which notes of the chord the harp plays, by half beats
    bells: bool = False


CHORDS = {"D": "D3 A3 F#4", "Em": "E3 B3 G4", "F#m": "F#3 C#4 A4", "G": "G2 D3 B3", "A": "A2 E3 C#4", "Bm": "B2 F#3 D4"}

PIECES = (
    Piece("menu", 0.8, "Bm G D A Bm Em G A D F#m G D Em Bm G A",
          "F#5 . B5 . . C#6 | D6 . . . B5 . | A5 . F#5 . . A5 | E5 . . . . . |"
          "F#5 . B5 . . D6 | E6 . . D6 B5 . | D6 . B5 . G5 . | A5 . . . . . |"
          "A5 . D6 . . E6 | F#6 . . . C#6 . | D6 . E6 D6 B5 . | A5 . . . F#5 . |"
          "G5 . B5 . E6 . | D6 . . C#6 B5 . | G5 . . A5 B5 . | C#6 . . . . .", "0.1.2."),
    Piece("level", 0.9, "Em G D A Em G Bm Bm G D Em Bm G Em A A",
          "B5 . . . . . | . . D6 . A5 . | F#5 . . . . . | . . . . E5 . |"
          "G5 . . . B5 . | . . A5 . G5 . | F#5 . . . . . | . . . . . . |"
          "D6 . . . B5 . | . . A5 . . . | G5 . . F#5 E5 . | F#5 . . . . . |"
          ". . B5 . D6 . | E6 . . . B5 . | C#6 . . . A5 . | . . . . . .", "0.12.."),
    Piece("ending", 0.66, "D G D A Bm G A D G A F#m Bm Em G A D",
          "A5 . D6 . . E6 | G6 . . F#6 D6 . | F#6 . D6 . A5 . | E6 . . . . . |"
          "F#5 . B5 . . D6 | E6 . . D6 B5 . | A5 . C#6 . E6 . | D6 . . . . . |"
          "B5 . D6 . G6 . | E6 . . F#6 E6 . | C#6 . A5 . C#6 . | D6 . . . B5 . |"
          "G5 . B5 . E6 . | D6 . . B5 G5 . | A5 . E6 . C#6 . | D6 . . . . .", "012121", bells=True),
)


def play(piece):
    bar, step = 3 * piece.beat, piece.beat / 2
    chords = [CHORDS[name] for name in piece.chords.split()]
    events = run(music_box, piece.tune.replace("|", " "), step, level=0.55)
    for index, chord in enumerate(chords):
        notes = chord.split()
        figure = " ".join(place if place == "." else notes[int(place)] for place in piece.figure)
        events += run(harp, figure, step, index * bar, 0.4)
        events.append(((index - 0.25) * bar, 0.3 * pad(chord, 1.6 * bar)))
        if piece.bells and index % 2 == 0:
            events += run(bell, notes[2], 0, index * bar, 0.25)
    return in_room(mix(len(chords) * bar, events, loop=True), MUSIC_ROOM, loop=True)


def bake():
    for name, seconds, peak, events in effects():
        save(f"Sound/{name}.ogg", in_room(mix(seconds, events), EFFECT_ROOM), peak)
    for piece in PIECES:
        save(f"Music/{piece.name}.ogg", play(piece), MUSIC_PEAK)
