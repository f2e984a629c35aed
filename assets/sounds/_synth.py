"""A small synthesiser. A sound is a NumPy array of samples; a curve is a number, or a list of values spread over time."""

import numpy as np

from bake.sounds import RATE

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(note):
    """The MIDI key of a note such as C4, F#5 or Bb3."""
    return STEPS[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((key_number(note) - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(values, seconds):
    values = np.atleast_1d(values).astype(float)
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def swell(samples, attack=0.002, release=0.01):
    """Ramps both ends, so that nothing clicks."""
    t = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, np.minimum(t / attack, (t[-1] - t) / release))


def struck(samples):
    """Dies away over its own length."""
    return swell(samples * np.exp(-5 * np.linspace(0, 1, len(samples))))


def phase(pitch, seconds, vibrato=0, rate=7):
    """`pitch` is a curve in hertz; `vibrato` is in semitones."""
    wobble = 2 ** (vibrato / 12 * np.sin(2 * np.pi * rate * times(seconds)))
    return 2 * np.pi * np.cumsum(np.exp(curve(np.log(pitch), seconds)) * wobble) / RATE


def tone(pitch, seconds, harmonics=(1,), **wobble):
    turn = phase(pitch, seconds, **wobble)
    return sum(level * np.sin(turn * number) for number, level in enumerate(harmonics, 1))


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies."""
    white = np.random.default_rng(seed).standard_normal(len(times(seconds)))
    frequency = np.maximum(np.fft.rfftfreq(len(white), 1 / RATE), 1)
    band = np.fft.irfft(np.fft.rfft(white) / (1 + (low / frequency) ** 4 + (frequency / high) ** 4), len(white))
    return band / np.abs(band).max()


def whoosh(pitch, seconds, seed=0):
    """A band of noise that follows a pitch curve."""
    return swell(noise(seconds, 20, 350, seed) * tone(pitch, seconds), seconds * 0.6, seconds * 0.4)


def mix(*layers):
    """Layers are sounds, or (start in seconds, sound)."""
    placed = [(round(layer[0] * RATE), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def echo(sound, delay=0.09, level=0.3):
    return mix(sound, (delay, sound * level), (2 * delay, sound * level ** 2))


def partials(pitch, seconds, modes):
    """A struck object: `modes` are (ratio to the pitch, level, share of the length that it rings for)."""
    return mix(*(level * struck(tone(pitch * ratio, seconds * ring)) for ratio, level, ring in modes
                 if pitch * ratio < RATE * 0.4))


def marimba(pitch, seconds=0.25):
    return partials(pitch, seconds, [(1, 1, 1), (4, 0.3, 0.3), (9.9, 0.06, 0.1)])


def bell(pitch, seconds=0.6):
    return partials(pitch, seconds, [(1, 1, 1), (2, 0.35, 0.7), (2.76, 0.22, 0.45), (5.4, 0.08, 0.25)])


def blip(pitch, seconds=0.14):
    return struck(tone(pitch, seconds, (1, 0, 0.28, 0, 0.12)))


def horn(pitch, seconds=0.16, **wobble):
    return swell(tone(pitch, seconds, (1, 0.65, 0.45, 0.28, 0.16, 0.08), **wobble), 0.02, seconds * 0.45)


def thump(pitch, seconds):
    return struck(tone([pitch * 2.2, pitch, pitch * 0.75, pitch * 0.6], seconds, (1, 0.3)))


def run(instrument, notes, gap, *length):
    """Notes one after the other; with a gap of 0, a chord."""
    return mix(*((i * gap, instrument(hertz(note), *length)) for i, note in enumerate(notes.split())))


def scatter(grain, count, seconds, low, high, seed):
    """Grains of random pitch, ever sparser and softer."""
    pitches = np.random.default_rng(seed).uniform(low, high, count)
    return mix(*((seconds * (i / count) ** 1.4, grain(pitch) * (1 - 0.7 * i / count)) for i, pitch in enumerate(pitches)))


def sparkle(seconds, seed):
    return 0.3 * scatter(lambda pitch: bell(pitch, 0.15), round(seconds * 22), seconds, 2500, 5200, seed)
