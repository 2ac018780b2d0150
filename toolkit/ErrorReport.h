// The one report for errors that escape an event handler: a message box with an error icon and an OK
// button, captioned with the application's name, after which the event loop goes on.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace ErrorReport {

void report(const QString& message);

// Tests route reports here instead of a modal box; an empty recorder restores the box.
using Recorder = std::function<void(const QString& message)>;
void setRecorder(Recorder recorder);

// Runs a handler body; an exception that escapes it is reported and goes no further.
template <class Body>
void guard(Body&& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace ErrorReport
