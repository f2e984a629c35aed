"""assets/sounds/*.py -> audio/*.mp3, levelled alike.

A source calls `effect` with samples, or `music` with the bytes of a MIDI file.
"""

import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from bake import scripts
from bake.bundle import bundle, write_bundle
from bake.errors import SourceError
from bake.oven import run_program

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# Decibels below full scale. Effects are measured over their loudest moment, music over its whole length.
EFFECT_LEVEL = -15
MUSIC_LEVEL = -20
PEAK_LEVEL = -2  # leaves the encoder room to overshoot
MOMENT = RATE // 10


@dataclass(frozen=True)
class Effect:
    name: str
    samples: np.ndarray
    gain: float

    def identity(self):
        return self.samples.tobytes(), self.samples.shape, self.gain

    def render(self, source, _scratch):
        power = (self.samples ** 2).mean(axis=1)
        energy = np.cumsum(np.pad(power, (1, MOMENT)))
        loudest = (energy[MOMENT:] - energy[:-MOMENT]).max() / MOMENT
        return _level(self.samples, loudest, EFFECT_LEVEL + self.gain, source)


@dataclass(frozen=True)
class Music:
    name: str
    midi: bytes
    loop_seconds: float | None
    gain: float

    def identity(self):
        return self.midi, self.loop_seconds, self.gain

    def render(self, source, scratch):
        score, raw = scratch / "score.mid", scratch / "music.raw"
        score.write_bytes(self.midi)
        run_program(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE), "-T", "raw",
                     "-O", "float", "-F", str(raw), SOUND_FONT, str(score)], source)
        samples = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
        if self.loop_seconds:
            samples = fold_into_loop(samples, round(self.loop_seconds * RATE))
        return _level(samples, (samples ** 2).mean(), MUSIC_LEVEL + self.gain, source)


def effect(name, samples, gain=0):
    """audio/NAME.mp3 from samples at RATE, shaped (n,) or (n, 2), at any scale. `gain` is in decibels."""
    samples = np.asarray(samples, float)
    scripts.declare(Effect(name, samples.reshape(len(samples), -1), gain))


def music(name, midi, loop_seconds=None, gain=0):
    """audio/NAME.mp3 from a MIDI file's bytes. With `loop_seconds` it is exactly that long and loops seamlessly."""
    scripts.declare(Music(name, bytes(midi), loop_seconds, gain))


def fold_into_loop(samples, length):
    """What rings on past the end sounds over the beginning, as it would if the piece were played again."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def _level(samples, power, decibels, source):
    if not 0 < power < np.inf:
        raise SourceError(source, "the sound is silent or not a number")
    to_level = 10 ** (decibels / 20) / np.sqrt(power)
    to_peak = 10 ** (PEAK_LEVEL / 20) / np.abs(samples).max()
    return samples * min(to_level, to_peak)


def _encode(sound, source):
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        samples = sound.render(source, scratch)
        with wave.open(str(scratch / "sound.wav"), "wb") as wav:
            wav.setparams((samples.shape[1], 2, RATE, 0, "NONE", ""))
            wav.writeframes((samples * 32767).round().astype("<i2").tobytes())
        # Only into a real file can LAME write the header by which decoders skip its padding.
        run_program(["lame", "--quiet", "-V", "4", "--resample", "44.1", f"{scratch}/sound.wav", f"{scratch}/sound.mp3"],
                    source)
        return (scratch / "sound.mp3").read_bytes()


def _bake_source(oven, path, shared):
    def mp3(sound):
        return oven.cache.get(lambda: _encode(sound, f"{path} ({sound.name})"), *sound.identity())

    def make():
        sounds = scripts.run(scripts.Script(path))
        files = dict(zip((f"audio/{sound.name}.mp3" for sound in sounds), oven.map(mp3, sounds)))
        if len(files) < len(sounds):
            raise SourceError(path, "two sounds have the same name")
        return bundle(files)

    write_bundle(oven, oven.cache.get(make, path.read_bytes(), *shared))


def bake(oven):
    folder = oven.assets / "sounds"
    sources = scripts.find(folder)
    # Synthesis is slow, so a source runs only when it, or a helper or score beside it, has changed.
    shared = [path.read_bytes() for path in sorted(folder.rglob("*"))
              if path.is_file() and path not in sources and path.suffix != ".pyc"]
    for path in sources:
        _bake_source(oven, path, shared)
