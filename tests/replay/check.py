#!/usr/bin/env python3
"""Drives the replay tool through a pipe, as other programs do. Usage: check.py PATH-TO-REPLAY"""
import json
import struct
import subprocess
import sys
import tempfile
import unittest

REPLAY = sys.argv.pop(1)
TO_THE_TITLE = ["down 398 236", "move 399 236", "up 399 236", "wait 1"]


def play(commands, *options):
    with subprocess.Popen([REPLAY, *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as replay:
        answers = []
        for command in commands:  # one at a time: an answer that is not flushed would hang here
            print(command, file=replay.stdin, flush=True)
            answers.append(json.loads(replay.stdout.readline()))
    assert replay.returncode == 0
    return answers


class Replay(unittest.TestCase):
    def test_reports_the_tree_and_the_events(self):
        *quiet, tree, events, no_more = play(TO_THE_TITLE + ["tree", "events", "events"], "--locale", "fr")
        self.assertEqual(quiet, [{}] * 4)
        self.assertEqual((tree["screen"], tree["dispatch"]), ("MainScreen", True))
        button = next(node for node in tree["nodes"] if node["image"] == "MainScreen_play.png")
        self.assertEqual(list(button), "id parent image tag z x y scaleX scaleY rotation opacity color visible "
                                       "actions box".split())
        x, y, width, height = button["box"]
        self.assertEqual((button["x"], button["y"], round(x + width / 2), round(y + height / 2)), (399, 92, 399, 155))
        self.assertIn({"t": 0, "kind": "host", "name": "call_multilang", "args": ["19"]}, events["events"])
        self.assertIn({"t": 1, "kind": "effect", "name": "TOVALINE.mp3", "id": 2, "loop": False}, events["events"])
        self.assertEqual(no_more, {"events": []})

    def test_a_seed_repeats_exactly(self):
        runs = [play(TO_THE_TITLE + ["wait 8", "tree"], "--seed", seed)[-1] for seed in "778"]
        self.assertEqual(runs[0], runs[1])
        self.assertNotEqual(runs[0], runs[2])

    def test_draws_at_the_window_size(self):
        with tempfile.TemporaryDirectory() as folder:
            drawn, _ = play(["draw", f"shot {folder}/a shot.png"], "--window", "300x500")
            with open(f"{folder}/a shot.png", "rb") as png:
                self.assertEqual(struct.unpack(">16xII", png.read(24)), (300, 500))
        self.assertGreater(drawn["ms"], 0)

    def test_bad_commands_get_an_error_and_change_nothing(self):
        bad = ["", "jump", "wait", "wait -1", "wait nan", "down 1", "up 1 2 3", "key six", "tree now", "shot /"]
        *answers, tree = play(bad + ["tree"])
        self.assertEqual([list(answer) for answer in answers], [["error"]] * len(bad))
        self.assertEqual(tree["screen"], "SplashActivity")
        refusal = subprocess.run([REPLAY, "--window", "wide"], capture_output=True, text=True)
        self.assertEqual((refusal.returncode, "usage" in refusal.stderr), (2, True))


unittest.main()
