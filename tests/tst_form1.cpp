// The crossword screen: its layout, the board's painting, and the game shown and played through its handlers.
#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"
#include "screens/crossword/Unit1.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"

#include <QLineEdit>
#include <QStyleHints>
#include <QWindow>
#include "toolkit/SystemColors.h"

#include "HeldKey.h"
#include "LayoutInvariants.h"
#include "Recorders.h"
#include "TimedClick.h"
#include "BoardSetUp.h"
#include "SolveBoard.h"

#include <QtTest>

using namespace krossword;

class TestForm1 : public QObject {
    Q_OBJECT

private:
    QString m_startDir;
    // Emptied before each form is built, so that a sound or error from the constructor still
    // counts: the creation test expects both lists empty.
    Recorders m_recorded;
    std::unique_ptr<TForm1> m_form;

    // Valid only between init and cleanup: outside them m_form is null and this would dereference
    // it.
    TForm1& form() { return *m_form; }

    // sendEvent delivers straight to Edit1 and returns when the handlers are done, so the result
    // can be read on the next line. Neither focus nor a visible window is needed, which is why
    // many tests never show the form.
    void press(int key, const QString& text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form().Edit1, &event);
    }
    // Sends no key code, only the text, so the form has to find the character there. That allows
    // characters such as U+02BB, for which no key code is given.
    void type(QChar character) { press(0, QString(character)); }

    // Adapter for the shared board helpers, which send their keys through a callable. The return
    // type is deduced, so this has to stand above moveTo and solve, which use it.
    auto keys()
    {
        return [this](int key, const QString& text) { press(key, text); };
    }
    // Moves the cursor with arrow keys from wherever it is to (col, row).
    void moveTo(int col, int row) { walkCursorTo(form().board(), col, row, keys()); }
    // Types the answer into every open cell of the stage on the board.
    void solve() { typeAnswersWithKeys(form().board(), keys()); }

    QString cell(int col, int row) { return QString::fromLatin1(form().StringGrid1->cell(col, row)); }

    // Picks a set up the way a grade click on the menu does.
    void pickUp(SetId set)
    {
        ErrorReport::guard([&] { form().FormActivate(set); });
    }
    static QString message(Message shown) { return QString::fromLatin1(messageText(shown)); }

