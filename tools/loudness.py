#!/usr/bin/env python3
# Integrated loudness (ITU-R BS.1770-4: K-weighting, 400 ms blocks every 100 ms, gates at -70 LUFS and
# 10 LU below the mean) and sample peak of 16-bit PCM WAV files.
#   tools/loudness.py FILE...                              prints "LUFS peak-dBFS file" a line
#   tools/loudness.py --check SPREAD_LU MAX_PEAK_DB FILE...  also fails unless the loudest and the quietest
#                                                          are within SPREAD_LU and every peak is below
#                                                          MAX_PEAK_DB
import array
import math
import sys
import wave


def k_weighting(rate):
    """The two biquads (b, a) of the K-weighting filter at this sample rate."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high_pass = ([1.0, -2.0, 1.0], [2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, high_pass


def biquad(samples, coefficients):
    (b0, b1, b2), (a1, a2) = coefficients
    x1 = x2 = y1 = y2 = 0.0
    out = []
    append = out.append
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        append(y)
    return out


def measure(path):
    """(integrated loudness in LUFS, sample peak in dBFS) of a 16-bit PCM WAV file."""
    with wave.open(path, "rb") as clip:
        if clip.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit PCM")
        rate, channels = clip.getframerate(), clip.getnchannels()
        samples = array.array("h", clip.readframes(clip.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max((abs(s) for s in samples), default=0) / 32768
    shelf, high_pass = k_weighting(rate)
    squares = None
    for channel in range(channels):
        weighted = biquad(biquad([s / 32768 for s in samples[channel::channels]], shelf), high_pass)
        channel_squares = [y * y for y in weighted]
        squares = channel_squares if squares is None else [a + b for a, b in zip(squares, channel_squares)]
    block, step = int(0.4 * rate), int(0.1 * rate)
    powers = []
    for start in range(0, len(squares) - block + 1, step):
        powers.append(sum(squares[start:start + block]) / block)

    def loudness(power):
        return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf

    gated = [p for p in powers if loudness(p) > -70]
    if not gated:
        return -math.inf, 20 * math.log10(peak) if peak else -math.inf
    relative = loudness(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if loudness(p) > relative]
    return loudness(sum(gated) / len(gated)), 20 * math.log10(peak) if peak else -math.inf


def main(arguments):
    check = arguments[:1] == ["--check"]
    if check:
        spread, max_peak = float(arguments[1]), float(arguments[2])
        arguments = arguments[3:]
    if not arguments:
        print("usage: loudness.py [--check SPREAD_LU MAX_PEAK_DB] FILE...", file=sys.stderr)
        return 2
    figures = {path: measure(path) for path in arguments}
    for path, (lufs, peak) in figures.items():
        print(f"{lufs:7.2f} LUFS {peak:7.2f} dBFS  {path}")
    if not check:
        return 0
    faults = [f"{path}: peak {peak:.2f} dBFS, not below {max_peak} dBFS"
              for path, (_, peak) in figures.items() if not peak < max_peak]
    levels = [lufs for lufs, _ in figures.values()]
    if max(levels) - min(levels) > spread:
        faults.append(f"loudness from {min(levels):.2f} to {max(levels):.2f} LUFS, more than {spread} LU apart")
    for fault in faults:
        print(f"loudness.py: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
