// The RIFF/WAVE structure check: the file walked chunk by chunk, as a sound server would read it.
#include "platform/WaveHeader.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace WaveHeader {

bool holdsWholeDataChunk(QIODevice& device)
{
    const qint64 size = device.size();
    char riff[12];
    if (!device.seek(0) || device.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    bool formatSeen = false;
    qint64 chunkAt = 12;
    char chunk[8];
    while (device.seek(chunkAt) && device.read(chunk, 8) == 8) {
        const qint64 length = qFromLittleEndian<quint32>(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0)
            formatSeen = true;
        else if (std::memcmp(chunk, "data", 4) == 0)
            return formatSeen && chunkAt + 8 + length <= size;
        chunkAt += 8 + length + (length & 1);
    }
    return false;
}

} // namespace WaveHeader
