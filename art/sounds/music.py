"""The two tunes, in the notation of score.py.

One is in C and one in F; the chimes keep to the notes C D E G A, which belong to both.
"""

from . import master
from .midi import Instrument
from .score import Player, Section, Tune, perform


def skipping_song():
    """The title's tune: a swung question and its answer, a bridge for the flute, and the answer again."""
    marimba = Player(Instrument.MARIMBA, 0, pan=-0.1, sustain=1.5)
    bells = Player(Instrument.GLOCKENSPIEL, -8, pan=0.35, sustain=2)
    flute = Player(Instrument.FLUTE, -1, pan=0.1)
    clarinet = Player(Instrument.CLARINET, -9, pan=0.3)
    guitar = Player(Instrument.GUITAR, -6, pan=-0.45, lowest="G3", sustain=0.7, strum=0.011)
    plucks = Player(Instrument.PIZZICATO, -8, pan=0.45, lowest="F3")
    bass = Player(Instrument.BASS, -4, lowest="F2", sustain=0.8, reverb=10)
    shaker = Player(Instrument.DRUMS, -19, pan=0.3, reverb=30)
    drums = Player(Instrument.DRUMS, -12, pan=-0.15, reverb=30)

    opening = """
        G4 C5 E5 G5 -  E5 G5 -  | A5 -  E5 C5 -  -  .  .  | A4 C5 F5 A5 -  F5 A5 -
        G5 -  D5 B4 -  -  .  .  | G4 C5 E5 G5 -  E5 G5 -  | C6 -  B5 A5 -  E5 G5 -
    """
    question = opening + "F5 -  A5 F5 E5 -  C5 E5 | D5 -  -  -  .  .  .  ."
    answer = opening + "F5 E5 D5 A5 G5 -  B4 D5 | C5 -  -  -  .  .  .  ."
    echoes = """
        .  .  .  .  .  .  .  .  | .  .  .  .  .  E6 C6 -  | .  .  .  .  .  .  .  .
        .  .  .  .  .  D6 B5 -  | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  | .  .  .  .  G5 -  G6 -
    """
    harmony = """
        E4 -  -  -  G4 -  -  -  | A4 -  -  -  -  G4 E4 -  | F4 -  -  -  A4 -  -  -
        B4 -  -  -  -  A4 G4 F4 | E4 -  -  -  G4 -  -  -  | A4 -  -  -  C5 -  -  -
        A4 -  F4 -  D4 -  F4 -  | E4 -  -  -  .  .  .  .
    """
    bridge = """
        A5 -  -  -  G5 -  F5 -  | G5 -  D5 -  -  -  E5 F5 | G5 -  -  -  B5 -  G5 -
        E5 -  C5 -  -  -  D5 E5 | F5 -  -  E5 D5 -  A4 -  | C5 -  E5 -  G5 -  E5 -
        F#5 - D5 E5 F#5 - A5 -  | G5 -  .  G5 F5 E5 D5 B4
    """
    opening_chords = "C | Am | F | G | C | Am | "
    answer_chords = opening_chords + "Dm G7 | C"
    rhythm = {
        guitar: ". . x - . x x -",
        bass: "1 - . . 5 - . . | 1 - . . 1 - 5 -",
        shaker: "shaker . shaker shaker shaker . shaker shaker",
        drums: "kick . rim . kick . rim . | kick . rim . kick block clop .",
    }
    return Tune(tempo=126, beats=4, swing=0.62, sections=(
        Section(opening_chords + "F C | G", {**rhythm, marimba: question, bells: echoes}),
        Section(answer_chords, {**rhythm, marimba: answer, bells: echoes, clarinet: harmony}),
        Section("F | G | Em | Am | Dm | C | D7 | G7", {
            **rhythm, flute: bridge, plucks: "1 . 5 . 8 . 5 .", guitar: "x - - - x - - -",
            drums: "kick . . . . . rim .",
        }),
        Section(answer_chords, {
            **rhythm, marimba: answer, bells: answer, clarinet: harmony, plucks: ". . x . . . x .",
        }),
    ))


