// The error report: what guard hands on, and the modal box a report shows when no recorder listens.
#include "toolkit/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <stdexcept>

// Checks ErrorReport from two sides: with a recorder set, a list collects what guard hands on;
// with none set, report opens a real QMessageBox that a timer inspects and closes. The recorder is
// shared state that outlasts a test function, so the box test relies on cleanup having removed it.
// Each test with a matching _data function runs once for each row of that table.
class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, even when a failed check returned early, so no later
    // row can call a lambda whose captured locals are gone.
    void cleanup() { ErrorReport::setRecorder({}); }

    void guardReportsWhatEscapes_data();
    void guardReportsWhatEscapes();
    void guardLetsACleanBodyRun();
    void reportShowsAModalErrorBox_data();
    void reportShowsAModalErrorBox();
};

void TestErrorReport::guardReportsWhatEscapes_data()
{
    QTest::addColumn<QByteArray>("what");
    QTest::newRow("file open") << QByteArray(R"(Cannot open file "savollar\1\5\krs1.txt". No such file or directory)");
    QTest::newRow("markup-like") << QByteArray("<b>not bold</b> & more");
    // An empty text must still give one report: a list holding one empty string, not an empty
    // list.
    QTest::newRow("empty") << QByteArray();
}

void TestErrorReport::guardReportsWhatEscapes()
{
    QFETCH(QByteArray, what);
    QStringList reports;
    ErrorReport::setRecorder([&](const QString& message) { reports << message; });

    int stepsDone = 0;
    ErrorReport::guard([&] {
        ++stepsDone;
        throw std::runtime_error(what.toStdString());
        // Must stay unreached. A count of 2 would mean that the body went on after the throw or
        // was run twice.
        ++stepsDone;
    });

    // Comparing the whole list also proves that the message came exactly once.
    QCOMPARE(reports, QStringList{QString::fromLocal8Bit(what)});
    QCOMPARE(stepsDone, 1);
}

void TestErrorReport::guardLetsACleanBodyRun()
{
    QStringList reports;
    ErrorReport::setRecorder([&](const QString& message) { reports << message; });

    bool ran = false;
    ErrorReport::guard([&] { ran = true; });

    QVERIFY(ran);
    QVERIFY(reports.isEmpty());
}

// The box belongs to the window it reports over, so that it cannot be minimised apart from it; with no
// window on screen it stands alone.
void TestErrorReport::reportShowsAModalErrorBox_data()
{
    QTest::addColumn<QString>("over"); // "": no window; "named", "active": a shown window; "hidden"
    QTest::addColumn<bool>("owned");
    QTest::newRow("no window") << "" << false;
    QTest::newRow("over the window named") << "named" << true;
    // This row passes no window to report, so the owner can only be found by looking up the active
    // one.
    QTest::newRow("over the active window") << "active" << true;
    QTest::newRow("a hidden window") << "hidden" << false;
}

void TestErrorReport::reportShowsAModalErrorBox()
{
    QFETCH(QString, over);
    QFETCH(bool, owned);
    QWidget window;
    window.resize(200, 100);
    if (!over.isEmpty() && over != "hidden") {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    const QString message = QStringLiteral(R"(Cannot open file "<savollar>\1\5\krs1.txt". No such file)");

    // Seen from inside the box's own event loop; the checks run once report() has come back.
    QPointer<QMessageBox> seen;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QWindow* transientParent = nullptr;

    QTimer poll;
    poll.setInterval(10);
    // report() blocks until the box is closed, so only an event fired inside its loop can look at
    // the box. Ticks that find no box yet return and try again 10 ms later.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = box;
        icon = box->icon();
        text = box->text();
        title = box->windowTitle();
        format = box->textFormat();
        buttons = box->buttons();
        parent = box->parentWidget();
        modality = box->windowModality();
        transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        if (buttons.size() == 1)
            button = box->standardButton(buttons.first());
        // Either branch ends the box's loop; without it report() would never return and the test
        // would hang.
        if (!buttons.isEmpty())
            buttons.first()->click();
        else
            box->done(0);
    });
    poll.start();

    ErrorReport::report(message, over == "named" || over == "hidden" ? &window : nullptr);

    // The QPointer turns null if the box was deleted, so this never touches a dead object.
    QVERIFY(seen.isNull() || !seen->isVisible());
    // The title is still null if the timer never met a box. This comes first because a null parent
    // would otherwise pass in the rows without an owner.
    QVERIFY2(!title.isNull(), "no modal message box appeared");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, message);
    // Plain text keeps "<savollar>" in the message from being taken for a tag.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(title, QCoreApplication::applicationName());
    // With no application name set, Qt falls back to the executable's file name.
    QCOMPARE(title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(button, QMessageBox::Ok);
    QCOMPARE(parent, owned ? &window : nullptr);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(transientParent, owned ? window.windowHandle() : nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The window has the keyboard back.
    if (owned)
        QTRY_COMPARE(QApplication::activeWindow(), &window);
}

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
