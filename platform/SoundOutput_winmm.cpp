// One sound at a time through the Windows multimedia call: PlaySoundW with SND_ASYNC returns at once and
// cuts off the sound it is still playing, which is the game's rule. A cue that is not a whole WAV file
// gives the system's default sound, as a missing one would with SND_NODEFAULT left out; the check is made
// here because an asynchronous PlaySoundW says nothing of a file it could not play.
#include "platform/SoundOutput.h"

#include "platform/WaveHeader.h"

#include <QDir>
#include <QFile>

#include <windows.h>
#include <mmsystem.h>

namespace SoundOutput {

namespace {
bool isWholeWave(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && WaveHeader::holdsWholeDataChunk(file);
}
} // namespace

void play(const QString& absolutePath)
{
    if (isWholeWave(absolutePath)) {
        const std::wstring path = QDir::toNativeSeparators(absolutePath).toStdWString();
        if (PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT))
            return;
    }
    PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr, SND_ALIAS_ID | SND_ASYNC);
}

} // namespace SoundOutput
