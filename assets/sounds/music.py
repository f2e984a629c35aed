"""The music. `_score.py` explains the notation."""

from sounds._score import *

# Home: a stroll through the toy town.
piece(
    "bgm_menu", 108, "C Am F G  C Am Dm G  F G Em Am  F G C C",
    Tune(OCARINA, """
        E5 - G5 - C6 - G5 E5 | A5 - - G5 E5 - . . | F5 - A5 - C6 - A5 F5 | G5 - - E5 D5 - . . |
        E5 - G5 - C6 - D6 E6 | C6 - - B5 A5 - . E5 | F5 - A5 - D6 - C6 A5 | B5 - G5 - - - . . |
        A5 A5 . A5 C6 - A5 - | B5 B5 . B5 D6 - B5 - | G5 - B5 - E6 - D6 B5 | C6 - A5 - E5 - . . |
        F5 G5 A5 - C6 - A5 - | G5 A5 B5 - D6 - B5 - | C6 - G5 - E5 - G5 - | C6 - - - . . . . |""", level=78),
    Backing(UPRIGHT_BASS, "1 - . . 5 - . 5", 2, level=92),
    Backing(NYLON_GUITAR, ". . x x . x x .", 4, level=62),
    Backing(GLOCKENSPIEL, "8 . . . . . 5 .", 5, level=40),
    Drum(KICK, "x . . . x . . ."), Drum(RIM, ". . x . . . x ."), Drum(SHAKER, "x x x x x x x x", level=42),
    swing=0.25)

# The first layers: unhurried, so that there is time to aim.
piece(
    "bgm_gameplay1", 100, "F Dm Bb C  F Am Bb C  Dm Am Bb F  Gm C F C  Bb C Am Dm  Gm C F F",
    Tune(MARIMBA, """
        A4 . C5 F5 . C5 A4 . | D5 . F5 A5 - - . . | Bb4 . D5 F5 . D5 Bb4 . | C5 . E5 G5 - - . . |
        A5 . G5 F5 . C5 F5 . | E5 . C5 A4 - - . C5 | D5 . F5 Bb5 . A5 G5 F5 | G5 - - E5 C5 - . . |
        F5 . A5 D6 . A5 F5 . | E5 . A5 C6 - - . . | D5 . F5 Bb5 . F5 D5 . | C5 . F5 A5 - - . . |
        Bb5 . A5 G5 . D5 G5 . | E5 . G5 C6 . Bb5 G5 E5 | F5 - - A5 F5 - C5 - | E5 - G5 - . . . . |
        D5 - - - F5 - D5 - | E5 - - - G5 - E5 - | C5 - E5 - A5 - G5 - | F5 - - - D5 - . . |
        G4 Bb4 D5 G5 . F5 D5 . | E5 . D5 C5 . G4 C5 E5 | F5 - - - C5 - A4 - | F4 - - - . . . . |""", level=104),
    Backing(FINGER_BASS, "1 - . 1 5 - . .", 2, level=76),
    Backing(ELECTRIC_PIANO, "x - - x - - . .", 4, level=50),
    Backing(PIZZICATO, ". . 5 . . . 8 5", 4, level=50),
    Drum(KICK, "x . . x x . . .", level=54), Drum(RIM, ". . x . . . x .", level=50), Drum(HAT, ". x . x . x . x", level=38))

# Deeper down: an island beat.
piece(
    "bgm_gameplay2", 120, "G Em C D  G Bm C D  Em C G D  Em C Am D  C D G G",
    Tune(STEEL_DRUM, """
        B4 . D5 G5 . G5 D5 . | E5 . G5 B5 . G5 E5 . | E5 E5 . G5 . E5 C5 . | D5 . F#5 A5 - - . . |
        B5 . A5 G5 . D5 G5 . | F#5 . D5 B4 . D5 F#5 . | G5 G5 . E5 . C5 E5 G5 | F#5 - A5 - D5 - . . |
        B5 - - G5 - - E5 - | C6 - - G5 - - E5 - | D5 G5 B5 D6 . B5 G5 . | A5 - - F#5 - - . . |
        B5 - - G5 - - E5 - | C6 - - B5 - - G5 - | A5 . E5 C5 . E5 A5 . | F#5 G5 A5 - D6 - . . |
        E5 . G5 C6 . G5 E5 . | F#5 . A5 D6 . A5 F#5 . | G5 - - D5 - - B4 - | G5 - - - . . . . |""", level=88),
    Backing(FINGER_BASS, "1 - - 3 - - 5 -", 2, level=84),
    Backing(MUTED_GUITAR, ". x . x . x x .", 4, level=64),
    Backing(VIBRAPHONE, "x - - - - - - -", 4, level=46),
    Drum(KICK, "x . . . x . . .", level=68), Drum(CLAP, ". . . x . . x .", level=48), Drum(SHAKER, "x x x x x x x x", level=48))

