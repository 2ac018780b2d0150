// What the controls tell a screen reader, in-process: the board's table and cells, the pressable grade
// labels, the plain labels' text. The events that make a screen reader speak need a live accessibility
// bridge and are checked over AT-SPI by a11y_playthrough.py.
#include "screens/crossword/Unit1.h"
#include "tests/BoardSetUp.h"
#include "screens/menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/CaptionButton.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"
#include "toolkit/WaveSound.h"

#include <QAccessible>
#include <QtTest>


// Builds a widget or form in each test, asks Qt for its accessible interface and compares what
// that reports with what the widget shows. Several tests then change the widget and read the same
// interface again, so an interface that kept a copy of its first answer would fail. Tests share
// only process-wide state: the accessibility factories, the error and sound recorders, and the
// working directory. initTestCase sets up the first two before any query, tests that build a
// TForm1 enter the play fixtures first, and cleanupTestCase clears the recorders and returns to
// the starting folder.
class TestAccessible : public QObject {
    Q_OBJECT

private:
    // Taken once before any test moves; the tests that change folder do not go back themselves, so
    // the folder carries over from one test to the next until cleanupTestCase.
    QString m_startDir;

private slots:
    void initTestCase()
    {
        // Must come before the first query: Qt asks the installed factories when an object's
        // interface is first requested, then keeps that interface for the object.
        Accessibility::installFactories();
        m_startDir = QDir::currentPath();
        // QFAIL returns only from this lambda, so an error report marks the running test as failed
        // while the code that reported it carries on.
        ErrorReport::setRecorder([](const QString& message) { QFAIL(qPrintable(message)); });
        WaveSound::setRecorder([](const QString&) {});
    }
    void cleanupTestCase()
    {
        // An empty function takes the recorder out, so no later report reaches a QFAIL outside a
        // test.
        ErrorReport::setRecorder({});
        WaveSound::setRecorder({});
        QDir::setCurrent(m_startDir);
    }

