// The default error report: a modal box over no window, after which the caller's event loop goes on.
#include "toolkit/ErrorReport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ErrorReport {

namespace {

Recorder& recorder()
{
    static Recorder current;
    return current;
}

// Waits on a window for its first exposure after a show, then reports once that event is handled.
class ReportWhenExposed : public QObject {
public:
    ReportWhenExposed(QWindow* window, const QString& message) : QObject(window), m_message(message)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            const QString message = m_message;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [message] { report(message); },
                                      Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QString m_message;
};

} // namespace

void reportWhenShown(QWidget* window, const QString& message)
{
    QWindow* handle = window ? window->window()->windowHandle() : nullptr;
    if (!handle || handle->isExposed()) {
        report(message);
        return;
    }
    new ReportWhenExposed(handle, message);
}

void report(const QString& message)
{
    if (recorder()) {
        recorder()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok);
    // Messages carry file paths, which may hold anything that would otherwise read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setRecorder(Recorder newRecorder)
{
    recorder() = std::move(newRecorder);
}

} // namespace ErrorReport
