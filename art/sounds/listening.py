"""Hears the spoken lines as two recognisers do, and measures their pitch, length, loudness and ends.

Run by art/listen inside the voice's venv (see tools.py), with folders of MP3s named as in lines.py:

    python listening.py FOLDER [FOLDER ...]

Each folder gets a table of its lines and a summary; the summaries of all folders close the report, side
by side. A word is right when the recogniser heard it where the sentence has it, after case, punctuation,
numbers and the splitting of compounds ("eye shadow", "eyeshadow") are set aside.

Each file is heard at the level it is shipped at. pocketsphinx hears quieter files better: at a quarter of
their amplitude, the lines of the Festival voice gain 6 % of the words and the neural voice's 14 %. Compare
folders by their figures at the same level, never against a figure measured some other way.
"""

import re
import statistics
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))
from lines import LINES  # noqa: E402  (run as a script, not as part of the package)

HEARING_RATE = 16000
PITCH_RATE = 44100
SPHINX_MODEL = Path("/usr/share/pocketsphinx/model/en-us")
NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
           "sixteen seventeen eighteen nineteen twenty").split()
END = 0.01  # the stretch at each end that is looked at for a click


@dataclass
class Heard:
    name: str
    whisper: str
    sphinx: str
    whisper_right: int
    sphinx_right: int
    words: int
    whisper_off: int  # words to change, drop or add to make what whisper heard into the sentence
    sphinx_off: int
    pitch: float  # median, in hertz
    seconds: float
    within: float
    loudness: float  # integrated, LUFS
    true_peak: float  # dBFS
    ends: tuple[float, float]  # the largest sample in the first and in the last END, dBFS


def main(folders):
    import torch
    torch.set_num_threads(4)
    from transformers import pipeline
    whisper = pipeline("automatic-speech-recognition", model="openai/whisper-base", device="cpu")
    summaries = []
    for folder in map(Path, folders):
        heard = [listen(folder / name, line, whisper) for name, line in LINES.items()]
        report(folder, heard)
        summaries.append((folder, summary(heard)))
    print("\nSummary")
    print(f"{'':34}" + "".join(f"{str(folder)[-24:]:>26}" for folder, _ in summaries))
    for row in summaries[0][1]:
        print(f"{row:34}" + "".join(f"{values[row]:>26}" for _, values in summaries))


def listen(path, line, whisper):
    speech = decoded(path, HEARING_RATE)
    whisper_text = whisper(speech, generate_kwargs={"language": "en", "task": "transcribe"})["text"].strip()
    sphinx_text = sphinx(speech)
    sentence = words(line.sentence)
    whisper_right, whisper_off = score(sentence, words(whisper_text))
    sphinx_right, sphinx_off = score(sentence, words(sphinx_text))
    full = decoded(path, PITCH_RATE)
    loudness, true_peak = ebu_r128(path)
    return Heard(path.name, whisper_text, sphinx_text, whisper_right, sphinx_right, len(sentence),
                 whisper_off, sphinx_off, median_pitch(full), len(full) / PITCH_RATE, line.within,
                 loudness, true_peak, ends(full))


