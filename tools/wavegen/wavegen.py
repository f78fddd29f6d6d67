#!/usr/bin/env python3
"""Makes the helicopter's three waves: an engine hum, a gear motor and a
starter whine. Short mono 16-bit files, the same bytes on every run (the noise
comes from a fixed seed), written to simroot/Sound/_CustomVesselsSounds/VEXA550/.

    python3 tools/wavegen/wavegen.py [--out DIR] [--check]

--check compares the files in DIR with what the generator makes and exits 1
when any differs."""

import argparse
import io
import math
import os
import random
import struct
import sys
import wave

RATE = 11025  # [samples/s]; the highest tone, the starter at 1.8 kHz, fits well below half of it
PEAK = 0.8    # of full scale, so the service can mix several without clipping at once

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "simroot", "Sound", "_CustomVesselsSounds", "VEXA550")


def engine_hum():
    """1 s that loops seamlessly: every tone has a whole number of periods in it.
    A turbine tone with harmonics under the rotor's blade-passing thump."""
    seconds = 1.0
    rng = random.Random(550)
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        turbine = (0.5 * math.sin(2 * math.pi * 110 * t) +
                   0.25 * math.sin(2 * math.pi * 220 * t) +
                   0.12 * math.sin(2 * math.pi * 330 * t) +
                   0.08 * math.sin(2 * math.pi * 1320 * t))
        # Four blades at 6.5 rev/s pass 26 times a second: a soft thump each time.
        blade = 0.5 + 0.5 * math.cos(2 * math.pi * 26 * t)
        thump = 0.6 * blade ** 6 * math.sin(2 * math.pi * 52 * t)
        hiss = 0.06 * (rng.random() * 2 - 1)
        out.append(0.55 * turbine + thump + hiss)
    return out


def gear_motor():
    """1.6 s: an electric motor that winds up, runs the gear through its travel
    with the whirr of its gear teeth, winds down, and a lock clunk at the end."""
    seconds = 1.6
    n = int(RATE * seconds)
    rng = random.Random(51)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        spin = min(1.0, t / 0.15, max(0.0, (1.4 - t) / 0.2))  # wind up, run, wind down
        freq = 90 + 210 * spin  # [Hz]
        phase += 2 * math.pi * freq / RATE
        teeth = 0.7 + 0.3 * math.sin(phase * 12)  # twelve teeth per turn
        motor = spin * teeth * (0.6 * math.sin(phase) + 0.3 * math.sin(2 * phase))
        clunk = 0.0
        if t >= 1.45:
            dt = t - 1.45
            clunk = math.exp(-dt * 40) * (0.7 * math.sin(2 * math.pi * 70 * dt) +
                                          0.3 * (rng.random() * 2 - 1))
        out.append(motor + clunk)
    return out


def starter_whine():
    """2.4 s: igniter clicks, then the starter winds the turbine up from 200 Hz
    to 1.8 kHz while it grows louder, and fades as the engine takes over."""
    seconds = 2.4
    n = int(RATE * seconds)
    rng = random.Random(52)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        rise = 1 - math.exp(-t / 0.8)
        freq = 200 + 1600 * rise  # [Hz]
        phase += 2 * math.pi * freq / RATE
        loudness = min(1.0, t / 0.3) * min(1.0, (seconds - t) / 0.5)
        whine = loudness * (0.6 * math.sin(phase) + 0.2 * math.sin(0.5 * phase))
        click = 0.0
        for at in (0.05, 0.30, 0.55):  # the igniter fires three times
            if at <= t < at + 0.02:
                click = 0.8 * math.exp(-(t - at) * 300) * (rng.random() * 2 - 1)
        out.append(whine + click)
    return out


WAVES = {
    "VEXA550ENGINES.wav": engine_hum,
    "VEXA550GEAR.wav": gear_motor,
    "VEXASTART.wav": starter_whine,
}


def wave_bytes(samples):
    top = max(abs(s) for s in samples) or 1.0
    scale = PEAK * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return buf.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder of the waves")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    differs = False
    for name, make in WAVES.items():
        data = wave_bytes(make())
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            print(("ok      " if same else "DIFFERS ") + path)
            differs |= not same
        else:
            os.makedirs(args.out, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            print("%s: %d bytes, %.2f s" % (path, len(data), (len(data) - 44) / 2 / RATE))
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
