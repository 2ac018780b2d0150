// A monkey on both screens: a long, seeded run of random keys, clicks, drags, hovers, grade clicks, Ok
// and Chiqish presses over sets with missing files, with the game's invariants checked after every event.
// KROSSWORD_MONKEY_SEED and KROSSWORD_MONKEY_EVENTS replay or lengthen a run; the seed is printed.
#include "Program.h"
#include "crossword/PlayableStage.h"
#include "crossword/PuzzleSet.h"
#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/CaptionButton.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"

#include <QGroupBox>
#include <QLineEdit>

#include "Recorders.h"
#include "TestFiles.h"

#include <QtTest>

#include <deque>
#include <functional>
#include <random>

using namespace krossword;

namespace {

// The handler that was in place before withoutRaiseWarnings. It is set when that one is installed,
// gets the messages let through, and is put back by cleanupTestCase.
QtMessageHandler g_nextHandler = nullptr;

// The offscreen platform cannot raise a window and says so at every screen switch.
void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The whole text has to match, so a message that merely contains these words is still passed
    // on.
    if (message != QLatin1String("This plugin does not support raise()"))
        g_nextHandler(type, context, message);
}

// Fixed, so that a run without the environment variables plays the same seed as the last one.
constexpr quint32 DefaultSeed = 20261215;
// Also the length from which monkey() insists that whole sets were solved and missing files met; a
// shorter run skips those checks.
constexpr int DefaultEvents = 100000;

// A stage a monkey can solve: every cell given except the open cells listed, whose answer is 'a'.
QByteArray easyStage(int stage, const QList<QPoint>& open)
{
    // The lines are answers, then masks, then clues, joined by CRLF. In a mask '1' is a given cell
    // and '0' an open one. Stage 2 with the open cell (1, 0) starts from "K2bcdefghi", and its
    // first answer row becomes "Kabcdefghi" while the mask row begins "101". Points are column
    // first, then row.
    QByteArrayList answers, masks;
    for (int row = 0; row < RowCount; ++row) {
        QByteArray answer = row == 0 ? QByteArray("K") + QByteArray::number(stage) + "bcdefghi" : "##########";
        QByteArray mask(ColCount, '1');
        for (const QPoint& cell : open)
            if (cell.y() == row) {
                answer[cell.x()] = 'a';
                mask[cell.x()] = '0';
            }
        answers << answer;
        masks << mask;
    }
    QByteArrayList clues;
    for (int clue = 1; clue <= ClueCount; ++clue)
        clues << "oson " + QByteArray::number(stage) + "-bosqich, " + QByteArray::number(clue) + "-savol";
    return (answers + masks + clues).join("\r\n") + "\r\n";
}

// Tallies for the closing summary, two of which also steer the run: events is the loop counter and
// the number note() puts before an entry, and a change in keys tells monkey() that the event was a
// key, which alone may move the cursor.
struct Counts {
    int events = 0;
    int keys = 0;
    int clicks = 0;
    int drags = 0;
    int pickUps = 0;
    int failedPickUps = 0;
    int successes = 0;
    int failedLoads = 0;
    int maxSolved = 0;
};

} // namespace

// Each turn of monkey() takes a snapshot, sends one random event and lets violation() compare the
// play state with that snapshot. What should happen is worked out from the set files themselves,
// by loadError() and loadStage(), so a file missing on purpose is an expected error and not a
// failure.
class TestMonkey : public QObject {
    Q_OBJECT

private:
    // Holds the sets and becomes the working folder in monkey(), so that relative folders such as
    // "savollar/1/5" are found in it.
    QTemporaryDir m_root;
    QString m_startDir;
    Recorders m_recorded;
    // Filled by violation() in the order the errors should come. The whole list is compared with
    // the recorded one, so an extra, absent or misplaced report fails the run.
    QStringList m_expectedErrors;
    // Created in monkey() once the working folder is set, and destroyed in cleanupTestCase() while
    // that folder is still current.
    std::unique_ptr<Program> m_program;
    // The folder of the set the menu chose last, as its grade labels say it.
    std::string m_chosenFolder;
    // The one source of chance. Choices follow from the order of the draws, so adding, dropping or
    // moving a pick() or chance() call changes the rest of the run for a given seed, and a seed
    // noted earlier no longer replays its failure.
    std::mt19937 m_random;
    std::deque<QString> m_recent; // the last events, shown with a failure
    Counts m_counts;
    // Set by key() and not cleared again. Until then the cursor has to rest at 0,0; afterwards it
    // has to be on a playing cell.
    bool m_keyReachedEdit1 = false;
    // The rest of a double click, left by click() for the next turn of the loop, where it takes
    // the place of a random event. Empty when nothing is pending.
    std::function<void()> m_secondClick;

