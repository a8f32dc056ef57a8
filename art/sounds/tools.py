"""The Python packages from PyPI that only the voice needs, in a venv of their own under art/.cache.

Debian has no neural speech synthesiser, so the voice, and the script that listens to it, bring theirs from
PyPI. The venv is made the first time the voice is remade, never for the rest of the pipeline, and never for
the game or its tests. Versions are pinned, so that the same sentence gives the same sound on the next machine.
"""

import fcntl
import multiprocessing
import os
import subprocess
import sys
from pathlib import Path

CACHE = Path(__file__).resolve().parent.parent / ".cache"
VENV = CACHE / "voice"
PYTHON = VENV / "bin" / "python"
LOG = CACHE / "voice.log"

# pyworld still imports pkg_resources, which later releases of setuptools no longer have.
SPEAKING = ("numpy==2.4.6", "onnxruntime==1.32.0", "piper-tts==1.8.0", "pyworld==0.3.5", "setuptools==80.9.0")
LISTENING = (*SPEAKING, "torch==2.13.0", "transformers==5.27.1", "praat-parselmouth==0.4.7")


def ready(requirements, fetch, complaint):
    """Makes the venv hold `requirements` and calls `fetch` to bring anything else; tells whether both worked.

    The recipes of a run start at once: one of them does the work while the others wait, and only the first
    to find that it cannot be done prints `complaint`. The next run tries again.
    """
    CACHE.mkdir(exist_ok=True)
    with open(CACHE / "voice.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        failed = CACHE / "voice.failed"
        if failed.exists() and failed.read_text() == _this_run():
            return False
        if _installed(requirements) and fetch():
            return True
        failed.write_text(_this_run())
        print(f"{complaint} (see {LOG})", file=sys.stderr)
        return False


def _installed(requirements):
    stamp = VENV / "requirements.txt"
    held = set(stamp.read_text().split()) if stamp.exists() else set()
    if set(requirements) <= held:
        return True
    made = (PYTHON.exists() or _run([sys.executable, "-m", "venv", VENV])) and _run(
        [PYTHON, "-m", "pip", "install", "--quiet", "--disable-pip-version-check", *requirements])
    if made:
        stamp.write_text("\n".join(sorted(held | set(requirements))) + "\n")
    return made


def _this_run():
    """The recipes of one run are the children of one process."""
    parent = multiprocessing.parent_process()
    return str(parent.pid if parent else os.getpid())


def _run(command):
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    log(result.stderr)
    return result.returncode == 0


def log(text):
    with open(LOG, "a") as file:
        file.write(text)


def limited_threads():
    """The environment for a tool that would otherwise take every core."""
    return os.environ | {name: "1" for name in ("OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS")}