    void cellNames_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("letter") << QByteArray("a") << "a" << false;
        QTest::newRow("apostrophe") << QByteArray("'") << "'" << false;
        // The byte 0xE9 alone is not valid UTF-8; the name comes out as U+00E9 only if the cell's
        // bytes are read as Windows-1252.
        QTest::newRow("Windows-1252 letter") << QByteArray("\xE9") << QString(u'\u00E9') << false;
        QTest::newRow("blocked") << QByteArray("#") << "yopiq" << true;
        QTest::newRow("open, as loaded") << QByteArray(" ") << "bo'sh" << false;
        // An empty string and a single space must both read as an open cell, though the grid holds
        // different text for them.
        QTest::newRow("never filled") << QByteArray() << "bo'sh" << false;
        QTest::newRow("row number") << QByteArray("3") << "3" << false;
    }
    void cellNames()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(bool, blocked);
        // Entered before the form is built, because the stage is loaded from files under the
        // working directory.
        QVERIFY(QDir::setCurrent(FIXTURES_DIR "/play"));
        TForm1 form;
        // Shown first: the visit from the menu loads stage 1 over the board.
        form.show();
        BoardSetUp::setCell(form, 4, 2, text.toStdString());
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.StringGrid1);
        QVERIFY(board && board->tableInterface());
        // The order of arguments turns round here: setCell takes column then row (4, 2), cellAt
        // takes row then column (2, 4), and both mean the same cell.
        QAccessibleInterface* cell = board->tableInterface()->cellAt(2, 4);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->state().disabled, blocked);
        QCOMPARE(cell->text(QAccessible::Description).contains(QStringLiteral("yopiq katak")), blocked);
        // Rows are spoken counting from 1, so row index 2 is "3-qator"; the column index is spoken
        // as it stands, so column 4 is "4-katak".
        QVERIFY(cell->text(QAccessible::Description).contains(QStringLiteral("3-qator, 4-katak")));
        // The cell reads the grid's text as it is now, not as it was when first asked.
        BoardSetUp::setCell(form, 4, 2, "z");
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("z"));
        // Matters for the "blocked" row, where the same interface reported disabled a moment ago.
        QVERIFY(!cell->state().disabled);
    }

    void boardIsATableOfItsCells()
    {
        StringGrid grid(10, 7, 1);
        grid.resize(313, 225);
        grid.show();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&grid);
        QAccessibleTableInterface* table = board->tableInterface();
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(table->columnCount(), 10);
        QCOMPARE(board->childCount(), 70);
        for (int index = 0; index < 70; ++index) {
            QAccessibleInterface* cell = board->child(index);
            // Children run row by row, ten to a row: child 23 is row 2, column 3.
            QCOMPARE(cell->tableCellInterface()->rowIndex(), index / 10);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), index % 10);
            // These comparisons are of pointers, so child, cellAt and childAt must hand out the
            // same interface object for a cell, not equal copies.
            QCOMPARE(board->indexOfChild(cell), index);
            QCOMPARE(cell->parent(), board);
            QCOMPARE(table->cellAt(index / 10, index % 10), cell);
            // Where a screen reader's pointer finds the cell is where it is drawn.
            QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
        // One past the last row and one past the last column give null, not a neighbouring cell.
        QCOMPARE(table->cellAt(7, 0), nullptr);
        QCOMPARE(table->cellAt(0, 10), nullptr);
    }

    void currentCellIsFocusedAndFollowed()
    {
        StringGrid grid(10, 7, 1);
        QPoint current(1, 0);
        // The current cell lives in this test's variable: the grid reads it through the first
        // function and reports a click through the second.
        grid.setCurrentCellHook([&current] { return current; }, [&current](QPoint cell) { current = cell; });
        grid.show();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&grid);
        QAccessibleTableInterface* table = board->tableInterface();
        auto focused = [&] {
            // Collects every focused cell as (column, row), so that no focus, or two cells
            // claiming it, fails the comparison as well as a wrong cell.
            QList<QPoint> cells;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 10; ++col)
                    if (table->cellAt(row, col)->state().focused)
                        cells << QPoint(col, row);
            return cells;
        };
        QCOMPARE(focused(), QList<QPoint>{QPoint(1, 0)});
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(6, 4).center());
        QCOMPARE(focused(), QList<QPoint>{QPoint(6, 4)});
        // The click was at column 6, row 4; focusChild, the selection and the cell's own state
        // must all agree on it.
        QCOMPARE(board->focusChild(), table->cellAt(4, 6));
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{table->cellAt(4, 6)});
        QVERIFY(table->cellAt(4, 6)->tableCellInterface()->isSelected());
        // The row numbers never become current.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(0, 4).center());
        QCOMPARE(focused(), QList<QPoint>{QPoint(6, 4)});
        QVERIFY(!table->cellAt(4, 0)->state().focusable);
    }

    void pressableLabelIsAButton()
    {
        QWidget window;
        auto* pressable = new CaptionButton(QStringLiteral("5-sinf"), QFont(), Qt::black, QColor(),
                                            QStringLiteral("matematika, 5-sinf"), &window);
        auto* plain = new Label(QStringLiteral("Muallif."), QFont(), Qt::black, &window);
        window.show();

        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(pressable);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("matematika, 5-sinf"));
        // The spoken name carries the subject as well, while the text on screen stays the short
        // caption.
        QCOMPARE(pressable->text(), QStringLiteral("5-sinf"));
        QAccessibleActionInterface* actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // Attached before the action, so a click emitted directly inside doAction would be counted
        // and fail the zero check.
        QSignalSpy clicks(pressable, &CaptionButton::clicked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 0); // answered first, clicked from the event loop
        QVERIFY(clicks.wait(1000));
        QCOMPARE(clicks.count(), 1);

        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(plain);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Muallif."));
        plain->setCaption(QStringLiteral("boshqa"));
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("boshqa"));
    }

    void menuNamesSubjectAndGrade()
    {
        TForm2 menu;
        QStringList names;
        for (CaptionButton* grade : menu.gradeLabels()) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(grade);
            QCOMPARE(button->role(), QAccessible::Button);
            names << button->text(QAccessible::Name);
        }
        // Comparing whole lists fixes the number of labels and their order too: grades 5 to 7
        // within each subject.
        QCOMPARE(names, QStringList({"matematika, 5-sinf", "matematika, 6-sinf", "matematika, 7-sinf",
                                     "ingliz tili, 5-sinf", "ingliz tili, 6-sinf", "ingliz tili, 7-sinf",
                                     "geografiya, 5-sinf", "geografiya, 6-sinf", "geografiya, 7-sinf"}));
    }

    void bubbleAndSayingLines()
    {
        QVERIFY(QDir::setCurrent(FIXTURES_DIR "/play"));
        TForm1 form;
        form.show();
        // The message is a label read by its text, inside a bubble that is a notification saying it.
        QAccessibleInterface* message = QAccessible::queryAccessibleInterface(form.Label12);
        QAccessibleInterface* bubble = QAccessible::queryAccessibleInterface(form.Shape1);
        QCOMPARE(message->role(), QAccessible::StaticText);
        QCOMPARE(bubble->role(), QAccessible::Notification);
        for (QAccessibleInterface* reads : {message, bubble})
            QCOMPARE(reads->text(QAccessible::Name), QStringLiteral("Assalomu alaykum ! Yechishni boshlaymizmi?"));
        // Both interfaces were fetched before this call, so the new message must reach them
        // without another query.
        form.Gap(krossword::Message::Praise);
        for (QAccessibleInterface* reads : {message, bubble})
            QCOMPARE(reads->text(QAccessible::Name), QStringLiteral("Barakalla ! Shunday davom eting !"));
        form.StringGrid1Click();
        QVERIFY(bubble->state().invisible);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.StringGrid1);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Krossword jadvali"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form.BitBtn2)->text(QAccessible::Name), QStringLiteral("Ok"));
        // The saying lines are there to read only once shown; the clues are read from the start.
        for (QObject* line : {form.Label2, form.Label3, form.Label4})
            QVERIFY(QAccessible::queryAccessibleInterface(line)->state().invisible);
        QVERIFY(!QAccessible::queryAccessibleInterface(form.Label5)->state().invisible);
        // Works because the form is already shown: Qt counts a child widget as visible only when
        // its window is.
        form.Label2->show();
        QVERIFY(!QAccessible::queryAccessibleInterface(form.Label2)->state().invisible);
    }
};

// Supplies a main that creates the application object before the tests run, which widgets need to
// exist at all.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
