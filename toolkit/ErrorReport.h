// The one report for errors that escape an event handler: a message box with an error icon and an OK
// button, captioned with the application's name, after which the event loop goes on.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace ErrorReport {

// The box belongs to the window it reports over, given or else the active one: modal, it stands over that
// window, is minimised and raised with it, and hands the keyboard back to it when it closes. With no window
// on screen it stands alone.
void report(const QString& message, QWidget* over = nullptr);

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
        report(QString::fromUtf8(error.what()));
    }
}

// The report of an error raised while a window is being shown: it comes up once the window is on screen,
// so the box stands over that window, not over whatever was there before it.
void reportWhenShown(QWidget* window, const QString& message);

// guard for the body of a show handler: what escapes is reported by reportWhenShown.
template <class Body>
void guardShowing(QWidget* window, Body&& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        reportWhenShown(window, QString::fromUtf8(error.what()));
    }
}

} // namespace ErrorReport
