// Both screens in one process, wired as the program wires them: start-up order, grade clicks, returning to
// the menu, ending the game.
#include "Program.h"
#include "crossword/Catalogue.h"
#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/CaptionButton.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TextBox.h"

#include <QLineEdit>
#include <QStyleHints>
#include <QWindow>

#include "HeldKey.h"
#include "LayoutInvariants.h"
#include "Recorders.h"
#include "TimedClick.h"

#include <QtTest>

using namespace krossword;

namespace {
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);

// The colour a menu caption is drawn in, read off its painting: the one of the menu's three caption colours
// whose pixels it shows (a stroke's core pixels are the colour itself); invalid when it shows none or two.
QColor inkOf(QWidget* caption)
{
    const QImage drawn = caption->grab().toImage();
    QColor found;
    for (const QColor& ink : {Navy, Red, Lime}) {
        bool shown = false;
        for (int y = 0; y < drawn.height() && !shown; ++y)
            for (int x = 0; x < drawn.width() && !shown; ++x)
                shown = drawn.pixelColor(x, y) == ink;
        if (shown && found.isValid())
            return QColor();
        if (shown)
            found = ink;
    }
    return found;
}
}

class TestFlows : public QObject {
    Q_OBJECT

private:
    // The working folder at the start of the run, put back after each test because start() changes
    // it for the whole process.
    QString m_startDir;
    Recorders m_recorded;
    // Empty until start() runs, so crossword() and menu() may only be used after it.
    std::unique_ptr<Program> m_program;

    TForm1& crossword() { return m_program->crossword(); }
    TForm2& menu() { return m_program->menu(); }

    // The program's own start: both screens, then the menu is shown.
    void start(const char* workingDir)
    {
        // The working folder must be set before the Program is built: construction already loads
        // the default set through a relative path.
        QVERIFY(QDir::setCurrent(workingDir));
        m_program = std::make_unique<Program>();
        QCOMPARE(Form2, &menu());
        QCOMPARE(Form1, &crossword());
        menu().show();
        QVERIFY(QTest::qWaitForWindowActive(&menu()));
    }

    void clickLabel(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5)); }
    void moveOver(QWidget* widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    void typeInto(QWidget* widget, QChar character)
    {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &event);
    }