# The deepest layers, and the demon's raid.
piece(
    "bgm_gameplay3", 138, "Am Am F G  Am Am F E  Dm Am Dm E  F G Am Am  F G E E",
    Tune(BRASS, """
        A4 - - E5 - - A4 B4 | C5 - B4 - A4 - E4 - | F4 - - C5 - - A4 C5 | D5 - C5 - B4 - G4 - |
        A4 - - E5 - - A5 G5 | E5 - D5 - C5 - E5 - | F5 - - E5 - - C5 A4 | B4 - - - G#4 - . . |
        D5 . D5 F5 - A5 F5 D5 | C5 . C5 E5 - A5 E5 C5 | D5 E5 F5 - A5 - F5 - | E5 - - - B4 - . . |
        A4 - C5 - F5 - - E5 | D5 - B4 - G5 - - F5 | E5 - - C5 - - A4 - | A5 - - - - - . . |
        A5 . A5 . F5 - C5 - | G5 . G5 . D5 - B4 - | G#4 - B4 - E5 - G#5 - | B5 - - - . . . . |""", level=76),
    Backing(SYNTH_BASS, "1 1 8 1 1 8 1 5", 2, level=70),
    Backing(STRINGS, "x - - - - - - -", 4, level=54),
    Backing(XYLOPHONE, "1 5 8 5 3 5 8 5", 5, level=44),
    Drum(KICK, "x . . x x . . .", level=78), Drum(SNARE, ". . x . . . x .", level=62), Drum(HAT, "x x x x x x x x", level=46))

# The lucky wheel and rush time: a fairground.
piece(
    "bgm_lucky", 152, "C C G G  G G C C  C C F F  C G C C  F C G C",
    Tune(XYLOPHONE, """
        G5 F#5 G5 . E5 . C5 . | G5 F#5 G5 . C6 . G5 . | F5 E5 F5 . D5 . B4 . | F5 E5 F5 . B5 - . . |
        D5 E5 F5 G5 A5 . G5 . | B5 A5 G5 F5 D5 . F5 . | E5 . G5 . C6 . G5 . | E5 D#5 E5 . C5 - . . |
        G5 F#5 G5 . E5 . C5 . | G5 A5 Bb5 . C6 . Bb5 . | A5 G#5 A5 . F5 . C5 . | A5 G#5 A5 . C6 - . . |
        E6 . C6 . G5 . E5 . | D6 . B5 . G5 . F5 . | E5 G5 C6 G5 E5 G5 C6 E6 | C6 . G5 . C6 - . . |
        A5 A5 C6 . A5 A5 F5 . | G5 G5 C6 . G5 G5 E5 . | D5 E5 F5 G5 A5 B5 C6 D6 | C6 . C6 . C6 - . . |""", level=100),
    Backing(TUBA, "1 . . . 5 . . .", 2, level=88),
    Backing(ACCORDION, ". . x . . . x .", 4, level=66),
    Drum(KICK, "x . . . x . . ."), Drum(SNARE, ". . x . . . x x", level=48), Drum(TAMBOURINE, ". . x . . . x .", level=46))

# Choosing where to start: a held breath.
piece(
    "bgm_choose_level", 92, "D Bm G A  D F#m G A  Bm G Em A",
    Tune(FLUTE, """
        F#5 - - - A5 - D6 - | B5 - - - F#5 - . . | G5 - B5 - D6 - B5 - | C#6 - - - A5 - . . |
        D6 - - C#6 D6 - A5 - | C#6 - - - A5 - F#5 - | G5 - A5 - B5 - D6 - | E6 - - - - - . . |
        D6 - B5 - F#5 - B5 - | D6 - B5 - G5 - . . | E5 - G5 - B5 - G5 - | A5 - - - E5 - . . |""", level=70),
    Backing(UPRIGHT_BASS, "1 - - - - - 5 -", 2, level=80),
    Backing(HARP, "1 5 8 5 3 5 8 5", 4, level=66),
    Backing(STRINGS, "x - - - - - - -", 3, level=42),
    Drum(WOOD_BLOCK, ". . x . . . x .", level=34))

# The result: played once.
piece(
    "dyy_jiesuan", 132, "C F G C",
    Tune(TRUMPET, "G4 C5 E5 G5 - E5 G5 - | A5 - F5 - C5 F5 A5 - | B5 - G5 - D5 G5 A5 B5 | C6 - - - - - . . |", level=84),
    Backing(TUBA, "1 - . . 1 - . .", 2, level=84),
    Backing(STRINGS, "x - - - x - - .", 4),
    Backing(GLOCKENSPIEL, "1 3 5 8 . . . .", 5, level=56),
    Drum(SNARE, "x . x x x . . .", level=52),
    loops=False)