    // Before the event in hand, to compare with after it.
    struct Before {
        // Chooses which screen gets the event, and afterwards tells a pick-up (hidden before,
        // visible now) from ordinary play.
        bool crosswordVisible;
        int solved;
        int cursorCol;
        int cursorRow;
        RowTexts answers;
    };

    // Like menu(), usable only while m_program exists: from its creation in monkey() to the reset
    // in cleanupTestCase().
    TForm1& crossword() { return m_program->crossword(); }
    TForm2& menu() { return m_program->menu(); }

    // Gives 0 to n - 1, and n must be above zero. A draw of 4294967295 with n = 6 gives 3. A plain
    // remainder is used because the results of the standard distributions differ between
    // libraries.
    int pick(int n) { return static_cast<int>(m_random() % static_cast<quint32>(n)); }
    // chance(5) holds for the draws 0 to 4 out of 0 to 99. It uses up one draw whatever the
    // answer.
    bool chance(int percent) { return pick(100) < percent; }

    // Called before the event is sent, so the event that breaks a rule is the last in the list.
    // The list keeps 25 entries: one is added per call, so dropping one from the front is enough.
    void note(const QString& what)
    {
        m_recent.push_back(QString::number(m_counts.events) + ": " + what);
        if (m_recent.size() > 25)
            m_recent.pop_front();
    }

