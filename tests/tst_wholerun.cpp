// One whole run of the game as the main program makes it, driven from inside its own event loop: the
// menu, a grade click, the three stages of the set typed in and checked, "Chiqish", then "Yakunlash",
// which ends the loop; then the screens are destroyed as at the program's end. tests/valgrind/run.sh
// runs this under valgrind to look for memory the game loses.
#include "Program.h"
#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/CaptionButton.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/Label.h"
#include "toolkit/StringGrid.h"

#include "SolveBoard.h"
#include "TestFiles.h"

#include <QLineEdit>
#include <QtTest>

#include <functional>

using namespace krossword;

class TestWholeRun : public QObject {
    Q_OBJECT

private:
    QStringList m_errors;
    std::vector<std::function<void()>> m_script;
    std::size_t m_next = 0;

    // Each step runs from the event loop, after everything the previous one set going has been handled.
    void runNextStep()
    {
        if (m_next < m_script.size())
            QTimer::singleShot(0, this, [this] {
                m_script[m_next++]();
                runNextStep();
            });
    }

    static void press(int key, const QString& text = QString())
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(Form1->Edit1, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(Form1->Edit1, &up);
    }

    // Types the answer of every open cell, moving there with the arrow keys as a pupil does.
    static void typeStage()
    {
        QTest::mouseClick(Form1->StringGrid1, Qt::LeftButton, {}, Form1->StringGrid1->cellRect(1, 0).center());
        typeAnswersWithKeys(Form1->board(), press);
    }

private slots:
    void playOneSetAndEnd()
    {
        const WorkingDirectory inData(DATA_DIR);
        QVERIFY(inData.entered());
        Accessibility::installFactories();
        ErrorReport::setRecorder([this](const QString& message) { m_errors << message; });
        const auto noRecorder = qScopeGuard([] { ErrorReport::setRecorder({}); });

        auto program = std::make_unique<Program>();
        int solved = 0;
        int status = -1;
        {
            m_script.push_back([] { QTest::mouseClick(Form2->Label3, Qt::LeftButton, {}, QPoint(5, 5)); });
            for (int stage = 1; stage <= 3; ++stage) {
                m_script.push_back([] { typeStage(); });
                m_script.push_back([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); });
                m_script.push_back([&solved] { solved = Form1->game().solvedCount(); });
            }
            m_script.push_back([] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); });
            m_script.push_back([] { QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton); });
            // Should a step go wrong, the run still ends; the checks below then say what is missing.
            QTimer giveUp;
            giveUp.setSingleShot(true);
            connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
            giveUp.start(600000); // valgrind makes the run some fifty times slower

            Form2->show();
            runNextStep();
            status = QCoreApplication::exec();
        }
        const bool crosswordHidden = !program->crossword().isVisible();
        // As at the program's end: both pointers are cleared and the screens destroyed.
        program.reset();

        QCOMPARE(status, 0);
        QCOMPARE(m_next, m_script.size());
        QCOMPARE(solved, 3);
        QVERIFY(crosswordHidden);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }
};

QTEST_MAIN(TestWholeRun)
#include "tst_wholerun.moc"
