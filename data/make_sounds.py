#!/usr/bin/env python3
"""Synthesises the program's sound files into data/files/ (run it again after changing a sound).

tosscoin.wav: the flick of a thumbnail and the ring of a spinning coin, about 0.7 s.
ballclic.wav: the knock of a mallet on a croquet ball, about 0.12 s.
timecall.wav: a referee's two-tone whistle calling time, about 1.2 s.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FILES = Path(__file__).resolve().parent / "files"


def write_wav(name, samples):
    peak = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(32767 * 0.8 * s / peak)) for s in samples)
    with wave.open(str(FILES / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def tosscoin():
    noise = random.Random(1)
    length = int(0.7 * RATE)
    # Inharmonic partials of a thin metal disc, each with its own decay.
    partials = [(2637.0, 1.0, 7.0), (4208.0, 0.55, 10.0), (5931.0, 0.35, 14.0), (7650.0, 0.2, 20.0)]
    samples = []
    for n in range(length):
        t = n / RATE
        click = noise.uniform(-1, 1) * math.exp(-t * 900) * 1.5
        # The spinning coin turns its face to the listener and away again.
        wobble = 0.65 + 0.35 * math.cos(2 * math.pi * (9 + 14 * t) * t)
        ring = sum(a * math.sin(2 * math.pi * f * t) * math.exp(-d * t) for f, a, d in partials)
        attack = min(1.0, t / 0.002)
        samples.append(click + attack * wobble * ring)
    write_wav("tosscoin.wav", samples)


def ballclic():
    noise = random.Random(2)
    length = int(0.12 * RATE)
    # A hard, short knock: a damped low body tone under a burst of wood-like noise.
    samples = []
    for n in range(length):
        t = n / RATE
        body = math.sin(2 * math.pi * 620 * t) * math.exp(-t * 60)
        knock = math.sin(2 * math.pi * 1780 * t) * 0.5 * math.exp(-t * 110)
        burst = noise.uniform(-1, 1) * 0.8 * math.exp(-t * 400)
        samples.append(body + knock + burst)
    write_wav("ballclic.wav", samples)


def timecall():
    noise = random.Random(3)
    length = int(1.2 * RATE)
    samples = []
    phase = 0.0
    for n in range(length):
        t = n / RATE
        # Two blasts, the second one lower, with the trill of the whistle's pea.
        first, second = t < 0.5, 0.65 <= t < 1.2
        if not (first or second):
            samples.append(0.0)
            continue
        start = 0.0 if first else 0.65
        pitch = (2900.0 if first else 2500.0) * (1 + 0.02 * math.sin(2 * math.pi * 38 * t))
        phase += 2 * math.pi * pitch / RATE
        envelope = min(1.0, (t - start) / 0.02) * min(1.0, ((0.5 if first else 1.2) - t) / 0.05)
        breath = noise.uniform(-1, 1) * 0.08
        samples.append(envelope * (math.sin(phase) + 0.3 * math.sin(2 * phase) + breath))
    write_wav("timecall.wav", samples)


if __name__ == "__main__":
    FILES.mkdir(exist_ok=True)
    tosscoin()
    ballclic()
    timecall()
