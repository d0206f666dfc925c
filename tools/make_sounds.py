#!/usr/bin/env python3
"""Writes the game's small synthesised sound effects into resources/sounds/.

Run once by hand (python3 tools/make_sounds.py); the .wav files it writes are
kept in the repository. Pure standard library, fixed seeds: the output is the
same on every run.
"""
import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sounds")


def write(name, samples, rate):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = bytearray()
        for s in samples:
            v = max(-1.0, min(1.0, s))
            frames += struct.pack("<h", int(v * 32000))
        w.writeframes(bytes(frames))
    print(f"{path}: {len(samples) / rate:.3f} s")


def envelope(i, n, attack=0.01, release=0.3):
    t = i / n
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (1.0 - t) / release) if release > 0 else 1.0
    return a * r


def shot(rate=22050):
    n = int(0.15 * rate)
    out, phase = [], 0.0
    for i in range(n):
        f = 1800 - 1400 * i / n
        phase += 2 * math.pi * f / rate
        out.append(0.5 * math.copysign(1, math.sin(phase)) * envelope(i, n, 0.005, 0.6))
    return out


def explosion(rate=22050):
    rnd = random.Random(7)
    n = int(0.8 * rate)
    out, low = [], 0.0
    for i in range(n):
        low += (rnd.uniform(-1, 1) - low) * 0.08
        decay = math.exp(-4.0 * i / n)
        out.append(1.6 * low * decay)
    return out


def pickup(rate=22050):
    notes = [660, 880, 1320]
    part = int(0.08 * rate)
    out = []
    for k, f in enumerate(notes):
        for i in range(part):
            out.append(0.4 * math.sin(2 * math.pi * f * i / rate) * envelope(i, part, 0.02, 0.5))
    return out


def alarm(rate=22050):
    n = int(1.0 * rate)
    out = []
    for i in range(n):
        f = 880 if (i * 4 // n) % 2 == 0 else 660
        out.append(0.35 * math.sin(2 * math.pi * f * i / rate) * envelope(i, n, 0.01, 0.05))
    return out


def turbo(rate=22050):
    # Loops seamlessly: whole periods of every partial in one second.
    n = rate
    out = []
    for i in range(n):
        t = i / rate
        hum = math.sin(2 * math.pi * 110 * t) + 0.5 * math.sin(2 * math.pi * 220 * t) + 0.25 * math.sin(2 * math.pi * 330 * t)
        wobble = 0.8 + 0.2 * math.sin(2 * math.pi * 4 * t)
        out.append(0.22 * hum * wobble)
    return out


def click(rate=22050):
    n = int(0.05 * rate)
    return [0.5 * math.sin(2 * math.pi * 1200 * i / rate) * math.exp(-12.0 * i / n) for i in range(n)]


def out_of_ammo(rate=22050):
    n = int(0.3 * rate)
    out, phase = [], 0.0
    for i in range(n):
        f = 220 - 80 * i / n
        phase += 2 * math.pi * f / rate
        out.append(0.4 * (2 * ((phase / (2 * math.pi)) % 1.0) - 1) * envelope(i, n, 0.01, 0.3))
    return out


def music(rate=11025):
    # Eight seconds, 120 beats a minute, a loop of a minor arpeggio over a bass.
    beat = rate // 2
    melody = [57, 60, 64, 67, 64, 60, 62, 65, 69, 65, 62, 59, 55, 59, 62, 59]
    bass = [45, 45, 41, 41, 43, 43, 40, 40]
    out = []
    for b in range(16):
        f = 440 * 2 ** ((melody[b] - 69) / 12)
        fb = 440 * 2 ** ((bass[b // 2] - 69) / 12)
        for i in range(beat):
            t = (b * beat + i) / rate
            lead = 0.25 * math.sin(2 * math.pi * f * t) * math.exp(-3.0 * i / beat)
            low = 0.18 * math.sin(2 * math.pi * fb * t)
            out.append(lead + low)
    return out


def boss_music(rate=11025):
    # Eight seconds at 150 beats a minute: a low pulsing ostinato in a minor key,
    # a square-ish lead stabbing on the off-beats and a noise snare every second beat.
    rnd = random.Random(6)
    eighth = int(rate * 60 / 150 / 2)
    bass = [38, 38, 50, 38, 41, 38, 49, 38]
    lead = [62, 0, 65, 0, 64, 0, 61, 0, 62, 0, 69, 0, 68, 0, 65, 64]
    out = []
    steps = int(8 * rate / eighth)
    for k in range(steps):
        fb = 440 * 2 ** ((bass[k % 8] - (2 if (k // 16) % 2 else 0) - 69) / 12)
        note = lead[k % 16]
        fl = 440 * 2 ** ((note - 69) / 12) if note else 0.0
        for i in range(eighth):
            t = (k * eighth + i) / rate
            decay = math.exp(-4.0 * i / eighth)
            low = 0.22 * math.sin(2 * math.pi * fb * t) * (0.55 + 0.45 * decay)
            sq = 0.0
            if fl:
                sq = 0.12 * (1.0 if math.sin(2 * math.pi * fl * t) > 0 else -1.0) * decay
            snare = 0.0
            if k % 4 == 2:
                snare = 0.25 * (rnd.random() * 2 - 1) * math.exp(-9.0 * i / eighth)
            kick = 0.0
            if k % 2 == 0:
                kick = 0.3 * math.sin(2 * math.pi * (60 + 90 * math.exp(-20.0 * i / eighth)) * t) * math.exp(-7.0 * i / eighth)
            out.append(low + sq + snare + kick)
    return out


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("shot", shot(), 22050)
    write("explosion", explosion(), 22050)
    write("pickup", pickup(), 22050)
    write("alarm", alarm(), 22050)
    write("turbo", turbo(), 22050)
    write("click", click(), 22050)
    write("sonidoNoHay", out_of_ammo(), 22050)
    write("music", music(), 11025)
    write("musicaBoss", boss_music(), 11025)
