// The audio output behind WaveSound, one for each platform: plays a WAV file in the background and cuts
// off the sound still playing. A file that is missing, unreadable or not a whole WAV file gives the
// system's alert sound instead. Nothing is ever reported, and no call waits for the sound.
#pragma once

#include <QString>

namespace SoundOutput {
void play(const QString& absolutePath);
} // namespace SoundOutput