def bubble_waltz():
    """The tune under every activity: unhurried, with a breath after each phrase for the voice to fill."""
    celesta = Player(Instrument.CELESTA, 0, pan=0.1, sustain=1.3, reverb=80)
    vibraphone = Player(Instrument.VIBRAPHONE, -1, pan=0.1, sustain=1.1, reverb=80)
    flute = Player(Instrument.FLUTE, -0.5, pan=-0.1, reverb=80)
    clarinet = Player(Instrument.CLARINET, -9, pan=0.35)
    harp = Player(Instrument.HARP, -4, pan=-0.4, lowest="C3", sustain=2)
    plucks = Player(Instrument.PIZZICATO, -8, pan=0.4, lowest="A3")
    strings = Player(Instrument.STRINGS, -12, pan=0.2, lowest="G3", reverb=90)
    bass = Player(Instrument.BASS, -5, lowest="F2", reverb=10)
    shaker = Player(Instrument.DRUMS, -23, pan=-0.3)
    triangle = Player(Instrument.DRUMS, -21, pan=0.5)

    verse = """
        A4  -  C5 -  F5 -  | E5 -  -  D5 C5 -   | D5 -  F5  -  Bb4 - | C5 -  -  -  .  .
        Bb4 -  D5 -  G5 -  | E5 -  -  D5 C5 Bb4 | A4 -  C5  -  A4  - | G4 -  -  -  .  .
        A4  -  C5 -  F5 -  | A5 -  -  G5 F5 -   | D5 -  F5  -  Bb5 - | G5 -  -  -  .  .
        A5  -  F5 -  C5 -  | E5 -  -  D5 E5 G5  | F5 -  -   -  -   - | .  .  .  .  .  .
    """
    harmony = """
        F4  -  -  -  -  -  | A4 -  -  -  -  -   | F4 -  -   -  -   - | A4 -  G4 -  F4 -
        D4  -  -  -  -  -  | G4 -  -  -  -  -   | F4 -  -   -  -   - | E4 -  D4 -  E4 -
        F4  -  -  -  -  -  | Eb4 - -  -  -  -   | D4 -  -   -  -   - | Bb4 - A4 -  G4 -
        A4  -  -  -  -  -  | Bb4 - -  -  -  -   | A4 -  G4  -  A4  - | F4 -  -  -  .  .
    """
    middle = """
        F5  E5 D5  - A4 -  | C5 -  -  -  .  .   | D5 C5 Bb4 -  F4  - | A4 -  -  -  .  .
        G4  A4 Bb4 - D5 -  | F5 -  E5 -  D5 -   | B4 -  D5  -  F5  - | E5 -  -  -  .  .
        F5  E5 D5  - A5 -  | E5 -  -  -  .  .   | D5 C5 Bb4 -  F5  - | C5 -  -  -  .  .
        Bb4 C5 D5  - G5 -  | F5 -  D5 -  B4 -   | C5 -  -   -  -   - | .  .  G4 -  Bb4 -
    """
    verse_chords = "F | Am | Bb | F | Gm | C7 | F | C | F | F7 | Bb | Gm | F | C7 | F | F"
    middle_chords = "Dm | Am | Bb | F | Gm | Dm | G7 | C | Dm | Am | Bb | F | Gm | G7 | C | C7"
    ripple = "1 5 8 10 8 5 | 1 5 8 - 10 -"
    rhythm = {bass: "1 - - - . .", shaker: ". . shaker . shaker ."}
    return Tune(tempo=108, beats=3, swing=0.5, sections=(
        Section(verse_chords, {**rhythm, celesta: verse, harp: ripple}),
        Section(middle_chords, {
            **rhythm, flute: middle, plucks: ". . x . x .", triangle: ". . . . . . | . . . . triangle -",
        }),
        Section(verse_chords, {
            **rhythm, vibraphone: verse, clarinet: harmony, harp: ripple, strings: "x - - - - -",
        }),
    ))


def _recipe(compose, level):
    return lambda path: master.write(perform(compose()), level, path)


RECIPES = {
    "main screen  music.mp3": _recipe(skipping_song, master.TITLE_MUSIC),
    "LEVEL  SCREEN.mp3": _recipe(bubble_waltz, master.LEVEL_MUSIC),
}
