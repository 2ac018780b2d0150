#!/usr/bin/env python3
"""Reads a PulseAudio pipe sink (float32le, 2 channels) and writes the clock at which each sound begins after silence.

    sound_onsets.py FIFO RATE OUTPUT

One line per onset in OUTPUT: the CLOCK_MONOTONIC time in ms at which the sound server handed over the block
holding the first audible sample, the clock startup-probe prints as painted_at. A sound begins after at least
0.1 s of silence. The sink hands over one pipe buffer (4 KiB) at a time, as its clock reaches it: at 96 kHz that
is 5.3 ms of sound, the precision of the clock written."""
import array
import os
import sys
import time

AUDIBLE = 0.002  # about -54 dBFS, far above the sink's own silence (zeros)
CHANNELS = 2
SAMPLE_BYTES = 4


def main():
    fifo, rate, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    gap = rate * CHANNELS // 10
    quiet = gap
    fd = os.open(fifo, os.O_RDONLY)
    with open(output, "a", buffering=1) as out:
        carry = b""
        while True:
            data = os.read(fd, 65536)
            at = time.monotonic() * 1000
            if not data:
                return
            data = carry + data
            whole = len(data) - len(data) % SAMPLE_BYTES
            carry = data[whole:]
            samples = array.array("f", data[:whole])
            if not samples:
                continue
            if max(samples) < AUDIBLE and min(samples) > -AUDIBLE:
                quiet += len(samples)
                continue
            for sample in samples:
                if -AUDIBLE < sample < AUDIBLE:
                    quiet += 1
                    continue
                if quiet >= gap:
                    out.write(f"{at:.2f}\n")
                quiet = 0


if __name__ == "__main__":
    main()
