// One sound at a time through the Windows multimedia call: PlaySoundW with SND_ASYNC returns at once and
// cuts off the sound it is still playing, which is the game's rule. The cue is read through Qt's file
// access (wide paths) and played from memory: PlaySoundW given a file name cannot open every path, for
// example one below a user name outside the ANSI code page. A cue that is not a whole WAV file gives the
// system's default sound, as a missing one would with SND_NODEFAULT left out; the check is made here
// because an asynchronous PlaySoundW says nothing of a sound it could not play.
#include "platform/SoundOutput.h"

#include "platform/WaveHeader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include <windows.h>
#include <mmsystem.h>

namespace SoundOutput {

namespace {

// The bytes of the cue playing: PlaySoundW reads them while it plays, so they are kept until the next
// cue or the end of the program, and the sound is stopped before they go.
struct Playing {
    QByteArray wave;
    ~Playing() { PlaySoundW(nullptr, nullptr, 0); }
};

Playing& playing()
{
    static Playing cue;
    return cue;
}

QByteArray wholeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::ReadOnly) && WaveHeader::holdsWholeDataChunk(buffer) ? bytes : QByteArray();
}

} // namespace

void play(const QString& absolutePath)
{
    QByteArray wave = wholeWave(absolutePath);
    Playing& cue = playing();
    // Stopped first, so that the bytes it reads are never freed under it.
    PlaySoundW(nullptr, nullptr, 0);
    cue.wave = std::move(wave);
    if (!cue.wave.isEmpty()
        && PlaySoundW(reinterpret_cast<LPCWSTR>(cue.wave.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        return;
    PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr, SND_ALIAS_ID | SND_ASYNC);
}

} // namespace SoundOutput