    // Takes a path relative to m_root. A failed QVERIFY marks the test as failed and by default
    // returns from this helper alone, so the caller goes on to its next statement.
    void writeFile(const QString& relative, const QByteArray& bytes)
    {
        // The leading :: picks the helper from outside the class; without it the name would mean
        // this method.
        QVERIFY(::writeFile(m_root.filePath(relative), bytes));
    }
    void copySet(const QString& from, const QString& to)
    {
        // Plain files only, without subfolders. The source path is used as given, while the target
        // is relative to m_root through writeFile().
        for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
            QFile source(file.filePath());
            QVERIFY(source.open(QIODevice::ReadOnly));
            writeFile(to + "/" + file.fileName(), source.readAll());
        }
    }
    static QString fileName(SetRole role) { return QString::fromLatin1(setFileName(role)); }

    // Three easy stages and a saying, leaving out the files named.
    void easySet(const QString& folder, const QList<QPoint>& open, const QStringList& leftOut = {})
    {
        // Names in leftOut have to be spelled exactly as fileName() gives them, or the file is
        // written after all.
        for (int stage = 1; stage <= 3; ++stage)
            if (const QString name = fileName(stageRole(stage)); !leftOut.contains(name))
                writeFile(folder + "/" + name, easyStage(stage, open));
        if (const QString name = fileName(SetRole::Saying); !leftOut.contains(name))
            writeFile(folder + "/" + name, "birinchi qism\r\nikkinchi qism\r\nuchinchi qism\r\n");
    }

    // The file-open error a load from this folder gives, or nothing when it loads.
    std::optional<QString> loadError(const std::string& folder, int stage)
    {
        // The order matters, since the first file that fails is the one named in the error: the
        // stage file comes before the saying. The saying counts for stage 1 only, so a set without
        // it fails at the pick-up and not at a later stage.
        QStringList names{fileName(stageRole(stage))};
        if (stage == 1)
            names << fileName(SetRole::Saying);
        for (const QString& name : names) {
            // The expected text is compared letter for letter with what the game reports, so the
            // path is made absolute from the working folder, which must be m_root by now.
            const QString path = QDir::current().absoluteFilePath(QString::fromStdString(folder) + "/" + name);
            const QFileInfo info(path);
            // A folder under the file's name is no file either, but has its own wording:
            // savollar/3/7 has a folder called hikmat.txt and gives "Is a directory".
            if (!info.isFile())
                return QStringLiteral("Cannot open file \"%1\". %2")
                    .arg(path, info.isDir() ? "Is a directory" : "No such file or directory");
            // A stage the game refuses to play is reported the same way, with why.
            QFile file(path);
            // Only stage files are judged playable or not; for the saying it is enough that the
            // file is there.
            if (name != fileName(SetRole::Saying) && file.open(QIODevice::ReadOnly))
                if (const auto reason = unplayableReason(LineBuffer(file.readAll().toStdString(), StageLineCount), stage))
                    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, QString::fromStdString(*reason));
        }
        return std::nullopt;
    }

    QWidget* visibleScreen()
    {
        // Falls back to the menu when the crossword is hidden. That exactly one of the two is
        // visible is checked by violation() after the event.
        return crossword().isVisible() ? static_cast<QWidget*>(&crossword()) : static_cast<QWidget*>(&menu());
    }

    // Every visible widget of the visible screen, the screen itself included.
    QList<QWidget*> controls()
    {
        // Starting with the screen itself keeps the list from being empty, so anyControl() has at
        // least one widget to pick from.
        QList<QWidget*> found{visibleScreen()};
        for (QWidget* child : visibleScreen()->findChildren<QWidget*>())
            if (child->isVisible())
                found << child;
        return found;
    }

    QWidget* anyControl()
    {
        const QList<QWidget*> all = controls();
        return all[pick(static_cast<int>(all.size()))];
    }

    Qt::KeyboardModifiers modifiers()
    {
        // The five keys are drawn independently, so they can come together. About 67 events in 100
        // have none held: 0.80 x 0.92 x 0.95 x 0.98 x 0.98.
        Qt::KeyboardModifiers held;
        if (chance(20)) held |= Qt::ShiftModifier;
        if (chance(8)) held |= Qt::ControlModifier;
        if (chance(5)) held |= Qt::AltModifier;
        if (chance(2)) held |= Qt::MetaModifier;
        if (chance(2)) held |= Qt::KeypadModifier;
        return held;
    }

    QPoint somewhere(QWidget* widget)
    {
        // Mostly inside, sometimes just past the edges.
        const int w = std::max(1, widget->width()), h = std::max(1, widget->height());
        // For a widget 100 wide, x runs from -10 to 109: ten pixels beyond either edge.
        return QPoint(pick(w + 20) - 10, pick(h + 20) - 10);
    }

    // Sends one press and its release. Out of 100 keys about 35 are arrows, 30 small letters, 20
    // editing, function and modifier keys, 10 odd characters and 5 capitals.
    void key()
    {
        static const int special[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace,
                                      Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                      Qt::Key_Backtab, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                                      Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_F1, Qt::Key_F4, Qt::Key_F10,
                                      Qt::Key_Menu, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock};
        // Stays 0 for the odd characters, which arrive as text without a key code.
        int code = 0;
        QString text;
        const int kind = pick(100);
        if (kind < 35) {
            // Left and Up twice as often: the cursor drifts to the top-left corner, where the easy sets
            // have their open cells, so whole sets get solved now and then.
            static const int arrows[] = {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
            code = arrows[pick(6)];
        } else if (kind < 65) {
            // Four of the eleven letters are 'a', the answer of the open cells in the easy sets,
            // so that random typing can solve a stage.
            const char letter = "aaaabcdexyz"[pick(11)];
            code = Qt::Key_A + (letter - 'a');
            text = QString(QChar(letter));
        } else if (kind < 85) {
            code = special[pick(static_cast<int>(std::size(special)))];
            // These keys carry a control character or a space as their text, as a keyboard sends
            // them; the others in the list have none.
            if (code == Qt::Key_Backspace) text = "\b";
            if (code == Qt::Key_Return || code == Qt::Key_Enter) text = "\r";
            if (code == Qt::Key_Escape) text = "\x1b";
            if (code == Qt::Key_Space) text = " ";
            if (code == Qt::Key_Tab) text = "\t";
        } else if (kind < 95) {
            // Anything the keyboard layout might deliver: Latin-1, the Uzbek marks, symbols, controls.
            static const char16_t odd[] = {u'\'', u'`', u'~', u'#', u'0', u'1', u'\x7f', u'\x01', u'\xe9',
                                           u'\xff', u'\x80', u'\x9f', u'\x2bb', u'\x2bc', u'\x20ac',
                                           u'\x416', u'\x4e2d', u'\xfffd'};
            text = QString(QChar(odd[pick(static_cast<int>(std::size(odd)))]));
        } else {
            code = Qt::Key_A + pick(26);
            // The text is a capital whether or not Shift is among the modifiers drawn below, as
            // with Caps Lock.
            text = QString(QChar('A' + (code - Qt::Key_A)));
        }
        const Qt::KeyboardModifiers held = modifiers();
        const bool repeat = chance(5);
        // The screen's own focusWidget() is asked because it remembers the focused child even
        // while the window is not the active one. With no such child the screen gets the key
        // itself.
        QWidget* target = visibleScreen()->focusWidget() ? visibleScreen()->focusWidget() : visibleScreen();
        note(QStringLiteral("key %1 \"%2\" mods %3%4 to %5")
                 .arg(code, 0, 16).arg(text.toHtmlEscaped()).arg(held.toInt(), 0, 16)
                 .arg(repeat ? " (repeat)" : "", target->objectName()));
        // Decided before the press is sent, because the press may move the focus or switch
        // screens. Tab and Backtab are left out, as Qt normally spends them on moving the focus.
        if (target == crossword().Edit1 && code != Qt::Key_Tab && code != Qt::Key_Backtab)
            m_keyReachedEdit1 = true;
        QKeyEvent press(QEvent::KeyPress, code, held, text, repeat);
        QApplication::sendEvent(target, &press);
        // The press may have switched screens; the release goes where the press went, as a keyboard's would.
        QKeyEvent release(QEvent::KeyRelease, code, held, text, repeat);
        QApplication::sendEvent(target, &release);
        // Besides the summary, this increase is what lets violation() accept a moved cursor.
        ++m_counts.keys;
    }

    Qt::MouseButton button()
    {
        // 85 in 100 are left, 10 right and 5 middle.
        const int which = pick(100);
        return which < 85 ? Qt::LeftButton : which < 95 ? Qt::RightButton : Qt::MiddleButton;
    }

    void click(QWidget* target, QPoint at)
    {
        // Button, modifiers and position are settled once and kept in the lambda below, so both
        // halves of a double click agree.
        const Qt::MouseButton pressed = button();
        const Qt::KeyboardModifiers held = modifiers();
        const bool twice = chance(5);
        note(QStringLiteral("%1click %2 at %3,%4 button %5")
                 .arg(twice ? "double-" : "", target->objectName().isEmpty() ? target->metaObject()->className()
                                                                             : target->objectName())
                 .arg(at.x()).arg(at.y()).arg(int(pressed)));
        QTest::mouseClick(target, pressed, held, at);
        // The second half of a double click is the next event, so each event presses a button at most once.
        if (twice)
            m_secondClick = [this, target = QPointer<QWidget>(target), pressed, held, at] {
                note(QStringLiteral("second click of a double click"));
                // A whole event loop turn lies between the halves. The first click may have
                // switched screens, and then the second is dropped; QPointer turns null if the
                // widget has been destroyed meanwhile.
                if (target && target->isVisible()) {
                    QTest::mouseDClick(target, pressed, held, at);
                    // The release ends the double click, so that the button is not left down for
                    // the next event.
                    QTest::mouseRelease(target, pressed, held, at);
                }
            };
        ++m_counts.clicks;
    }

    void gridCellClick()
    {
        StringGrid* grid = crossword().StringGrid1;
        // Four in five clicks hit the middle of a cell; the rest fall anywhere on the grid or just
        // past its edge.
        const QPoint at = chance(80) ? grid->cellRect(pick(ColCount), pick(RowCount)).center() : somewhere(grid);
        click(grid, at);
    }

    // A press, a few moves with the button held (over the edges too) and a release.
    void drag()
    {
        StringGrid* grid = crossword().StringGrid1;
        const Qt::MouseButton held = chance(90) ? Qt::LeftButton : Qt::RightButton;
        QPoint at = grid->cellRect(pick(ColCount), pick(RowCount)).center();
        note(QStringLiteral("drag on the grid from %1,%2").arg(at.x()).arg(at.y()));
        QTest::mousePress(grid, held, {}, at);
        // One to six moves.
        const int moves = 1 + pick(6);
        for (int i = 0; i < moves; ++i) {
            at = somewhere(grid);
            // As Qt has it for a move, the button that caused the event is none, and the held one
            // stands in the set of buttons. That set is what makes this a drag and not a hover.
            QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
            QApplication::sendEvent(grid, &move);
        }
        // Released where the last move ended, which can be outside the grid.
        QTest::mouseRelease(grid, held, {}, at);
        ++m_counts.drags;
    }

    void hover(QWidget* target)
    {
        const QPoint at = somewhere(target);
        note(QStringLiteral("hover %1").arg(target->objectName()));
        // No button in either place, unlike the moves in drag().
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    void wheel(QWidget* target)
    {
        const QPoint at = somewhere(target);
        note(QStringLiteral("wheel on %1").arg(target->objectName()));
        // 120 is one notch of an ordinary wheel in Qt's units, up or down with equal chance.
        QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, chance(50) ? 120 : -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &turn);
    }

    void crosswordEvent()
    {
        // Weights in a thousand: 450 keys, 100 grid clicks, 50 drags, 100 clicks and 50 hovers on
        // any control, 10 wheel turns, 228 Ok, 10 Chiqish, 2 closings. The direct ways out are
        // kept rare so that a set stays up long enough to be solved; Ok is frequent because a
        // filled stage has to be handed in before a stray key spoils it.
        const int kind = pick(1000);
        if (kind < 450)
            key();
        else if (kind < 550)
            gridCellClick();
        else if (kind < 600)
            drag();
        else if (kind < 700) {
            QWidget* target = anyControl();
            click(target, somewhere(target));
        } else if (kind < 750)
            hover(anyControl());
        else if (kind < 760)
            wheel(anyControl());
        else if (kind < 988)
            click(crossword().BitBtn2, crossword().BitBtn2->rect().center()); // Ok
        else if (kind < 998) {
            note("Chiqish");
            // A plain left click, not click(), whose random button and modifiers might not press
            // it.
            QTest::mouseClick(crossword().BitBtn1, Qt::LeftButton);
        } else {
            note("close the crossword window");
            crossword().close();
        }
    }

    void menuEvent()
    {
        // Weights in a thousand: 400 grade clicks, 200 hovers, 200 clicks on any control, 150
        // keys, 30 wheel turns and 20 Yakunlash. Grades lead, since they are the way into the
        // crossword.
        const int kind = pick(1000);
        if (kind < 400) {
            const auto& grades = menu().gradeLabels();
            CaptionButton* grade = grades[static_cast<std::size_t>(pick(int(grades.size())))];
            note(QStringLiteral("grade click %1").arg(grade->objectName()));
            QTest::mouseClick(grade, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (kind < 600)
            hover(anyControl());
        else if (kind < 800) {
            QWidget* target = anyControl();
            click(target, somewhere(target));
        } else if (kind < 950)
            key();
        else if (kind < 980)
            wheel(anyControl());
        else {
            // With no event loop running, the quit it asks for ends nothing.
            note("Yakunlash");
            QTest::mouseClick(menu().BitBtn1, Qt::LeftButton);
        }
    }

    Before snapshot()
    {
        // Has to be taken before the event is sent; violation() measures every change against it.
        const Board& board = crossword().board();
        return {crossword().isVisible(), crossword().game().solvedCount(), board.CursorCol, board.CursorRow,
                board.AnswerRows};
    }

    // What the event did to the play state, against what it was allowed to do. Empty when all is well.
    QString violation(const Before& before, bool keyEvent)
    {
        // Call it once per event: besides checking, it adds to the counts and to m_expectedErrors,
        // and a second call would expect the same error twice. The expected errors are added
        // before the lists are compared further down.
        const Game& game = crossword().game();
        const Board& board = game.board();
        const bool crosswordShown = crossword().isVisible();
        // Equal means both visible or both hidden; exactly one has to show.
        if (crosswordShown == menu().isVisible())
            return "the menu and the crossword screen are both visible or both hidden";
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &crossword() && window != &menu())
                return QStringLiteral("a window of its own: %1").arg(window->metaObject()->className());

        // The set pick-up runs when the crossword screen comes up from the menu.
        if (crosswordShown && !before.crosswordVisible) {
            ++m_counts.pickUps;
            // m_chosenFolder comes from the menu's gradeChosen signal, so this ties the grade
            // clicked to the set played.
            if (game.setFolder() != m_chosenFolder)
                return "the pick-up did not take over the chosen folder";
            // The files on disk say whether the pick-up should have failed. If so, the earlier
            // set's answers and SolvedCount have to remain as they were.
            if (const auto error = loadError(game.setFolder(), 1)) {
                ++m_counts.failedPickUps;
                m_expectedErrors << *error;
                if (game.solvedCount() != before.solved || board.AnswerRows != before.answers)
                    return "a failed pick-up changed the board or the progress";
            } else {
                // A pick-up that succeeds starts over, whatever had been solved before.
                if (game.solvedCount() != 0)
                    return "a pick-up left SolvedCount at " + QString::number(game.solvedCount());
                if (board.AnswerRows != loadStage(game.setFolder(), 1).stage.answerRows)
                    return "the pick-up did not load stage 1";
            }
        } else if (game.solvedCount() < before.solved) {
            return QStringLiteral("SolvedCount fell from %1 to %2 without a pick-up").arg(before.solved).arg(game.solvedCount());
        } else if (game.solvedCount() > before.solved) {
            // One event holds at most one press of a button, so it can finish at most one stage.
            if (game.solvedCount() != before.solved + 1)
                return "one event counted more than one success";
            ++m_counts.successes;
            m_counts.maxSolved = std::max(m_counts.maxSolved, game.solvedCount());
            // The first two successes bring the next stage: going from 0 to 1 loads stage 2. From
            // the third on there is nothing to load and the answers stay. In savollar/2/5, without
            // krs2.txt, the count still rises to 1 while the board remains that of stage 1.
            if (game.solvedCount() == 1 || game.solvedCount() == 2) {
                const int next = game.solvedCount() + 1;
                if (const auto error = loadError(game.setFolder(), next)) {
                    ++m_counts.failedLoads;
                    m_expectedErrors << *error;
                    if (board.AnswerRows != before.answers)
                        return "a failed stage load changed the board";
                } else if (board.AnswerRows != loadStage(game.setFolder(), next).stage.answerRows) {
                    return "a success did not load stage " + QString::number(next);
                }
            } else if (board.AnswerRows != before.answers) {
                return "a success after the third loaded a stage";
            }
        }
        if (m_recorded.errors != m_expectedErrors)
            return QStringLiteral("errors reported: [%1], expected: [%2]")
                .arg(m_recorded.errors.join(" | "), m_expectedErrors.join(" | "));

        // Holds for a pick-up by mouse too: the new set leaves the cursor where it was.
        if (!keyEvent && (board.CursorCol != before.cursorCol || board.CursorRow != before.cursorRow))
            return "the cursor moved without a key";
        // The starting place 0,0 is not a playing cell, as those lie in columns 1 to 9 and rows 0
        // to 6. So there are two rules, and the first key to reach Edit1, of whatever kind, has to
        // bring the cursor onto a playing cell.
        if (m_keyReachedEdit1) {
            if (board.CursorCol < 1 || board.CursorCol > 9 || board.CursorRow < 0 || board.CursorRow > 6)
                return QStringLiteral("cursor off the playing cells: %1,%2").arg(board.CursorCol).arg(board.CursorRow);
        } else if (board.CursorCol != 0 || board.CursorRow != 0) {
            return "the cursor moved before any key reached Edit1";
        }
        // An empty cell is fine; only a second character is wrong.
        for (int row = 0; row < RowCount; ++row)
            for (int col = 0; col < ColCount; ++col)
                if (crossword().StringGrid1->cell(col, row).size() > 1)
                    return QStringLiteral("cell %1,%2 holds more than one character").arg(col).arg(row);

        // What may be seen: the saying lines as far as solved, the bubble whole or not at all, all the rest.
        const std::array<Label*, SayingLineCount> sayings{crossword().Label2, crossword().Label3, crossword().Label4};
        for (int line = 0; line < SayingLineCount; ++line)
            if (sayings[static_cast<std::size_t>(line)]->isHidden() == (game.solvedCount() > line))
                return QStringLiteral("saying line %1 %2 with SolvedCount %3")
                    .arg(line + 1).arg(game.solvedCount() > line ? "hidden" : "shown").arg(game.solvedCount());
        // The bubble shows a message, a hint or both, or nothing at all.
        const QWidget* hint = crossword().findChild<QWidget*>("Hint");
        // The shape behind the bubble is hidden exactly when both the message and the hint are.
        if (crossword().Shape1->isHidden() != (crossword().Label12->isHidden() && hint->isHidden()))
            return "half of the feedback bubble is shown";
        for (QWidget* control : crossword().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool optional = control == crossword().Shape1 || control == crossword().Label12 || control == hint
                || std::find(sayings.begin(), sayings.end(), control) != sayings.end();
            if (!optional && control->isHidden())
                return control->objectName() + " of the crossword screen is hidden";
        }
        // Children at any depth are looked at. GroupBox1, widgets without a name and Qt's own
        // "qt_" ones may be hidden.
        for (QWidget* control : menu().surface()->findChildren<QWidget*>())
            if (control != menu().GroupBox1 && !control->objectName().isEmpty()
                && !control->objectName().startsWith("qt_") && control->isHidden())
                return control->objectName() + " of the menu is hidden";
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Installed before the program exists, so that its first screen switch is already
        // filtered.
        g_nextHandler = qInstallMessageHandler(withoutRaiseWarnings);
        Accessibility::installFactories();
        m_startDir = QDir::currentPath();

        // Grade labels in menu order: 1/5 .. 3/7.
        easySet("savollar/1/5", {{1, 0}});
        // Two open cells, so the first answer row is "Kaacdefghi" and a stage takes two right
        // letters.
        easySet("savollar/1/6", {{1, 0}, {2, 0}});
        // savollar/1/7 is missing altogether.
        easySet("savollar/2/5", {{1, 0}}, {"krs2.txt"});
        // Without the saying the pick-up itself fails, although all three stages are there.
        easySet("savollar/2/6", {{1, 0}}, {"hikmat.txt"});
        // Plays until the second success, which then fails to load stage 3.
        easySet("savollar/2/7", {{1, 0}}, {"krs3.txt"});
        copySet(FIXTURES_DIR "/play/savollar/3/5", "savollar/3/5"); // refused: masks other than 0 and 1
        copySet(FIXTURES_DIR "/play/savollar/1/6", "savollar/3/6"); // a real crossword
        // The saying is left out as a file because the folder made below takes its name.
        easySet("savollar/3/7", {{1, 0}}, {"hikmat.txt"});
        QVERIFY(QDir().mkpath(m_root.filePath("savollar/3/7/hikmat.txt"))); // a folder in its place
    }

    void cleanupTestCase()
    {
        // The program goes first, while its sets' folder is still current and the message filter
        // still in place; the earlier handler comes back last.
        m_program.reset();
        QDir::setCurrent(m_startDir);
        qInstallMessageHandler(g_nextHandler);
    }

    void monkey()
    {
        // Text that is not a number reads as 0, which is then the seed.
        const quint32 seed = qEnvironmentVariableIsSet("KROSSWORD_MONKEY_SEED")
            ? qEnvironmentVariable("KROSSWORD_MONKEY_SEED").toUInt()
            : DefaultSeed;
        // Here a value that is not a number also gives 0, and the loop below then sends no event.
        const int events = qEnvironmentVariableIsSet("KROSSWORD_MONKEY_EVENTS")
            ? qEnvironmentVariableIntValue("KROSSWORD_MONKEY_EVENTS")
            : DefaultEvents;
        // Printed before the first event, so the seed is known even if the run ends in a crash.
        qInfo("monkey seed %u, %d events (KROSSWORD_MONKEY_SEED=%u replays this run)", seed, events, seed);
        m_random.seed(seed);

        // Before the program is made, because both the game's set folders and the paths in
        // loadError() are taken from the working folder.
        QVERIFY(QDir::setCurrent(m_root.path()));
        m_program = std::make_unique<Program>();
        // Notes the folder apart from the game's own handling, to have something to check the
        // pick-up against.
        connect(&menu(), &TForm2::gradeChosen, this,
                [this](SetId set) { m_chosenFolder = setFolderFor(set.subject, set.grade); });
        menu().show();
        QCoreApplication::processEvents();
        // Starting up must report nothing, or the later comparison of error lists would be off
        // from the first event.
        QVERIFY2(m_recorded.errors.isEmpty(), qPrintable(m_recorded.errors.join('\n')));

        for (m_counts.events = 0; m_counts.events < events; ++m_counts.events) {
            const Before before = snapshot();
            const int keysBefore = m_counts.keys;
            try {
                // The exchange empties m_secondClick before the call, so a pending click runs once
                // and the next turn is random again.
                if (m_secondClick)
                    std::exchange(m_secondClick, {})();
                else if (before.crosswordVisible)
                    crosswordEvent();
                else
                    menuEvent();
            } catch (const std::exception& error) {
                QFAIL(qPrintable(QStringLiteral("an exception escaped: %1").arg(error.what())));
            }
            // Let the window system catch up after a screen switch (activation, focus), and now and then
            // paint; nothing here waits.
            // The report of a failed pick-up comes once the crossword screen is on screen.
            if (crossword().isVisible() && !before.crosswordVisible)
                QVERIFY(QTest::qWaitForWindowExposed(&crossword()));
            // Events 0, 256, 512 and so on, besides the screen switches; doing this after each of
            // 100000 events would slow the run.
            if (crossword().isVisible() != before.crosswordVisible || m_counts.events % 256 == 0)
                QCoreApplication::processEvents();
            // A click leaves m_counts.keys alone, so it counts as an event that may not move the
            // cursor.
            const QString wrong = violation(before, m_counts.keys != keysBefore);
            if (!wrong.isEmpty()) {
                QStringList recent(m_recent.begin(), m_recent.end());
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n%4")
                                     .arg(seed).arg(m_counts.events).arg(wrong, recent.join('\n'))));
            }
        }

        qInfo("%d events: %d keys, %d clicks, %d drags, %d pick-ups (%d failed), %d successes (highest "
              "SolvedCount %d), %d failed stage loads, %d errors reported",
              m_counts.events, m_counts.keys, m_counts.clicks, m_counts.drags, m_counts.pickUps,
              m_counts.failedPickUps, m_counts.successes, m_counts.maxSolved, m_counts.failedLoads,
              int(m_recorded.errors.size()));
        // The run has to reach the paths it is for: whole sets solved and every kind of missing file met.
        if (events >= DefaultEvents) {
            // Three successes mean that a set was played through to its last stage.
            QVERIFY(m_counts.maxSolved >= 3);
            QVERIFY(m_counts.failedPickUps > 0);
            QVERIFY(m_counts.failedLoads > 0);
        }
    }
};

// Runs initTestCase() first, then monkey(), then cleanupTestCase(). The moc file is included after
// it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
