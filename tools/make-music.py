#!/usr/bin/env python3
"""Renders the music, assets/Audio/BGM.ogg. Needs oggenc (Debian: vorbis-tools); the build does not run this.

Sixteen slow bars on the five notes D E F# A B: a zither states the tune and a bamboo flute answers.
Whatever rings past the end is mixed into the beginning, so the loop has no seam.
"""

import subprocess
from array import array
from functools import cache
from math import exp, pi, sin
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "Audio" / "BGM.ogg"
RATE = 44100
BEAT = 1.0  # seconds
LENGTH = round(64 * BEAT * RATE)
PEAK = 0.4

# Numbered notation: 1 2 3 5 6 are the notes, ' raises and , lowers one by an octave, 0 is a rest. A note
# lasts one beat, or as many as follow the colon.
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
TONIC = 293.66

ZITHER = """
    3 5:.5 6:.5 5:2          3:.5 2:.5 1 2:2          6, 1:.5 2:.5 3:1.5 5:.5    2:4
    3 5:.5 6:.5 1':1.5 6:.5  5 6:.5 5:.5 3:2          2 3:.5 2:.5 6, 5,          1:3 5:.25 6:.25 1':.25 2':.25
    3':4                     0:3 5':.5 3':.5          2':4                       0:3 6:.5 5:.5
    3:4                      0:2 2':.5 1':.5 6        5 3:.5 2:.5 6, 2           1:4"""
FLUTE = """
    0:32
    6:1.5 1':.5 2' 3'        2':.5 1':.5 6:3          5:1.5 6:.5 1' 6:.5 5:.5    3:3 0
    5 6 2':1.5 1':.5         6 5:3                    0:4                        0:4"""
# The root and the fifth that the left hand breaks in each bar.
BASS = "15 63 63 52 15 63 26 15 63 63 15 63 15 52 26 15"


def frequency(note):
    octaves = note.count("'") - note.count(",")
    return TONIC * 2 ** (octaves + SEMITONES[note[0]] / 12)


def notes(score):
    """Yields the start, the pitch and the length of each note, in beats and hertz."""
    start = 0
    for word in score.split():
        note, _, beats = word.partition(":")
        beats = float(beats or 1)
        if note != "0":
            yield start, frequency(note), beats
        start += beats


@cache
def pluck(pitch):
    """A silk string: the higher an overtone, the sooner it dies, and the note wavers as it fades."""
    count = 5 * RATE
    overtones = [(n * (1 + 0.0002 * n * n), sin(n * pi * 0.18) / n**1.3, 0.7 + 0.45 * n) for n in range(1, 9)]
    samples = []
    for i in range(count):
        t = i / RATE
        phase = 2 * pi * pitch * (t + 0.00008 * min(t, 1) * sin(2 * pi * 4.5 * t))
        tone = sum(level * exp(-decay * t) * sin(ratio * phase) for ratio, level, decay in overtones)
        samples.append(tone * min(1, t / 0.005, (count - i) / RATE))
    return samples


def blow(pitch, seconds):
    """A flute: it swells, slides up into the note, and finds its vibrato late."""
    length = seconds + 0.2
    samples = []
    for i in range(round(length * RATE)):
        t = i / RATE
        phase = 2 * pi * pitch * (t + 0.001 * exp(-t / 0.05) + 0.00016 * min(t, 1) ** 2 * sin(2 * pi * 5 * t))
        swell = sin(pi / 2 * min(1, t / 0.18, (length - t) / 0.35)) ** 2
        samples.append(swell * exp(-0.15 * t) * (sin(phase) + 0.22 * sin(2 * phase) + 0.09 * sin(3 * phase)))
    return samples


def mix(channels, beat, samples, level, pan):
    start = round(beat * BEAT * RATE)
    for channel, gain in zip(channels, (level * (1 - pan), level * pan)):
        for i, sample in enumerate(samples, start):
            channel[i % LENGTH] += gain * sample


def reverberate(dry, delays):
    """Damped echoes. They run in on the end of the loop first, so its start already holds their tail."""
    run_in = 8 * RATE
    wet = list(dry)
    for delay in delays:
        line = [0.0] * delay
        damped = 0.0
        for i in range(-run_in, LENGTH):
            echo = line[i % delay]
            damped += 0.4 * (echo - damped)
            line[i % delay] = dry[i] + 0.8 * damped
            if i >= 0:
                wet[i] += 0.09 * echo
    return wet


def main():
    channels = [[0.0] * LENGTH, [0.0] * LENGTH]
    for beat, pitch, beats in notes(ZITHER):
        mix(channels, beat, pluck(pitch), 0.55 + 0.2 * min(beats, 2), 0.42)
    for beat, pitch, beats in notes(FLUTE):
        mix(channels, beat, blow(pitch, beats * BEAT), 0.2, 0.62)
    for bar, (root, fifth) in enumerate(BASS.split()):
        low = frequency(root + ("," if root in "12" else ",,"))
        for beat, pitch, level in (0, low, 0.7), (1, frequency(fifth + ","), 0.35), (2.5, 2 * low, 0.3):
            mix(channels, 4 * bar + beat, pluck(pitch), level, 0.52)

    left = reverberate(channels[0], (2549, 3181, 3847, 4603))
    right = reverberate(channels[1], (2693, 3313, 3701, 4799))
    scale = PEAK * 32767 / max(map(abs, left + right))
    frames = array("h", (round(scale * sample) for pair in zip(left, right) for sample in pair))
    OUTPUT.parent.mkdir(exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=4", "--serial=1", "-o", OUTPUT, "-"],
                   input=frames.tobytes(), check=True)


if __name__ == "__main__":
    main()