private slots:
    void initTestCase()
    {
        Accessibility::installFactories();
        m_startDir = QDir::currentPath();
    }
    void init()
    {
        // Set folders such as savollar/1/5 are relative paths, and the form loads the default set
        // while it is built, so the directory has to be right before the constructor runs.
        QVERIFY(QDir::setCurrent(FIXTURES_DIR "/play"));
        m_recorded.clear();
        m_form = std::make_unique<TForm1>();
    }
    void cleanup()
    {
        m_form.reset();
        QDir::setCurrent(m_startDir);
    }

    // The layout's figures hold with every shipped stage's own clues, the letter blocks grown, the saying
    // shown and a message in the bubble: nothing overlaps but what is meant to, the captions lie on the
    // chalkboard, and the window stays within its largest client size.
    void layoutKeepsItsControlsApart_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("stage");
        for (const Subject& subject : Subjects)
            for (const int grade : Grades)
                for (int stage = 1; stage <= 3; ++stage)
                    QTest::addRow("%s stage %d", setFolderFor(subject.id, grade).c_str(), stage)
                        << subject.id << grade << stage;
    }
    void layoutKeepsItsControlsApart()
    {
        QFETCH(int, subject);
        QFETCH(int, grade);
        QFETCH(int, stage);
        QVERIFY(QDir::setCurrent(DATA_DIR));
        form().show();
        pickUp({subject, grade});
        if (stage > 1)
            ErrorReport::guard([&] { form().Tanlash(stage); });
        QVERIFY(m_recorded.errors.isEmpty());
        QVERIFY(form().Label2->isHidden() && form().Label3->isHidden() && form().Label4->isHidden());
        for (QWidget* saying : {form().Label2, form().Label3, form().Label4})
            saying->show();
        form().Gap(Message::Praise);
        form().Image2MouseMove();

        const QList<QWidget*> controls = shownControls(form());
        QCOMPARE(controls.size(), 21); // every control the screen has
        // The bubble holds its message, and the grown letter blocks reach over its right end.
        const QSet<QString> meantTo{"Image2/Shape1", "Shape1/Label12"};
        QCOMPARE(overlaps(controls, "Image1", meantTo), QStringList());
        const QRect chalkboard = form().Image1->geometry();
        QList<QWidget*> captions{form().Label1};
        for (QWidget* caption : {form().Label2, form().Label3, form().Label4, form().Label5, form().Label6,
                                 form().Label7, form().Label8, form().Label9, form().Label10, form().Label11})
            captions << caption;
        QCOMPARE(outside(captions, chalkboard), QStringList());
        QVERIFY(form().size().width() <= TForm1::LargestClientSize.width());
        QVERIFY(form().size().height() <= TForm1::LargestClientSize.height());
        QCOMPARE(outside(controls, QRect(QPoint(), TForm1::LargestClientSize)), QStringList());
    }

    void layoutTexts()
    {
        QCOMPARE(form().windowTitle(), QStringLiteral("KROSSWORD"));
        QCOMPARE(form().Label1->text(), QStringLiteral("Krosswordni yechib Ok bossangiz xikmatli so'zni o'qiysiz ."));
        QCOMPARE(form().BitBtn1->text(), QStringLiteral("Chiqish"));
        QCOMPARE(form().BitBtn2->text(), QStringLiteral("Ok"));
        QCOMPARE(form().Edit1->maxLength(), 1);
        // Tab order: the focus holder, the grid, then the two buttons.
        QCOMPARE(form().Edit1->nextInFocusChain(), static_cast<QWidget*>(form().StringGrid1));
        QCOMPARE(form().StringGrid1->nextInFocusChain(), static_cast<QWidget*>(form().BitBtn1));
        QCOMPARE(form().BitBtn1->nextInFocusChain(), static_cast<QWidget*>(form().BitBtn2));
    }

    void windowFollowsItsControls()
    {
        form().show();
        QCOMPARE(form().size(), QSize(1049, 601));
        // The picture grows to 200 by 80 at left 880, and 880 + 200 = 1080 passes the old right
        // edge of 1049. Its bottom, 16 + 80 = 96, is far above 601, so the height stays.
        form().Image2MouseMove();
        QCOMPARE(form().Image2->size(), QSize(200, 80));
        QCOMPARE(form().size(), QSize(1080, 601));
        form().Image2MouseMove();
        QCOMPARE(form().size(), QSize(1080, 601));
        // A clue running past the right edge widens the window; hidden labels do not count.
        form().Label5->setCaption(QString(120, u'W'));
        // QRect::right() is left + width - 1, the last column inside, so the width that just holds
        // the label is one more.
        QCOMPARE(form().width(), form().Label5->geometry().right() + 1);
        form().Label2->setCaption(QString(200, u'W'));
        QVERIFY(form().width() < form().Label2->geometry().right());
        // A runaway caption stops widening the window at a size a window system can still map.
        form().Label6->setCaption(QString(100000, u'W'));
        QCOMPARE(form().width(), 8192);
    }

    void captionsFitWhenFirstShown()
    {
        // The screen is built hidden and its labels are measured as it shows: the heading and the greeting's
        // bubble keep the captions they were given hidden.
        form().show();
        for (const Label* shown : {form().Label1, form().Label12}) {
            // The reference is a label made with the same text and font once the form is visible.
            // It is a child of the form but lives for one pass only, and its destructor takes it
            // out of the form again.
            const Label fresh(shown->text(), shown->font(), Qt::black, &form());
            QCOMPARE(shown->size(), fresh.size());
        }
    }

    void createdOnStageOneOfTheDefaultSet()
    {
        const Board& board = form().board();
        QCOMPARE(form().game().setFolder(), std::string("savollar/1/5"));
        QCOMPARE(board.AnswerRows[0], std::string("1olma#####"));
        QCOMPARE(cell(0, 0), "1");
        QCOMPARE(cell(1, 0), "o"); // given first letter
        QCOMPARE(cell(2, 0), " ");
        QCOMPARE(cell(5, 0), "#");
        QCOMPARE(form().Label5->text(), QStringLiteral("1/5 1-bosqich, 1-savol"));
        QCOMPARE(form().Label11->text(), QStringLiteral("1/5 1-bosqich, 7-savol"));
        QCOMPARE(form().Label2->text(), QStringLiteral("1/5 birinchi qator"));
        QVERIFY(form().Label2->isHidden());
        QCOMPARE(form().Label12->text(), message(Message::Greeting));
        QVERIFY(!form().Shape1->isHidden() && !form().Label12->isHidden());
        QVERIFY(m_recorded.sounds.isEmpty());
        QVERIFY(m_recorded.errors.isEmpty());
        QCOMPARE(form().StringGrid1->col(), 1);
        QCOMPARE(form().StringGrid1->row(), 0);
    }

    void entry_data()
    {
        QTest::addColumn<QList<int>>("keys");    // Qt keys; a negative value types the character -value
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("row0");        // cells 1..4 of row 0 afterwards
        // The cursor starts at (0, 0) and the first key brings it to column 1. That cell holds the
        // given letter o, so the x is dropped.
        QTest::newRow("first letter goes to column 1, a given cell")
            << QList<int>{-'x'} << QPoint(1, 0) << "o   ";
        QTest::newRow("letter into an open cell")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -'l'} << QPoint(2, 0) << "ol  ";
        QTest::newRow("second letter replaces the first")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -'l', -'m'} << QPoint(2, 0) << "om  ";
        QTest::newRow("typing never moves the cursor")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -'a', -'b', -'c'} << QPoint(2, 0) << "oc  ";
        QTest::newRow("capital stored as typed")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -'L'} << QPoint(2, 0) << "oL  ";
        // Five times Right walks through to column 5: a # stops the typing, not the cursor.
        QTest::newRow("blocked cell takes nothing")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, -'z'}
            << QPoint(5, 0) << "o   ";
        QTest::newRow("Backspace clears to a space")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -'l', Qt::Key_Backspace} << QPoint(2, 0) << "o   ";
        QTest::newRow("Enter and Escape store nothing")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -'l', Qt::Key_Return, Qt::Key_Escape} << QPoint(2, 0) << "ol  ";
        QTest::newRow("Uzbek o' mark becomes an apostrophe")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -0x02BB} << QPoint(2, 0) << "o'  ";
        QTest::newRow("right single quote becomes an apostrophe")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -0x2019} << QPoint(2, 0) << "o'  ";
        QTest::newRow("left single quote becomes an apostrophe")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -0x2018} << QPoint(2, 0) << "o'  ";
        // U+0436 is a Cyrillic letter with no byte in the game's code page. The cell keeps its
        // space; no substitute is stored.
        QTest::newRow("a letter outside the code page is not entered")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, -0x0436} << QPoint(2, 0) << "o   ";
        // The cursor stays in column 0, so Tab does not even count as the first key that would
        // bring it to column 1.
        QTest::newRow("Tab reaches neither handler")
            << QList<int>{Qt::Key_Tab} << QPoint(0, 0) << "o   ";
    }
    void entry()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, cursor);
        QFETCH(QString, row0);
        for (int key : keys) {
            // Qt's key codes are positive, so the sign alone tells a character from a key.
            // Backspace, Enter and Escape carry the control character that a keyboard sends as
            // their text, so a form that stored it would fail the row.
            if (key < 0)
                type(QChar(-key));
            else if (key == Qt::Key_Backspace)
                press(key, QStringLiteral("\b"));
            else if (key == Qt::Key_Return)
                press(key, QStringLiteral("\r"));
            else if (key == Qt::Key_Escape)
                press(key, QStringLiteral("\x1b"));
            else
                press(key);
        }
        QCOMPARE(QPoint(form().board().CursorCol, form().board().CursorRow), cursor);
        QCOMPARE(cell(1, 0) + cell(2, 0) + cell(3, 0) + cell(4, 0), row0);
        // With the cursor still in column 0 the two differ, since the highlight is in column 1
        // then. Only the Tab row is left out by this.
        if (cursor.x() > 0)
            QCOMPARE(QPoint(form().StringGrid1->col(), form().StringGrid1->row()), cursor);
    }

    // Dead keys, compose sequences and input methods deliver text as commits, not key presses.
    void inputMethodCommits_data()
    {
        QTest::addColumn<QList<int>>("keysBefore"); // Qt keys pressed before the commit
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("row0");          // cells 1..4 of row 0 afterwards
        const QList<int> toColumn2{Qt::Key_Right, Qt::Key_Right};
        QTest::newRow("dead-key apostrophe") << toColumn2 << "'" << "o'  ";
        QTest::newRow("accented letter from a dead key") << toColumn2 << QStringLiteral("\u00f3") << "o\u00f3  ";
        QTest::newRow("Uzbek o' mark becomes an apostrophe") << toColumn2 << QStringLiteral("\u02bb") << "o'  ";
        QTest::newRow("Uzbek g' mark becomes an apostrophe") << toColumn2 << QStringLiteral("\u02bc") << "o'  ";
        QTest::newRow("autocorrected right single quote becomes an apostrophe")
            << toColumn2 << QStringLiteral("\u2019") << "o'  ";
        // One commit may carry several characters. Both go to column 2, because typing does not
        // move the cursor: a is written first, then b replaces it.
        QTest::newRow("each character in turn, the last stays") << toColumn2 << "ab" << "ob  ";
        QTest::newRow("outside the code page: not entered") << toColumn2 << QStringLiteral("\u0436") << "o   ";
        QTest::newRow("an empty commit changes nothing") << toColumn2 << "" << "o   ";
        QTest::newRow("given cell takes nothing") << QList<int>{Qt::Key_Left} << "x" << "o   ";
        QTest::newRow("blocked cell takes nothing")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << "x" << "o   ";
    }
    void inputMethodCommits()
    {
        QFETCH(QList<int>, keysBefore);
        QFETCH(QString, commit);
        QFETCH(QString, row0);
        for (int key : keysBefore)
            press(key);
        // An event with a commit string and no key press: the text reaches the form by another
        // path, which has to apply the same rules as typing.
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(form().Edit1, &event);
        QCOMPARE(cell(1, 0) + cell(2, 0) + cell(3, 0) + cell(4, 0), row0);
    }

    void commitGoesToTheCursorNotToAClickedCell()
    {
        // An input method that finishes a character after a click elsewhere on the board: the click moved
        // neither the cursor nor the highlight, and the commit writes into the cursor's cell.
        form().show();
        // Clicks move the focus, and that can be relied on only in an active window, so the tests
        // that check the focus wait for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QTest::mouseClick(form().StringGrid1, Qt::LeftButton, {}, form().StringGrid1->cellRect(4, 0).center());
        QCOMPARE(form().StringGrid1->col(), 2);
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("\u02bb"));
        QApplication::sendEvent(form().Edit1, &event);
        QCOMPARE(cell(2, 0), QStringLiteral("'"));
        QCOMPARE(cell(4, 0), QStringLiteral(" "));
    }

    void noContextMenu_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("right click") << int(QContextMenuEvent::Mouse);
        QTest::newRow("Menu key") << int(QContextMenuEvent::Keyboard);
    }
    void noContextMenu()
    {
        QFETCH(int, reason);
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        for (QWidget* target : form().findChildren<QWidget*>()) {
            QContextMenuEvent event(QContextMenuEvent::Reason(reason), QPoint(0, 0), target->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(target, &event);
            // A line edit's standard menu opens as a popup and stays up after sendEvent returns,
            // so an open menu would be found here. The object name tells which widget opened it.
            QVERIFY2(!QApplication::activePopupWidget(), qPrintable(target->objectName()));
        }
    }

    void bubbleHidesOnlyWhenTheHighlightMoves()
    {
        press(Qt::Key_Left); // cursor to (1, 0): the highlight is there already
        QVERIFY(!form().Label12->isHidden());
        type(u'a');
        QVERIFY(!form().Label12->isHidden());
        press(Qt::Key_Down);
        QVERIFY(form().Shape1->isHidden() && form().Label12->isHidden());
        form().Gap(Message::Praise);
        QVERIFY(!form().Shape1->isHidden() && !form().Label12->isHidden());
        // The first Up moves the highlight back to row 0 and hides the bubble; the second finds
        // nothing to move and must not bring it back.
        press(Qt::Key_Up);
        press(Qt::Key_Up); // against the edge: nothing moves
        QVERIFY(form().Label12->isHidden());
    }

    void gridClickHandsTheKeysBack()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // One Down takes the fresh cursor from (0, 0) to (1, 1): the step off column 0 and the
        // step down happen on the same key.
        press(Qt::Key_Down);
        form().BitBtn2->setFocus();
        form().Gap(Message::Praise);
        QTest::mouseClick(form().StringGrid1, Qt::LeftButton, {}, form().StringGrid1->cellRect(4, 3).center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().Edit1));
        QVERIFY(form().Label12->isHidden());
        // The board has one cursor, which a click does not move: the highlight stays on it.
        QCOMPARE(QPoint(form().board().CursorCol, form().board().CursorRow), QPoint(1, 1));
        QCOMPARE(QPoint(form().StringGrid1->col(), form().StringGrid1->row()), QPoint(1, 1));
        // A press in the fixed column gives the grid the focus; an arrow on the grid hands the keys back.
        QTest::mousePress(form().StringGrid1, Qt::LeftButton, {}, form().StringGrid1->cellRect(0, 2).center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().StringGrid1));
        QTest::keyClick(form().StringGrid1, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().Edit1));
        QCOMPARE(QPoint(form().StringGrid1->col(), form().StringGrid1->row()), QPoint(1, 1));
    }

    // The highlight is always the cell typed into: a click, a drag or the grid's own arrows move nothing
    // but the focus. Only the cursor's cell shows in the highlight colour afterwards.
    void theHighlightIsAlwaysTheCursor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("a click on a playing cell") << "click";
        QTest::newRow("a drag across playing cells") << "drag";
        QTest::newRow("Down on the focused grid") << "Down";
        QTest::newRow("End on the focused grid") << "End";
    }
    void theHighlightIsAlwaysTheCursor()
    {
        QFETCH(QString, action);
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        press(Qt::Key_Right);
        press(Qt::Key_Down); // the cursor on (1, 1)
        StringGrid& grid = *form().StringGrid1;
        const auto at = [&grid](int col, int row) { return grid.cellRect(col, row).center(); };
        if (action == "click") {
            QTest::mouseClick(&grid, Qt::LeftButton, {}, at(4, 3));
        } else if (action == "drag") {
            QTest::mousePress(&grid, Qt::LeftButton, {}, at(2, 2));
            QMouseEvent drag(QEvent::MouseMove, QPointF(at(5, 4)), grid.mapToGlobal(QPointF(at(5, 4))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&grid, &drag);
            QTest::mouseRelease(&grid, Qt::LeftButton, {}, at(5, 4));
        } else {
            QTest::mousePress(&grid, Qt::LeftButton, {}, at(0, 2));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&grid));
            QTest::keyClick(&grid, action == "Down" ? Qt::Key_Down : Qt::Key_End);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().Edit1));
        QCOMPARE(QPoint(grid.col(), grid.row()), QPoint(1, 1));
        const QImage painted = grid.grab().toImage();
        for (int row = 0; row < RowCount; ++row)
            for (int col = 1; col < ColCount; ++col) {
                // A corner of the cell that no letter reaches.
                const QPoint corner = grid.cellRect(col, row).bottomRight() - QPoint(3, 3);
                const bool highlighted = painted.pixelColor(corner) == SystemColors::Highlight;
                QVERIFY2(highlighted == (QPoint(col, row) == QPoint(1, 1)),
                         qPrintable(QStringLiteral("cell %1,%2").arg(col).arg(row)));
            }
    }

    // Children double-click: after a success the second press of a double-click on Ok would check the empty
    // stage just loaded. Within the double-click interval it passes; after a failure every click checks.
    void doubleClickOnOk_data()
    {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const QString praise = "sound/olqish.wav";
        const QString error = "sound/Xato.wav";
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("after"); // ms from the first click's release to the second press
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("solved, second click of a double-click") << true << 90 << QStringList{praise};
        QTest::newRow("solved, last moment of the interval") << true << interval - 1 << QStringList{praise};
        QTest::newRow("solved, once the interval is over") << true << interval << QStringList{praise, error};
        QTest::newRow("wrong board, double-click") << false << 90 << QStringList{error, error};
    }
    void doubleClickOnOk()
    {
        QFETCH(bool, solved);
        QFETCH(int, after);
        QFETCH(QStringList, heard);
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        if (solved)
            solve();
        m_recorded.sounds.clear();
        const auto click = [this](int time) { timedClick(form().BitBtn2, form().BitBtn2->rect().center(), time); };
        const int first = QTest::lastMouseTimestamp + 10000;
        QTest::lastMouseTimestamp = first + 10000;
        click(first);
        click(first + 40 + after);

        QCOMPARE(m_recorded.sounds, heard);
        QCOMPARE(form().game().solvedCount(), solved ? 1 : 0);
        QCOMPARE(form().Label12->text(), message(heard.size() == 1 ? Message::Praise : Message::Failure));
        // Whatever was let pass, a later click checks again.
        click(first + 5000);
        QCOMPARE(m_recorded.sounds.size(), heard.size() + 1);
    }

    // The hints beneath the bubble's message: a Cyrillic letter asks for the Latin keyboard, Caps Lock on an
    // otherwise right board is named; both go with the bubble, and the messages stay as they are.
    void hints_data()
    {
        QTest::addColumn<QString>("board"); // "caps": the answers typed in capitals; "caps+wrong": one not
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // the bubble's text afterwards; empty: Label12 hidden
        QTest::addColumn<QString>("hint");    // empty: no hint
        const QString latin = QString::fromLatin1(hintText(Hint::LatinKeyboard));
        const QString caps = QString::fromLatin1(hintText(Hint::CapsLock));
        QTest::newRow("a Russian letter") << "" << QString(QChar(0x0444)) << "" << latin;
        QTest::newRow("an Uzbek Cyrillic letter") << "" << QString(QChar(0x049B)) << "" << latin;
        QTest::newRow("a Latin letter") << "" << "a" << "" << "";
        QTest::newRow("Caps Lock on a right board") << "caps" << "" << message(Message::Failure) << caps;
        QTest::newRow("Caps Lock and another wrong letter") << "caps+wrong" << "" << message(Message::Failure)
                                                            << "";
        QTest::newRow("a plain wrong board") << "empty" << "" << message(Message::Failure) << "";
    }
    void hints()
    {
        QFETCH(QString, board);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, hint);
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QLabel* hintLabel = form().findChild<QLabel*>("Hint");
        QVERIFY(hintLabel);
        QVERIFY(hintLabel->isHidden());
        press(Qt::Key_Right);
        press(Qt::Key_Right); // the highlight moves: the greeting goes
        QVERIFY(form().Shape1->isHidden());
        m_recorded.sounds.clear();
        if (!typed.isEmpty()) {
            type(typed.at(0));
            QVERIFY(m_recorded.sounds.isEmpty());
            // Nothing the board cannot hold is entered.
            QCOMPARE(cell(2, 0), hint.isEmpty() ? typed : QStringLiteral(" "));
        } else {
            if (board != "empty")
                typeAnswersWithKeys(form().board(), [this](int key, const QString& text) {
                    press(key, key ? text : text.toUpper());
                });
            if (board == "caps+wrong") {
                moveTo(2, 1);
                type(u'x');
            }
            form().BitBtn2Click();
        }
        QCOMPARE(form().Shape1->isHidden(), hint.isEmpty() && message.isEmpty());
        QCOMPARE(form().Label12->isHidden(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(form().Label12->text(), message);
        QCOMPARE(hintLabel->isHidden(), hint.isEmpty());
        if (hint.isEmpty())
            return;
        QCOMPARE(hintLabel->text(), hint);
        // Inside the ellipse, beneath the message.
        QVERIFY(form().Shape1->geometry().contains(hintLabel->geometry()));
        QVERIFY(hintLabel->y() >= form().Label12->geometry().bottom());
        form().StringGrid1Click();
        QVERIFY(form().Shape1->isHidden() && hintLabel->isHidden());
        // The next message comes without the hint.
        form().BitBtn2Click();
        QVERIFY(!form().Label12->isHidden() && hintLabel->isHidden() == (board != "caps"));
    }

    void messages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("sound");
        QTest::newRow("greeting is silent") << 0 << "";
        QTest::newRow("failure") << 1 << "sound/Xato.wav";
        QTest::newRow("praise") << 2 << "sound/olqish.wav";
        QTest::newRow("victory") << 3 << "sound/galaba.WAV";
    }
    void messages()
    {
        QFETCH(int, number);
        QFETCH(QString, sound);
        form().Gap(Message::Failure);
        m_recorded.sounds.clear();
        form().StringGrid1Click();
        form().Gap(Message(number));
        QVERIFY(!form().Shape1->isHidden() && !form().Label12->isHidden());
        QCOMPARE(form().Label12->text(), message(Message(number)));
        QCOMPARE(m_recorded.sounds, sound.isEmpty() ? QStringList() : QStringList{sound});
    }

    void playThrough()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        form().BitBtn2Click();
        QCOMPARE(form().Label12->text(), message(Message::Failure));
        QCOMPARE(m_recorded.sounds, QStringList{"sound/Xato.wav"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().Edit1));
        QCOMPARE(form().game().solvedCount(), 0);

        struct Expect { int solved; QString clue; std::array<bool, 3> sayings; Message message; QString sound; };
        // The third success loads no stage, so its clue is still that of stage 3. On the fourth
        // pass the board is the same solved one: the count rises to 4 and Praise replaces Victory.
        // The outer braces are the std::array, the inner ones the array it holds.
        const std::array<Expect, 4> expected{{
            {1, "1/5 2-bosqich, 1-savol", {true, false, false}, Message::Praise, "sound/olqish.wav"},
            {2, "1/5 3-bosqich, 1-savol", {true, true, false}, Message::Praise, "sound/olqish.wav"},
            {3, "1/5 3-bosqich, 1-savol", {true, true, true}, Message::Victory, "sound/galaba.WAV"},
            {4, "1/5 3-bosqich, 1-savol", {true, true, true}, Message::Praise, "sound/olqish.wav"},
        }};
        for (const Expect& step : expected) {
            solve();
            form().BitBtn2->setFocus();
            m_recorded.sounds.clear();
            form().BitBtn2Click();
            QCOMPARE(form().game().solvedCount(), step.solved);
            QCOMPARE(form().Label5->text(), step.clue);
            QCOMPARE(!form().Label2->isHidden(), step.sayings[0]);
            QCOMPARE(!form().Label3->isHidden(), step.sayings[1]);
            QCOMPARE(!form().Label4->isHidden(), step.sayings[2]);
            QCOMPARE(form().Label12->text(), message(step.message));
            QCOMPARE(m_recorded.sounds, QStringList{step.sound});
            // After a success the focus stays on Ok.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().BitBtn2));
        }
        QVERIFY(m_recorded.errors.isEmpty());
    }

    // A keyboard pupil holds a key on Ok over a solved board: one check, one praise; the repeats do not
    // check the next stage's empty board.
    void heldKeyOnOkChecksOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Repeats>("marking");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << Repeats::Marked;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << Repeats::Marked;
        QTest::newRow("Space") << int(Qt::Key_Space) << " " << Repeats::Marked;
        QTest::newRow("Enter, repeats unmarked") << int(Qt::Key_Return) << "\r" << Repeats::Unmarked;
        QTest::newRow("Space, repeats unmarked") << int(Qt::Key_Space) << " " << Repeats::Unmarked;
    }
    void heldKeyOnOkChecksOnce()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Repeats, marking);
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        solve();
        form().BitBtn2->setFocus();
        holdKey(form().BitBtn2, key, 8, text, marking);
        // The count alone would not betray a second check: on stage 2's empty board it would fail
        // and leave the count at 1. It would change the text to Failure, though, add
        // sound/Xato.wav and move the focus to Edit1, which the next three lines would catch.
        QCOMPARE(form().game().solvedCount(), 1);
        QCOMPARE(form().Label12->text(), message(Message::Praise));
        QCOMPARE(m_recorded.sounds, QStringList{"sound/olqish.wav"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().BitBtn2));
    }

    void missingNextStage()
    {
        // A set whose krs2.txt is missing: the success counts, the saying shows, the board stays.
        pickUp({2, 5});
        solve();
        m_recorded.sounds.clear();
        form().BitBtn2Click();
        QCOMPARE(m_recorded.errors.size(), 1);
        QVERIFY(m_recorded.errors[0].contains("savollar/2/5/krs2.txt"));
        QCOMPARE(form().game().solvedCount(), 1);
        QVERIFY(!form().Label2->isHidden());
        QVERIFY(m_recorded.sounds.isEmpty()); // no message, no cue
        QCOMPARE(form().Label5->text(), QStringLiteral("2/5 1-bosqich, 1-savol"));
        // The next Ok on the same solved board counts the second success and loads stage 3.
        form().BitBtn2Click();
        QCOMPARE(form().game().solvedCount(), 2);
        QVERIFY(!form().Label3->isHidden());
        QCOMPARE(form().Label5->text(), QStringLiteral("2/5 3-bosqich, 1-savol"));
    }

    void blockedCellsPaintGrey()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        StringGrid& grid = *form().StringGrid1;
        BoardSetUp::setCell(form(), 0, 3, "#");  // fixed column
        BoardSetUp::setCell(form(), 1, 0, "#");  // the current cell, highlighted
        BoardSetUp::setCell(form(), 2, 2, "#x"); // two characters: painted as text
        const QImage image = grid.grab().toImage();
        const auto centre = [&](int col, int row) { return image.pixelColor(grid.cellRect(col, row).center()); };
        const QColor grey(128, 128, 128);
        QCOMPARE(centre(0, 3), grey);
        QCOMPARE(centre(1, 0), grey);
        QVERIFY(centre(2, 2) != grey);
        // The grey square has a black border on its outermost pixels.
        QCOMPARE(image.pixelColor(grid.cellRect(1, 0).topLeft()), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(grid.cellRect(1, 0).bottomRight()), QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
