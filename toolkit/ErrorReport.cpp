// The default error report: a modal box over no window, after which the caller's event loop goes on.
#include "toolkit/ErrorReport.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

namespace ErrorReport {

namespace {

Recorder& recorder()
{
    static Recorder current;
    return current;
}

} // namespace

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
