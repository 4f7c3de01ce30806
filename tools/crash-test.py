#!/usr/bin/env python3
"""Kills session-driver again and again while it plays and saves, and checks what each restart finds.

The driver prints the pushes of a request, runs the frame that saves them, and only then says "ok". So a restart
must hold exactly what had been pushed by the last "ok", or that and the whole of the one request under way.
"""

import argparse
import collections
import copy
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

START_TIME = 1_749_988_800
SECONDS_BETWEEN_RUNS = 1800
LONGEST_PLAY = 0.1  # seconds
TELL_EVERY = 15  # seconds between the lines that tell how far a run has come
HERB = 1010001
# The record kinds that are followed, and their lists in SYNC_ALL_DATA. Signing in leaves these alone.
KINDS = {"ITEM": "items", "LEVEL": "levels"}
ROLE_FIELDS = ("guid", "name", "ls", "battle_map_grade")

FIRST_STEPS = ['send REGIST {"acc":"test","name":"林远"}', "send TEST_GET_ALL_ITEM"] + ['send TEST_COMMON {"type":5}'] * 9
# Each of these changes the save, most of them in several records.
PLAY = [
    "send BATTLE_MONSTER",
    f'send TEST_GET_ITEM {{"config_id":{HERB},"count":7}}',
    'send MAKE_DANYAO {"formula_id":1,"count":2}',
    'send TEST_COMMON {"type":15}',
    'send TEST_COMMON {"type":16}',
]


def read_save(path, settings):
    """The store text of an encrypted save, or None if it does not decrypt and parse as one."""
    opened = subprocess.run(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-K", settings["SaveKey"], "-iv", settings["SaveIv"], "-in", path],
        capture_output=True,
    )
    try:
        store = json.loads(opened.stdout.decode("utf-8")) if opened.returncode == 0 else None
    except ValueError:
        return None
    return store if isinstance(store, dict) else None


def identity(row):
    """A level has no guid: there is one of each type."""
    return row.get("guid") or row["type"]


class Progress(dict):
    """What the game has told its client: a record for each kind and guid."""

    def apply(self, name, body):
        if name == "SYNC_ALL_DATA":
            self.clear()
            self.apply("SYNC_UPDATE_ROLE", body)
            self.update({(kind, identity(row)): row for kind, rows in KINDS.items() for row in body[rows]})
        elif name == "SYNC_UPDATE_ROLE":
            self["ROLE"] = {field: body["role"][field] for field in ROLE_FIELDS}
        elif name.startswith("SYNC_") and name.split("_", 2)[-1] in KINDS:
            _, change, kind = name.split("_", 2)
            for row in body["list"]:
                if change == "DELETE":
                    del self[kind, identity(row)]
                else:
                    self[kind, identity(row)] = row


class Trial:
    """One save, and what the next sign-in may find in it."""

    def __init__(self, driver, folder, dice, settings):
        self.driver, self.folder, self.dice, self.settings = driver, folder, dice, settings
        self.now = START_TIME
        self.acknowledged = self.announced = None
        self.start_up_seconds = 0
        self.counts = collections.Counter()

    def launch(self, commands):
        self.now += SECONDS_BETWEEN_RUNS
        options = ["--data-dir", self.folder, "--now", str(self.now), "--seed", str(self.dice.getrandbits(31))]
        with tempfile.TemporaryFile("w+", encoding="utf-8") as script:
            script.write("\n".join(commands))
            script.seek(0)
            return subprocess.Popen(
                [self.driver, *options], stdin=script, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL
            )

    @staticmethod
    def follow(game, progress):
        """Applies the pushes to `progress`, and yields at the end of each command."""
        for line in game.stdout:
            if not line.endswith(b"\n"):
                return
            message = json.loads(line)
            if "name" in message:
                progress.apply(message["name"], message["body"])
            elif message["ok"]:
                yield
            else:
                raise AssertionError(message["error"])

    def create_role(self):
        progress = Progress()
        with self.launch(FIRST_STEPS) as game:
            assert len(list(self.follow(game, progress))) == len(FIRST_STEPS), "no role was created"
        self.acknowledged = self.announced = progress

    def check(self, found):
        assert found, "the restart did not sign in"
        assert not list(self.folder.glob("*.damaged-*")), "a file was damaged"
        if found == self.acknowledged:
            return
        changed = [key for key in {*found, *self.acknowledged} if found.get(key) != self.acknowledged.get(key)]
        assert found == self.announced, f"progress was lost or torn: {changed}"
        self.counts["kills between a save and its acknowledgement"] += 1

    def restart(self, is_killed):
        """Signs in and checks the progress. Then it plays until it is killed, or ends in good order."""
        commands = ["send LOGIN"] + self.dice.choices(PLAY, k=5000 if is_killed else 0)
        started = time.monotonic()
        progress = Progress()
        with self.launch(commands) as game:
            try:
                ends = self.follow(game, progress)
                next(ends, None)
                self.start_up_seconds = time.monotonic() - started
                self.check(progress)
                self.counts["restarts checked"] += 1
                if is_killed:
                    self.play(game, ends, progress)
            except BaseException:
                game.kill()
                raise

    def play(self, game, ends, progress):
        # The time runs from the first request, so that a slow machine also has progress to lose.
        next(ends, None)
        self.counts["requests acknowledged"] += 1
        threading.Timer(self.dice.uniform(0, LONGEST_PLAY), game.kill).start()
        self.acknowledged = copy.copy(progress)
        for _ in ends:
            self.acknowledged = copy.copy(progress)
            self.counts["requests acknowledged"] += 1
        self.announced = progress
        assert game.wait() == -signal.SIGKILL, f"the game ended by itself, with status {game.returncode}"
        self.counts["kills in play"] += 1
        # The spare is always there, holding the save before last unless the kill caught a write to it.
        spare = self.folder / "PlayerData.bytes.tmp"
        self.counts["kills that left the spare half written"] += spare.exists() and not read_save(spare, self.settings)

    def kill_at_start_up(self):
        with self.launch(["send LOGIN"]) as game:
            time.sleep(self.dice.uniform(0.5, 1) * self.start_up_seconds)
            game.kill()
            self.counts["further kills at start-up"] += game.wait() == -signal.SIGKILL


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path, help="the program session-driver")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--settings", type=Path, default=Path(__file__).parents[1] / "assets" / "Settings.json")
    arguments = parser.parse_args()
    if not shutil.which("openssl"):
        sys.exit("The openssl command is needed to open the saves")
    settings = json.loads(arguments.settings.read_text(encoding="utf-8"))

    # Beside the program, since the usual temporary folder may not be on a disk.
    with tempfile.TemporaryDirectory(prefix="crash-test-", dir=arguments.driver.parent) as folder:
        trial = Trial(arguments.driver, Path(folder), random.Random(), settings)
        started = told = time.monotonic()
        try:
            trial.create_role()
            for kill in range(arguments.kills):
                trial.restart(is_killed=True)
                if kill % 10 == 0:
                    trial.kill_at_start_up()
                if time.monotonic() - told >= TELL_EVERY:
                    told = time.monotonic()
                    print(f"{kill + 1} of {arguments.kills} kills in {told - started:.0f} s", file=sys.stderr)
            trial.restart(is_killed=False)
        except AssertionError as fault:
            sys.exit(f"FAILED: {fault}")
        finally:
            for what, count in trial.counts.items():
                print(f"{count:8} {what}")


if __name__ == "__main__":
    main()