def decoded(path, rate):
    raw = subprocess.run(["ffmpeg", "-loglevel", "error", "-i", path, "-ac", "1", "-ar", str(rate), "-f", "f32le",
                          "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.float32).astype(float)


def sphinx(speech):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        with wave.open(file.name, "wb") as wav:
            wav.setparams((1, 2, HEARING_RATE, len(speech), "NONE", ""))
            wav.writeframes(np.round(np.clip(speech, -1, 1) * 32767).astype(np.int16).tobytes())
        return subprocess.run(
            ["pocketsphinx_continuous", "-infile", file.name, "-logfn", "/dev/null",
             "-hmm", SPHINX_MODEL / "en-us", "-lm", SPHINX_MODEL / "en-us.lm.bin",
             "-dict", SPHINX_MODEL / "cmudict-en-us.dict"],
            capture_output=True, text=True, check=True).stdout.strip()


def words(text):
    text = re.sub(r"[^a-z0-9' ]", " ", text.lower().replace("-", ""))  # "eye-shadow" is one word
    spoken = [NUMBERS[int(word)] if word.isdigit() and int(word) < len(NUMBERS) else word.strip("'")
              for word in text.split()]
    return [word for word in spoken if word]


def score(sentence, heard):
    """The words of `sentence` heard in their place, and how many words are wrong, missing or extra."""
    said, got = joined(sentence, heard), [word for word, _ in joined(heard, sentence)]
    # An edit distance whose entries are (mistakes, -words right), so that ties go to more words right.
    best = [(j, 0) for j in range(len(got) + 1)]
    for word, count in said:
        above = best
        best = [(above[0][0] + 1, 0)]
        for j, heard_word in enumerate(got, 1):
            same = word == heard_word
            kept = (above[j - 1][0] + (not same), above[j - 1][1] - count * same)
            best.append(min(kept, (above[j][0] + 1, above[j][1]), (best[j - 1][0] + 1, best[j - 1][1])))
    mistakes, right = best[-1]
    return -right, mistakes


def joined(these, others):
    """`these` as (word, how many words it was), with two neighbours made one where `others` has them as one."""
    whole = set(others)
    result = []
    for word in these:
        if result and result[-1][0] + word in whole and result[-1][0] not in whole:
            result[-1] = (result[-1][0] + word, result[-1][1] + 1)
        else:
            result.append((word, 1))
    return result


def median_pitch(speech):
    import parselmouth
    pitch = parselmouth.Sound(speech, PITCH_RATE).to_pitch(pitch_floor=75, pitch_ceiling=600)
    voiced = pitch.selected_array["frequency"]
    return float(np.median(voiced[voiced > 0]))


def ebu_r128(path):
    report = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", "ebur128=peak=true",
                             "-f", "null", "-"], capture_output=True, text=True, check=True).stderr
    summary = report[report.rindex("Summary:"):]
    loudness = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return loudness, peak


def ends(speech):
    stretch = round(END * PITCH_RATE)
    peak = np.max(np.abs(speech))
    return tuple(20 * np.log10(max(np.max(np.abs(part)), 1e-9) / peak)
                 for part in (speech[:stretch], speech[-stretch:]))


def report(folder, heard):
    median_loudness = statistics.median(line.loudness for line in heard)
    print(f"\n{folder}")
    print(f"{'file':42} {'whisper':>7} {'sphinx':>6} {'Hz':>4} {'s':>4}/{'max':<4} {'LUFS':>6} {'dLU':>5} "
          f"{'peak':>5} {'ends rel. peak':>14}")
    for line in heard:
        print(f"{line.name[:42]:42} {line.whisper_right:>3}/{line.words:<3} {line.sphinx_right:>3}/{line.words:<2}"
              f" {line.pitch:4.0f} {line.seconds:4.2f}/{line.within:<4} {line.loudness:6.1f} "
              f"{line.loudness - median_loudness:+5.1f} {line.true_peak:5.1f}"
              f" {line.ends[0]:6.0f} {line.ends[1]:6.0f}"
              f"{'  TOO LONG' if line.seconds > line.within else ''}")
        sentence = LINES[line.name].sentence
        if line.whisper_off:
            print(f"    said {sentence!r}; whisper heard {line.whisper!r}")
        if line.sphinx_off:
            print(f"    said {sentence!r}; sphinx heard {line.sphinx!r}")


def summary(heard):
    total = sum(line.words for line in heard)
    median_loudness = statistics.median(line.loudness for line in heard)
    return {
        "lines": f"{len(heard)}",
        "whisper-base: words right": f"{sum(line.whisper_right for line in heard) / total:.1%}",
        "whisper-base: lines whole": f"{sum(not line.whisper_off for line in heard)}",
        "whisper-base: most words off": f"{max((line.whisper_off for line in heard), default=0)}",
        "pocketsphinx: words right": f"{sum(line.sphinx_right for line in heard) / total:.1%}",
        "pocketsphinx: lines whole": f"{sum(not line.sphinx_off for line in heard)}",
        "median pitch, Hz": f"{pooled_pitch(heard):.0f}",
        "lines longer than allowed": f"{sum(line.seconds > line.within for line in heard)}",
        "median loudness, LUFS": f"{median_loudness:.1f}",
        "widest from median, LU": f"{max(abs(line.loudness - median_loudness) for line in heard):.1f}",
        "highest true peak, dBFS": f"{max(line.true_peak for line in heard):.1f}",
        "loudest end, dB below peak": f"{-max(max(line.ends) for line in heard):.0f}",
    }


def pooled_pitch(heard):
    return statistics.median(line.pitch for line in heard)


if __name__ == "__main__":
    main(sys.argv[1:])
