#!/usr/bin/env python3
"""Writes the game's sound effects to data/Sound/. Each is a few struck notes, mixed."""

import math
import struct
import wave
from pathlib import Path

RATE = 44100
ATTACK_SECONDS = 0.003
# A note has fallen to e to the minus this by its end.
DECAY = 6

# A timbre is its partials: (multiple of the pitch, strength). Higher partials die sooner.
WOOD = [(1, 1), (2.4, 0.3)]
BELL = [(1, 1), (2, 0.25), (2.76, 0.12)]
METAL = [(1, 1), (1.47, 0.8), (2.09, 0.7), (2.56, 0.5), (3.91, 0.4), (5.4, 0.3)]
MALLET = [(1, 1), (2, 0.2), (4, 0.12)]

C5, E5, G5, B5, E6, G6, C7 = 523.25, 659.26, 783.99, 987.77, 1318.51, 1567.98, 2093.0

# Name: (peak level, notes). A note is (start, seconds, pitch, strength, timbre).
SOUNDS = {
    "click": (0.3, [(0, 0.06, 880, 1, WOOD), (0, 0.04, 330, 0.5, WOOD)]),
    "coinGet": (0.3, [(0, 0.14, B5, 0.8, BELL), (0.06, 0.36, E6, 1, BELL)]),
    "cost": (0.32, [(0, 0.06, 420, 0.5, METAL), (0.04, 0.06, 560, 0.4, METAL),
                    (0.08, 0.34, G6, 0.8, BELL), (0.08, 0.34, C7, 0.5, BELL)]),
    "up": (0.4, [(0, 0.3, C5, 0.8, MALLET), (0.09, 0.3, E5, 0.85, MALLET), (0.18, 0.5, G5, 1, MALLET)]),
}


def strike(seconds, pitch, timbre):
    for i in range(int(seconds * RATE)):
        time = i / RATE
        age = time / seconds
        # Starts and ends on silence, so that it does not crack.
        envelope = min(time / ATTACK_SECONDS, 1) * (1 - age**4)
        yield envelope * sum(
            strength * math.exp(-DECAY * age * math.sqrt(multiple)) * math.sin(math.tau * pitch * multiple * time)
            for multiple, strength in timbre)


def mix(peak, notes):
    samples = [0.0] * max(int(start * RATE) + int(seconds * RATE) for start, seconds, *_ in notes)
    for start, seconds, pitch, strength, timbre in notes:
        for i, sample in enumerate(strike(seconds, pitch, timbre), int(start * RATE)):
            samples[i] += strength * sample
    gain = peak * 32767 / max(map(abs, samples))
    return struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples))


def main():
    folder = Path(__file__).resolve().parent.parent / "data" / "Sound"
    folder.mkdir(exist_ok=True)
    for name, recipe in SOUNDS.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(mix(*recipe))


if __name__ == "__main__":
    main()
