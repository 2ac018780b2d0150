// Cues by file name: a request is resolved against the working directory it was made in and handed to the
// platform's audio output, or to a test's recorder.
#include "toolkit/WaveSound.h"

#include "platform/SoundOutput.h"

#include <QDir>

namespace WaveSound {

namespace {
Recorder& recorder()
{
    static Recorder current;
    return current;
}
} // namespace

void play(const QString& relativePath)
{
    if (recorder()) {
        recorder()(relativePath);
        return;
    }
    SoundOutput::play(QDir::current().absoluteFilePath(relativePath));
}

void setRecorder(Recorder newRecorder)
{
    recorder() = std::move(newRecorder);
}

} // namespace WaveSound