private slots:
    void initTestCase()
    {
        Accessibility::installFactories();
        m_startDir = QDir::currentPath();
    }
    void init()
    {
        m_recorded.clear();
    }
    void cleanup()
    {
        // The screens must be gone before the next test builds new ones, and their destruction has
        // to clear Form1 and Form2.
        m_program.reset();
        QVERIFY(!Form1 && !Form2);
        QDir::setCurrent(m_startDir);
    }

    // The menu's figures: nothing stands over another control but on the meadow, every control lies within
    // the client area the screen is fitted for (which the crossword screen's largest one holds too), and the
    // grades stand in one column a subject, in order, below the subjects' names.
    void menuLayoutKeepsItsControlsApart()
    {
        TForm2 menu;
        menu.show();
        const QList<QWidget*> controls = shownControls(*menu.surface());
        QCOMPARE(controls.size(), 16); // every control the menu has before its credits
        QCOMPARE(overlaps(controls, "Image1"), QStringList());
        QCOMPARE(outside(controls, QRect(QPoint(), TForm2::ClientSize)), QStringList());
        QVERIFY(TForm2::ClientSize.width() <= TForm1::LargestClientSize.width());
        QVERIFY(TForm2::ClientSize.height() <= TForm1::LargestClientSize.height());

        const auto& grades = menu.gradeLabels();
        for (std::size_t subject = 0; subject < Subjects.size(); ++subject)
            for (std::size_t grade = 0; grade < Grades.size(); ++grade) {
                const QRect box = grades[subject * Grades.size() + grade]->geometry();
                QVERIFY(box.top() > menu.Label1->geometry().bottom());
                if (grade > 0)
                    QVERIFY(box.top() > grades[subject * Grades.size() + grade - 1]->geometry().bottom());
                if (subject > 0)
                    for (std::size_t left = 0; left < Grades.size(); ++left)
                        QVERIFY(box.left() > grades[(subject - 1) * Grades.size() + left]->geometry().right());
            }
        QCoreApplication::processEvents();
        QVERIFY(m_recorded.sounds.isEmpty()); // the start cue waits for the menu's first paint
    }

    // Every subject of the catalogue has its picture among the game's: one added without it would show an
    // empty box over its column.
    void subjectPicturesShip()
    {
        for (const Subject& subject : Subjects) {
            const QString resource = QStringLiteral(":/pictures/")
                + QLatin1String(subject.picture.data(), qsizetype(subject.picture.size()));
            QVERIFY2(!Picture(resource, Picture::Fit::Stretch, nullptr).naturalSize().isEmpty(), qPrintable(resource));
        }
    }

    // The credits panel is built when "Muallif." first shows it, then kept: hidden and shown again. It opens
    // over the grades, within the client area.
    void creditsPanel()
    {
        TForm2 menu;
        QVERIFY(!menu.GroupBox1 && !menu.Memo1 && !menu.Image5);
        menu.Label11MouseMove();
        QVERIFY(!menu.GroupBox1->isHidden() && !menu.Memo1->isHidden() && !menu.Image5->isHidden());
        QCOMPARE(outside({menu.GroupBox1}, QRect(QPoint(), TForm2::ClientSize)), QStringList());
        const GroupBox* built = menu.GroupBox1;
        QCOMPARE(menu.Memo1->text().split('\n').size(), 9);
        menu.Image1MouseMove();
        QVERIFY(menu.GroupBox1->isHidden());
        menu.Label11MouseMove();
        QCOMPARE(menu.GroupBox1, built);
        QVERIFY(!menu.GroupBox1->isHidden());
    }

    void gradeLabels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Label2") << 0 << "5-sinf" << "savollar/1/5";
        QTest::newRow("Label3") << 1 << "6-sinf" << "savollar/1/6";
        QTest::newRow("Label4") << 2 << "7-sinf" << "savollar/1/7";
        QTest::newRow("Label5") << 3 << "5-sinf" << "savollar/2/5";
        QTest::newRow("Label6") << 4 << "6-sinf" << "savollar/2/6";
        QTest::newRow("Label7") << 5 << "7-sinf" << "savollar/2/7";
        QTest::newRow("Label8") << 6 << "5-sinf" << "savollar/3/5";
        QTest::newRow("Label9") << 7 << "6-sinf" << "savollar/3/6";
        QTest::newRow("Label10") << 8 << "7-sinf" << "savollar/3/7";
    }
    void gradeLabels()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, folder);
        start(DATA_DIR);
        CaptionButton* label = menu().gradeLabels()[static_cast<std::size_t>(index)];
        QSignalSpy chosen(&menu(), &TForm2::gradeChosen);
        QVERIFY(!menu().SelectedFolder);
        QCOMPARE(label->objectName(), QString(QTest::currentDataTag()));
        QCOMPARE(label->text(), caption);
        QCOMPARE(inkOf(label), Navy);
        clickLabel(label);
        QCOMPARE(chosen.size(), 1);
        const auto set = chosen.at(0).at(0).value<SetId>();
        QVERIFY(menu().SelectedFolder == set);
        QCOMPARE(QString::fromStdString(setFolderFor(set.subject, set.grade)), folder);
        QCOMPARE(QString::fromStdString(crossword().game().setFolder()), folder);
        QVERIFY(crossword().isVisible());
        QVERIFY(!menu().isVisible());
        QVERIFY(m_recorded.errors.isEmpty());
    }

    void hover()
    {
        start(DATA_DIR);
        moveOver(menu().Label2);
        moveOver(menu().Label6); // straight from one label to another: both stay red
        QCOMPARE(inkOf(menu().Label2), Red);
        QCOMPARE(inkOf(menu().Label6), Red);
        QCOMPARE(inkOf(menu().Label3), Navy);
        moveOver(menu().Label11);
        QCOMPARE(inkOf(menu().Label11), Red);
        QVERIFY(menu().GroupBox1->isVisible());
        for (QWidget* elsewhere : {static_cast<QWidget*>(menu().Image2), static_cast<QWidget*>(menu().BitBtn1),
                                   static_cast<QWidget*>(menu().Memo1)})
            moveOver(elsewhere);
        QVERIFY(menu().GroupBox1->isVisible());
        QTest::mouseClick(menu().Label11, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(menu().isVisible()); // a click on "Muallif." does nothing
        moveOver(menu().Image1);
        for (CaptionButton* grade : menu().gradeLabels())
            QCOMPARE(inkOf(grade), Navy);
        QCOMPARE(inkOf(menu().Label11), Lime);
        QVERIFY(!menu().GroupBox1->isVisible());
    }

    void startUp()
    {
        start(DATA_DIR);
        QTRY_COMPARE(m_recorded.sounds, QStringList{"sound/boshl.wav"});
        QVERIFY(!crossword().isVisible());
        QCOMPARE(crossword().game().setFolder(), std::string("savollar/1/5"));
        QVERIFY(!crossword().board().AnswerRows[0].empty());
        QCOMPARE(menu().windowTitle(), QStringLiteral("Krossword"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().BitBtn1));
        QVERIFY(!menu().GroupBox1); // built when first shown
    }

    void missingDefaultSetIsReportedAndTheGameGoesOn()
    {
        QTemporaryDir empty;
        start(qPrintable(empty.path()));
        // One report for the whole set: loading stops at the first file that is missing.
        QCOMPARE(m_recorded.errors.size(), 1);
        // The temporary folder may be reached through a link, while the message gives the resolved
        // path; canonicalPath() makes the two comparable.
        QCOMPARE(m_recorded.errors[0], QStringLiteral("Cannot open file \"%1/savollar/1/5/krs1.txt\". No such file or directory")
                                  .arg(QDir(empty.path()).canonicalPath()));
        QVERIFY(menu().isVisible());
        // The failed load leaves an empty board, which code working on the answer rows has to cope
        // with.
        QVERIFY(crossword().board().AnswerRows[0].empty());
    }

    void returnAndChooseAnother()
    {
        start(FIXTURES_DIR "/play");
        clickLabel(menu().Label2);
        TForm1* first = Form1;
        const QString firstClue = crossword().Label5->text();
        QVERIFY(QTest::qWaitForWindowActive(&crossword()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(crossword().Edit1));

        QTest::mouseClick(crossword().BitBtn1, Qt::LeftButton);
        QVERIFY(!crossword().isVisible());
        QVERIFY(menu().isVisible());
        QCOMPARE(inkOf(menu().Label2), Navy); // no pointer moved over it
        m_recorded.sounds.clear();

        clickLabel(menu().Label3);
        QCOMPARE(Form1, first);
        QVERIFY(crossword().isVisible());
        QCOMPARE(crossword().game().setFolder(), std::string("savollar/1/6"));
        QVERIFY(crossword().Label5->text() != firstClue);
        QVERIFY(m_recorded.sounds.isEmpty()); // only start-up plays a sound

        // The focus went back to "Chiqish", which was pressed to leave: letters reach no cell yet.
        QCOMPARE(crossword().focusWidget(), static_cast<QWidget*>(crossword().BitBtn1));
        const std::string before = crossword().StringGrid1->cell(2, 0);
        typeInto(crossword().focusWidget(), u'z');
        QCOMPARE(crossword().StringGrid1->cell(2, 0), before);
        // A click on a playing cell hands the keys back to the edit box.
        QTest::mouseClick(crossword().StringGrid1, Qt::LeftButton, {},
                          crossword().StringGrid1->cellRect(3, 2).center());
        QCOMPARE(crossword().focusWidget(), static_cast<QWidget*>(crossword().Edit1));
    }

    // Children double-click: the second click of a double-click on a grade comes down on the crossword window
    // that the first one opened under the pointer.
    void doubleClickOnAGrade_data()
    {
        nextPressRows();
    }
    void doubleClickOnAGrade()
    {
        QFETCH(int, after);
        QFETCH(bool, takesEffect);
        start(FIXTURES_DIR "/play");
        const int gradeClick = QTest::lastMouseTimestamp + 10000;
        QTest::lastMouseTimestamp = gradeClick + 10000;
        timedClick(menu().Label3, QPoint(5, 5), gradeClick);
        QVERIFY(crossword().isVisible());
        const QPoint cell = crossword().StringGrid1->cellRect(3, 2).center();
        timedClick(crossword().StringGrid1, cell, gradeClick + 40 + after);

        // The greeting stays up to be read unless the press came later; a click never moves the cursor.
        QCOMPARE(crossword().Shape1->isHidden(), takesEffect);
        QCOMPARE(crossword().StringGrid1->col(), 1);
        QCOMPARE(crossword().StringGrid1->row(), 0);
        // Whatever was swallowed, the next click works.
        timedClick(crossword().StringGrid1, crossword().StringGrid1->cellRect(4, 2).center(), gradeClick + 5000);
        QVERIFY(crossword().Shape1->isHidden());
    }

    // And back: the second click of a double-click on "Chiqish" comes down on the menu, on a grade perhaps.
    void doubleClickOnChiqish_data()
    {
        nextPressRows();
    }
    void doubleClickOnChiqish()
    {
        QFETCH(int, after);
        QFETCH(bool, takesEffect);
        start(FIXTURES_DIR "/play");
        const int start = QTest::lastMouseTimestamp + 10000;
        QTest::lastMouseTimestamp = start + 20000;
        timedClick(menu().Label2, QPoint(5, 5), start);
        QVERIFY(crossword().isVisible());
        const int chiqish = start + 5000;
        timedClick(crossword().BitBtn1, crossword().BitBtn1->rect().center(), chiqish);
        QVERIFY(menu().isVisible());
        timedClick(menu().Label3, QPoint(5, 5), chiqish + 40 + after);

        QCOMPARE(crossword().isVisible(), takesEffect);
        QCOMPARE(menu().isVisible(), !takesEffect);
        QCOMPARE(crossword().game().setFolder(), std::string(takesEffect ? "savollar/1/6" : "savollar/1/5"));
    }

    void setWithAMissingFileStillSwitches()
    {
        start(FIXTURES_DIR "/play");
        // The box comes up over the crossword screen: once that is on screen and the menu is gone.
        bool crosswordOnScreen = false;
        bool menuGone = false;
        // The recorder below refers to local variables. The guard is declared after them and so
        // runs before they go, even when a check returns early.
        const auto restore = qScopeGuard([this] {
            ErrorReport::setRecorder([this](const QString& message) { m_recorded.errors << message; });
        });
        ErrorReport::setRecorder([&](const QString& message) {
            m_recorded.errors << message;
            // The window handle is null until the window has been created, hence the test before
            // asking whether it is exposed.
            crosswordOnScreen = crossword().windowHandle() && crossword().windowHandle()->isExposed();
            menuGone = !menu().isVisible();
        });
        clickLabel(menu().Label6); // savollar/2/6 has no hikmat.txt
        // Nothing may be reported during the click itself: the report has to wait for the event
        // loop, when the screens have changed over. The next check runs that loop.
        QVERIFY(m_recorded.errors.isEmpty());
        QTRY_COMPARE(m_recorded.errors.size(), 1);
        QVERIFY(m_recorded.errors[0].endsWith("savollar/2/6/hikmat.txt\". No such file or directory"));
        QVERIFY(crosswordOnScreen);
        QVERIFY(menuGone);
        QVERIFY(crossword().isVisible());
        QVERIFY(!menu().isVisible());
        // The board is the default set's stage 1 from start-up; the folder is the new one.
        QCOMPARE(crossword().game().setFolder(), std::string("savollar/2/6"));
        QCOMPARE(crossword().Label5->text(), QStringLiteral("1/5 1-bosqich, 1-savol"));
    }

    // A window hidden while minimised comes back normal: a grade click or "Chiqish" always leaves one on screen.
    void switchingShowsTheOtherScreenNormal_data()
    {
        // Both ways of leaving must end on the menu: the window's own close and the button's
        // click.
        QTest::addColumn<bool>("closedFromTheTaskBar"); // else left with "Chiqish"
        QTest::newRow("minimised, closed from the task bar") << true;
        QTest::newRow("minimised, Chiqish") << false;
    }
    void switchingShowsTheOtherScreenNormal()
    {
        QFETCH(bool, closedFromTheTaskBar);
        start(FIXTURES_DIR "/play");
        clickLabel(menu().Label2);
        QVERIFY(QTest::qWaitForWindowExposed(&crossword()));
        // Minimised first and then hidden by leaving, which is the state the crossword must shed
        // when it is next shown.
        crossword().setWindowState(Qt::WindowMinimized);
        if (closedFromTheTaskBar)
            crossword().close();
        else
            crossword().BitBtn1->click();
        QVERIFY(menu().isVisible());
        QVERIFY(!crossword().isVisible());

        // The same for the other direction: the menu is hidden while minimised by the grade click
        // that follows.
        menu().setWindowState(Qt::WindowMinimized);
        clickLabel(menu().Label3);
        QVERIFY(crossword().isVisible());
        // isVisible() is also true for a minimised window, so the state has to be checked
        // separately.
        QVERIFY(!(crossword().windowState() & Qt::WindowMinimized));
        QVERIFY(QTest::qWaitForWindowActive(&crossword()));
        QCOMPARE(crossword().game().setFolder(), std::string("savollar/1/6"));

        crossword().BitBtn1->click();
        QVERIFY(menu().isVisible());
        QVERIFY(!(menu().windowState() & Qt::WindowMinimized));
        QVERIFY(QTest::qWaitForWindowActive(&menu()));
    }

    void noContextMenuOnTheCredits()
    {
        start(DATA_DIR);
        // Memo1 and Image5 do not exist until the credits have been shown once, so this must come
        // before the loop.
        menu().Label11MouseMove();
        for (QWidget* control : {static_cast<QWidget*>(menu().Memo1), static_cast<QWidget*>(menu().Image5)}) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(control, &event);
            QVERIFY(!QApplication::activePopupWidget());
        }
        // The keyboard has its own way to a context menu, apart from the mouse event sent above.
        QTest::keyClick(menu().Memo1, Qt::Key_Menu);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The keyboard way through the menu: Tab reaches the grade labels, the arrows walk their grid.
    void tabOrderThroughTheGradeLabels()
    {
        start(DATA_DIR);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().BitBtn1));
        const QList<CaptionButton*> readingOrder{menu().Label2, menu().Label5, menu().Label8, menu().Label3, menu().Label6,
                                         menu().Label9, menu().Label4, menu().Label7, menu().Label10};
        for (CaptionButton* expected : readingOrder) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(expected));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().BitBtn1)); // the credits are hidden
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().Label10));
        // A click chooses without taking the focus from where the keyboard left it.
        QVERIFY(!menu().Label2->hasFocus());
        // Once shown, the credits text comes after the last grade label.
        menu().Label11MouseMove();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().Memo1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().BitBtn1));
    }

    void arrowsWalkTheGradeGrid_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right, next subject") << "Label2" << int(Qt::Key_Right) << "Label5";
        QTest::newRow("right at the edge") << "Label8" << int(Qt::Key_Right) << "Label8";
        QTest::newRow("left, previous subject") << "Label9" << int(Qt::Key_Left) << "Label6";
        QTest::newRow("left at the edge") << "Label3" << int(Qt::Key_Left) << "Label3";
        QTest::newRow("down, next grade") << "Label5" << int(Qt::Key_Down) << "Label6";
        QTest::newRow("down at the edge") << "Label10" << int(Qt::Key_Down) << "Label10";
        QTest::newRow("up, previous grade") << "Label4" << int(Qt::Key_Up) << "Label3";
        QTest::newRow("up at the edge") << "Label8" << int(Qt::Key_Up) << "Label8";
    }
    void arrowsWalkTheGradeGrid()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        start(DATA_DIR);
        auto* label = menu().findChild<CaptionButton*>(from);
        label->setFocus(Qt::TabFocusReason);
        QTest::keyClick(label, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QVERIFY(menu().isVisible());
    }

    void focusedGradeLabelShowsRedWithAFrame()
    {
        start(DATA_DIR);
        menu().Label5->setFocus(Qt::TabFocusReason);
        auto shownColour = [](CaptionButton* label) { return label->palette().color(QPalette::WindowText); };
        QCOMPARE(shownColour(menu().Label5), Red);
        const QImage drawn = menu().Label5->grab().toImage();
        int redOnTopEdge = 0;
        for (int x = 0; x < drawn.width(); ++x)
            redOnTopEdge += drawn.pixelColor(x, 0) == Red;
        QVERIFY2(redOnTopEdge >= drawn.width() / 2 - 1, qPrintable(QString::number(redOnTopEdge)));

        QTest::keyClick(menu().Label5, Qt::Key_Down);
        QCOMPARE(shownColour(menu().Label6), Red);
        QCOMPARE(shownColour(menu().Label5), Navy);
        QCOMPARE(inkOf(menu().Label5), Navy); // the hover state is its own: no pointer turned it red
        // Under the pointer a label turns red as always, and stays red when the focus leaves it.
        moveOver(menu().Label6);
        QTest::keyClick(menu().Label6, Qt::Key_Down);
        QCOMPARE(shownColour(menu().Label6), Red);
    }

    void enterOrSpaceOnAGradeLabelClicksIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("repeats"); // the window system's repeats of a key held down
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
        QTest::newRow("Enter held") << int(Qt::Key_Return) << 5;
        QTest::newRow("Space held") << int(Qt::Key_Space) << 5;
    }
    void enterOrSpaceOnAGradeLabelClicksIt()
    {
        QFETCH(int, key);
        QFETCH(int, repeats);
        start(FIXTURES_DIR "/play");
        menu().Label3->setFocus(Qt::TabFocusReason);
        QSignalSpy chosen(&menu(), &TForm2::gradeChosen);
        holdKey(menu().Label3, key, repeats, QString(), Repeats::Unmarked);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(chosen.at(0).at(0).value<SetId>() == (SetId{1, 6}));
        QVERIFY(crossword().isVisible());
        QVERIFY(!menu().isVisible());
        QCOMPARE(crossword().game().setFolder(), std::string("savollar/1/6"));
        // Back on the menu the focus is where the keyboard left it.
        crossword().BitBtn1->click();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu().Label3));
    }

    void endingTheGame_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Yakunlash") << 0;
        QTest::newRow("closing the menu") << 1;
        QTest::newRow("Enter on the focused Yakunlash") << 2;
    }
    void endingTheGame()
    {
        QFETCH(int, how);
        start(DATA_DIR);
        bool ended = false;
        // Queued so that it runs inside exec() below; a request to quit made before the loop
        // starts would have no effect.
        QTimer::singleShot(0, this, [&] {
            if (how == 0)
                QTest::mouseClick(menu().BitBtn1, Qt::LeftButton);
            else if (how == 1)
                menu().close();
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        // Should the game not end, the loop still does; the timer goes with the test.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // Exit code 1 marks the timeout, while a proper end gives 0, so a game that fails to end
        // shows as a failed check and not as a hang.
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        ended = QCoreApplication::exec() == 0;
        QVERIFY(ended);
    }

    void crosswordCloseReturnsToTheMenu()
    {
        start(FIXTURES_DIR "/play");
        clickLabel(menu().Label2);
        // Closing this window only goes back to the menu; closing the menu is what ends the
        // program.
        crossword().close();
        QVERIFY(!crossword().isVisible());
        QVERIFY(menu().isVisible());
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestFlows)
#include "tst_flows.moc"
