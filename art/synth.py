"""A few instruments and a room. Sounds are arrays of samples: mono until `in_room` makes them stereo."""
import subprocess

import numpy as np

from output import FFMPEG_REPEATABLE, data_file

RATE = 44100
SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))


def pitch(note):
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def fades(seconds, rise, fall):
    t = times(seconds)
    return np.sin(np.pi / 2 * np.clip(np.minimum(t / rise, (seconds - t) / fall), 0, 1)) ** 2


def struck(note, seconds, partials):
    """Partials are (multiple of the pitch, level, seconds to decay)."""
    t = times(seconds)
    tone = sum(level * np.sin(2 * np.pi * pitch(note) * multiple * t) * np.exp(-t / decay)
               for multiple, level, decay in partials if pitch(note) * multiple < RATE / 2)
    return tone * fades(seconds, 0.003, seconds / 3)


def music_box(note, seconds=3):
    return struck(note, seconds, ((1, 1, 0.7), (1.002, 0.3, 1), (2, 0.14, 0.35), (6.27, 0.07, 0.06)))


def harp(note, seconds=3):
    return struck(note, seconds, [(n, n ** -2.0, 1.1 / n) for n in range(1, 7)])


def bell(note, seconds=4):
    return struck(note, seconds, ((0.5, 0.4, 1.8), (1, 1, 1.3), (1.004, 0.4, 1.3), (2, 0.35, 0.8), (3.01, 0.15, 0.4),
                                  (4.2, 0.07, 0.2)))


def wood(note):
    return struck(note, 0.2, ((1, 1, 0.03), (2.4, 0.45, 0.014), (4.1, 0.2, 0.007)))


def pad(chord, seconds):
    t = times(seconds)
    voices = [np.sin(2 * np.pi * pitch(note) * detune * n * t + index) * level / n ** 2.2
              for index, note in enumerate(chord.split())
              for detune, level in ((1, 1), (0.997, 0.35), (1.004, 0.35)) for n in (1, 2, 3)]
    return sum(voices) / len(chord.split()) * fades(seconds, seconds * 0.35, seconds * 0.45)


def noise(seconds, centre, seed=0):
    """Noise in a band of about two octaves."""
    count = len(times(seconds))
    octaves = np.log2((np.fft.rfftfreq(count, 1 / RATE) + 1) / centre)
    band = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).randn(count)) * np.exp(-octaves ** 2), count)
    return band / np.abs(band).max()


def breath(seconds, centre):
    return noise(seconds, centre) * fades(seconds, seconds * 0.4, seconds * 0.6)


def run(instrument, notes, step, start=0, level=1):
    """Events for notes played `step` seconds apart; "." is a rest."""
    return [(start + index * step, level * instrument(note)) for index, note in enumerate(notes.split()) if note != "."]


def mix(seconds, events, loop=False):
    """Adds up (start, sound) events. In a loop, what sounds past the end comes round to the beginning."""
    track = np.zeros(len(times(seconds)))
    for start, sound in events:
        places = round(start * RATE) + np.arange(len(sound))
        inside = loop | (places < len(track))
        track[places[inside] % len(track)] += sound[inside]
    return track


def in_room(track, wet, loop=False):
    t = times(2.5)
    length = len(track) + (0 if loop else len(t))
    channels = []
    for seed in (1, 2):
        echo = (noise(2.5, 500, seed) + noise(2.5, 2200, seed) * np.exp(-t * 2)) * np.exp(-t * 2.6)
        echo /= np.sqrt(np.sum(echo ** 2) * 12)
        reverberation = np.fft.irfft(np.fft.rfft(track, length) * np.fft.rfft(echo, length), length)
        channels.append(track + wet * reverberation[:len(track)])
    stereo = np.stack(channels, axis=1)
    seconds = len(track) / RATE
    return stereo if loop else stereo * fades(seconds, 0.001, seconds / 3)[:, None]


def save(name, stereo, peak_decibels):
    samples = stereo * 10 ** (peak_decibels / 20) / np.abs(stereo).max()
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i", "-",
                    "-c:a", "libvorbis", "-q:a", "2", *FFMPEG_REPEATABLE, data_file(name)],
                   input=samples.astype("<f4").tobytes(), check=True)
