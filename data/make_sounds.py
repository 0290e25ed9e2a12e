#!/usr/bin/env python3
"""Synthesises the program's sound files into data/files/ (run it again after changing a sound).

tosscoin.wav: the flick of a thumbnail and the ring of a spinning coin, about 0.7 s.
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


if __name__ == "__main__":
    FILES.mkdir(exist_ok=True)
    tosscoin()
