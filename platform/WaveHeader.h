// The RIFF/WAVE structure check made before a file is handed to the sound server.
#pragma once

class QIODevice;

namespace WaveHeader {

// True when the device holds a RIFF/WAVE file with a "fmt " chunk and a data chunk that ends within it.
// Chunks of odd length are followed by a pad byte.
bool holdsWholeDataChunk(QIODevice& device);

} // namespace WaveHeader
