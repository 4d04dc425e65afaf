#!/usr/bin/env python3
"""Makes the logger's three alerts: data/SUCCESS.WAV, data/DUPE.WAV and data/ALARM.WAV.

They are short because the logger waits for them, and they differ in tune and timbre so that they can be
told apart through a pair of headphones full of noise.
"""

import math
import wave

from geography import DATA

RATE = 22050
SILENCE = 128
PEAK = 100
FADE_SECONDS = 0.005

# The strength of each harmonic.
CHIME = (1, 0.25, 0.08)
WOOD = (1, 0.6, 0.3, 0.1)
REED = (1, 0, 0.4, 0, 0.2)


def note(hertz, seconds, harmonics, decay):
    """A note that dies away at the rate `decay`, faded in and out so that it does not click."""
    samples = []
    for n in range(round(seconds * RATE)):
        t = n / RATE
        loudness = min(1, t / FADE_SECONDS, (seconds - t) / FADE_SECONDS) * math.exp(-decay * t)
        samples.append(loudness * sum(strength * math.sin(math.tau * hertz * k * t)
                                      for k, strength in enumerate(harmonics, 1)))
    return samples


def write_wav(name, *notes):
    samples = [sample for each in notes for sample in each]
    # A RIFF chunk has an even length.
    samples += [0] * (len(samples) % 2)
    gain = PEAK / max(map(abs, samples))
    with wave.open(str(DATA / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(1)
        file.setframerate(RATE)
        file.writeframes(bytes(SILENCE + round(gain * sample) for sample in samples))


def main():
    # A bright chord upwards, two low notes downwards, a warble.
    write_wav("SUCCESS.WAV", note(1047, 0.05, CHIME, 8), note(1319, 0.05, CHIME, 8),
              note(1568, 0.12, CHIME, 20))
    write_wav("DUPE.WAV", note(392, 0.13, WOOD, 12), note(262, 0.22, WOOD, 10))
    write_wav("ALARM.WAV", *(note(hertz, 0.07, REED, 3) for hertz in (880, 698) * 3))


if __name__ == "__main__":
    main()
