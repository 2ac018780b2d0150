#!/bin/sh
# Synthesises the game's four sound cues (data/sound) and its built-in alert tone (assets/alert.wav)
# with sox, and writes the resource file that compiles the alert tone in. Run by hand; the outputs
# are committed. Every clip is 16-bit PCM, 44.1 kHz, mono. The four cues are brought to the same
# integrated loudness (tools/loudness.py), so that the reward is never quieter than the error.
set -eu

cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "make-sounds.sh: sox is missing (apt-get install sox)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# -R seeds sox's noise generator the same way on every run; -D keeps dither noise out of the silence.
sx() { sox -R -D "$@"; }
fmt="-r 44100 -c 1 -b 16 -e signed-integer"
# Input options for the null file, so synth works at the output rate and nothing is resampled.
null="-r 44100 -c 1 -n"

# tone FILE WAVE HZ SECONDS: one note with its octave above, a quick attack and a long soft decay.
tone() {
    sx $null $fmt "$1" synth "$4" "$2" "$3" synth "$4" sine mix "$(awk "BEGIN { print $3 * 2 }")" \
        lowpass 3000 fade q 0.008 "$4" "$(awk "BEGIN { print $4 * 0.8 }")"
}

# The cues' loudness: the applause, the one with the highest peaks for its loudness, still peaks at about
# -2 dBFS here, below the -1 dBFS that the shipped cues are held to.
target_lufs=-19

# finish IN OUT: the cue at the target loudness.
finish() {
    sx "$1" $fmt "$tmp/measured.wav"
    lufs=$(python3 tools/loudness.py "$tmp/measured.wav" | awk '{ print $1 }')
    sx "$tmp/measured.wav" "$2" gain "$(awk "BEGIN { print $target_lufs - ($lufs) }")"
}

mkdir -p data/sound

# Start: a rising C major arpeggio that settles on the high C.
tone "$tmp/s1.wav" sine 523.25 0.14
tone "$tmp/s2.wav" sine 659.25 0.14
tone "$tmp/s3.wav" sine 783.99 0.14
tone "$tmp/s4.wav" sine 1046.50 0.45
sx "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/s3.wav" "$tmp/s4.wav" "$tmp/start.wav" gain -6 pad 0 0.3 reverb 30 50 40
sx "$tmp/start.wav" "$tmp/start-cut.wav" trim 0 1.05 fade t 0 1.05 0.2
finish "$tmp/start-cut.wav" data/sound/boshl.wav

# Error: two soft, low, falling notes ("uh-oh"), rounded off by a low-pass filter.
tone "$tmp/e1.wav" triangle 392.00 0.18
tone "$tmp/e2.wav" triangle 329.63 0.40
sx "$tmp/e1.wav" "$tmp/e2.wav" "$tmp/error.wav" lowpass 1500
finish "$tmp/error.wav" data/sound/Xato.wav

# Applause: twenty-four clappers, each clapping three to five times a second at a pace of its own. A clap is a
# 40 ms slice of white noise through a band-pass filter; six slightly different claps are mixed in.
# A linear congruential generator with a fixed seed picks timings and claps, so every run is the same.
sx $null $fmt "$tmp/noise.wav" synth 1 whitenoise gain -3
clapSamples=1800
for k in 0 1 2 3 4 5; do
    sx "$tmp/noise.wav" "$tmp/clap$k.wav" trim "$((k * 7000))s" "${clapSamples}s" \
        bandpass "$((900 + k * 280))" 1.1q vol "0.$((6 + k % 4))" fade h 0.001 "${clapSamples}s" 0.038
done
seed=20240611
rand() { seed=$(((seed * 1103515245 + 12345) % 2147483648)); r=$((seed / 65536 % $1)); }
trackSamples=$((44100 * 23 / 10))
tracks=""
c=0
while [ "$c" -lt 24 ]; do
    claps=""
    pads=""
    rand 5000
    pace=$((6000 + r))
    rand 12000
    gap=$r
    at=0
    n=0
    while [ $((at + gap + clapSamples)) -le "$trackSamples" ]; do
        # The gap before clap n goes in at position n * clapSamples of the run of claps.
        pads="$pads ${gap}s@$((n * clapSamples))s"
        rand 6
        claps="$claps $tmp/clap$r.wav"
        at=$((at + gap + clapSamples))
        n=$((n + 1))
        rand 3000
        gap=$((pace + r))
    done
    sx $claps "$tmp/track$c.wav" pad $pads "$((trackSamples - at))s"
    tracks="$tracks $tmp/track$c.wav"
    c=$((c + 1))
done
# Reverb puts the crowd in a hall; a compander evens out the claps.
sx -m $tracks "$tmp/crowd.wav" reverb 20 50 60 compand 0,0.05 -60,-60,-30,-15,-10,-8,0,-7 fade t 0.15 2.3 0.6
finish "$tmp/crowd.wav" data/sound/olqish.wav

# Victory: a brass-like call G G G C, then the C major chord held and fading.
brass() {
    sx $null $fmt "$1" synth "$3" sawtooth "$2" lowpass 2200 lowpass 2200 fade q 0.015 "$3" 0.04
}
brass "$tmp/v1.wav" 392.00 0.13
brass "$tmp/v2.wav" 392.00 0.13
brass "$tmp/v3.wav" 392.00 0.13
brass "$tmp/v4.wav" 523.25 0.40
for f in 523.25 659.25 783.99 1046.50; do
    sx $null $fmt "$tmp/chord$f.wav" synth 1.1 sawtooth "$f" lowpass 2200 lowpass 2200 fade q 0.02 1.1 0.8
done
sx -m "$tmp"/chord*.wav "$tmp/chord.wav"
sx "$tmp/v1.wav" "$tmp/v2.wav" "$tmp/v3.wav" "$tmp/v4.wav" "$tmp/chord.wav" "$tmp/victory.wav" gain -6 pad 0 0.4 reverb 40 50 60
sx "$tmp/victory.wav" "$tmp/victory-cut.wav" trim 0 2.2 fade t 0 2.2 0.3
finish "$tmp/victory-cut.wav" data/sound/galaba.WAV

# Alert: a soft two-tone ding, played when a cue file is missing or broken.
tone "$tmp/a1.wav" sine 1318.51 0.15
tone "$tmp/a2.wav" sine 1046.50 0.15
sx "$tmp/a1.wav" "$tmp/a2.wav" "$tmp/alert.wav"
sx "$tmp/alert.wav" $fmt assets/alert.wav gain -n -8 pad 0 0.25

# The same check as the data test's (check_shipped_cues).
python3 tools/loudness.py --check 0.5 -1 data/sound/*
