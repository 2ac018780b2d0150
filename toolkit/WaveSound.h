// Plays a WAV file in the background, cutting off the one still playing. A file that is missing or
// cannot be played gives the desktop's alert sound instead; nothing is ever reported.
#pragma once

#include <QString>

#include <functional>

namespace WaveSound {

// relativePath is taken from the working directory, e.g. "sound/Xato.wav". Returns at once.
void play(const QString& relativePath);

// Tests route requests here instead of the audio output; an empty recorder restores playback.
using Recorder = std::function<void(const QString& relativePath)>;
void setRecorder(Recorder recorder);

} // namespace WaveSound
