// While it lives, error reports and sound requests are kept in two lists instead of showing a box or playing.
#pragma once

#include "toolkit/ErrorReport.h"
#include "toolkit/WaveSound.h"

#include <QStringList>

class Recorders {
public:
    QStringList errors;
    QStringList sounds;

    Recorders()
    {
        ErrorReport::setRecorder([this](const QString& message) { errors << message; });
        WaveSound::setRecorder([this](const QString& path) { sounds << path; });
    }
    ~Recorders()
    {
        ErrorReport::setRecorder({});
        WaveSound::setRecorder({});
    }
    Recorders(const Recorders&) = delete;
    Recorders& operator=(const Recorders&) = delete;

    void clear()
    {
        errors.clear();
        sounds.clear();
    }
};
