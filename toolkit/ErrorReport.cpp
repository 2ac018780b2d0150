// The default error report: a modal box over the window it reports on, after which the event loop goes on.
#include "toolkit/ErrorReport.h"

#include "toolkit/BringUp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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
    ReportWhenExposed(QWidget* over, QWindow* window, const QString& message)
        : QObject(window), m_over(over), m_message(message)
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
            QMetaObject::invokeMethod(QCoreApplication::instance(),
                                      [message, over = m_over] { report(message, over.data()); },
                                      Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_over;
    QString m_message;
};

} // namespace

void reportWhenShown(QWidget* window, const QString& message)
{
    QWindow* handle = window ? window->window()->windowHandle() : nullptr;
    if (!handle || handle->isExposed()) {
        report(message, window);
        return;
    }
    new ReportWhenExposed(window, handle, message);
}

void report(const QString& message, QWidget* over)
{
    if (recorder()) {
        recorder()(message);
        return;
    }
    QPointer<QWidget> window = over ? over->window() : QApplication::activeWindow();
    if (window && !window->isVisible())
        window = nullptr;
    // A box of its own could be minimised apart from the window it blocks, which would then look frozen.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok,
                    window.data());
    box.setWindowModality(Qt::ApplicationModal);
    // Messages carry file paths, which may hold anything that would otherwise read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Without a window manager nothing gives the window the keyboard back once the box has gone.
    if (window && window->isVisible())
        bringToFront(window.data());
}

void setRecorder(Recorder newRecorder)
{
    recorder() = std::move(newRecorder);
}

} // namespace ErrorReport
