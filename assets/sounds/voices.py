"""The roles' wordless chirps: one voice for each role, one tune for each thing it has to say."""

from dataclasses import dataclass

from bake.sounds import effect
from sounds._synth import *


@dataclass(frozen=True)
class Voice:
    pitch: float
    mouth: float = 1  # scales the formants: small creatures have high ones
    pace: float = 1
    range: float = 1  # scales the tune's intervals
    vibrato: float = 0.15
    rasp: float = 0
    shimmer: float = 0


VOICES = {
    "xuesheng": Voice(370, mouth=1.25),
    "dashu": Voice(125, mouth=0.85, pace=0.75, range=0.7, rasp=0.5),
    "laladui": Voice(520, mouth=1.35, pace=1.3, range=1.25),
    "fuwa": Voice(660, mouth=1.55, pace=1.1, range=0.8, vibrato=0.5),
    "jiandao": Voice(270, mouth=1.15, pace=1.45, range=1.4, rasp=0.2),
    "mojing": Voice(165, mouth=0.95, pace=0.7, range=0.5, vibrato=0),
    "chaoren": Voice(205, pace=0.85, range=1.1, vibrato=0.7, shimmer=0.2),
    "porter": Voice(310, mouth=0.9, pace=1.05, range=0.9, rasp=0.35),
    "shine": Voice(590, mouth=1.2, pace=0.85, vibrato=0.35, shimmer=0.45),
}

FORMANTS = {"a": (800, 1250), "e": (480, 1950), "i": (310, 2350), "o": (480, 850), "u": (330, 700)}

# A syllable is its vowels, its length in seconds, and its pitch curve in semitones.
TUNES = {
    "zhanshi1": [("e", 0.12, [2, 4]), ("ou", 0.26, [7, 5, 2])],
    "zhanshi2": [("a", 0.1, [0]), ("a", 0.1, [4]), ("ia", 0.26, [5, 9, 7])],
    "zhanshi3": [("u", 0.14, [3, 0]), ("ui", 0.28, [0, 3, 10])],
    "lianji1": [("ie", 0.2, [0, 5, 4])],
    "lianji2": [("ua", 0.16, [0, 7]), ("ou", 0.14, [7, 3])],
    "lianji3": [("ia", 0.13, [2, 5]), ("u", 0.3, [9, 12, 9])],
    "lianji4": [("i", 0.08, [5]), ("i", 0.08, [7]), ("i", 0.08, [9]), ("uia", 0.4, [9, 14, 14, 12])],
    "fuhuo": [("u", 0.14, [-3, -1]), ("a", 0.12, [4]), ("ei", 0.32, [7, 12, 11])],
    "shibai": [("o", 0.2, [5, 3]), ("aou", 0.55, [2, 0, -3, -7])],
}


def syllable(voice, vowels, seconds, semitones):
    seconds /= voice.pace
    pitch = voice.pitch * 2 ** (np.array(semitones) * voice.range / 12)
    turn, hertz_now = phase(pitch, seconds, voice.vibrato), curve(pitch, seconds)
    formants = [curve([FORMANTS[vowel][i] * voice.mouth for vowel in vowels], seconds) for i in (0, 1)]

    def level(number):
        resonance = sum(1 / (1 + ((number * hertz_now - formant) / 170) ** 2) for formant in formants)
        return resonance / number ** 0.6 + 0.15 / number ** 2

    sound = sum(level(number) * np.sin(number * turn) for number in range(1, int(5000 / pitch.max()) + 1))
    return swell(sound * (1 + voice.rasp * np.sin(turn / 4)), 0.018, seconds * 0.35)


def say(voice, tune):
    breath = np.zeros(len(times(0.02)))
    line = np.concatenate([part for sound in tune for part in (syllable(voice, *sound), breath)])
    return echo(line, 0.08, voice.shimmer) if voice.shimmer else line


for role, role_voice in VOICES.items():
    for occasion, role_tune in TUNES.items():
        effect(f"{role}_{occasion}", say(role_voice, role_tune), gain=-2)
