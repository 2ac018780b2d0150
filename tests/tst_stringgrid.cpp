// The board grid: when it raises its click event, how its current cell moves (by the grid's input where its
// owner lets it, else by the owner alone), and how it paints cells.
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <set>

namespace {

// The crossword screen's arrangement: the grid and a focus holder in one active window, and the texts the
// grid shows.
struct Screen {
    QWidget window;
    StringGrid* grid = new StringGrid(10, 7, 1, &window);
    QLineEdit* edit = new QLineEdit(&window);
    std::map<std::pair<int, int>, std::string> texts;
    // The owner's current cell. At first the grid's input may move it, as in the editor's preview; "own"
    // takes that away, as on the crossword screen.
    QPoint owned{1, 0};

    Screen()
    {
        // The second function lets the grid write the current cell as well as read it. Both go
        // through owned, so the grid and the test share one position.
        grid->setCurrentCellHook([this] { return owned; }, [this](QPoint cell) { owned = cell; });
        grid->setCellTextHook([this](int col, int row) {
            const auto found = texts.find({col, row});
            return found == texts.end() ? std::string() : found->second;
        });
        window.resize(500, 260);
        // The pixel checks depend on this size. Cells are 30 wide and 31 apart, starting at 2, so
        // the tenth ends at 310 and its line at 311 falls under the right border. In height the
        // last line is at 218, which leaves a strip at 219 to 222 above the bottom border.
        grid->setGeometry(0, 8, 313, 225);
        edit->setGeometry(400, 24, 20, 21);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
    // Waits for the window to become active, since no widget has keyboard focus before that. It
    // returns a result instead of using QVERIFY, which would only leave this function and let the
    // test run on.
    bool activate()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        edit->setFocus();
        return edit->hasFocus();
    }
    QPoint centre(int col, int row) const { return grid->cellRect(col, row).center(); }
    // The position is stored before the grid is told, because the grid reads it back through the
    // hook.
    void ownerMoves(QPoint cell)
    {
        owned = cell;
        grid->currentCellMoved();
    }
    void setText(int col, int row, std::string text)
    {
        texts[{col, row}] = std::move(text);
        grid->cellChanged(col, row);
    }
};

// A press-and-move with the left button held; QTest::mouseMove cannot hold a button.
void dragTo(StringGrid* grid, QPoint pos)
{
    // A move changes no button, so the button is NoButton, while the held left button goes into
    // the set of buttons.
    QMouseEvent event(QEvent::MouseMove, pos, grid->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &event);
}

// Runs one action of a script such as "press 3 2" or "key Right"; cells are given as column and row,
// pixels (suffix Px) in grid coordinates.
void perform(Screen& screen, const QString& action)
{
    // A missing word reads as empty, and a word that is no number as 0. So "key Right" gives cell
    // 0 0, which that action does not use.
    const QStringList words = action.split(' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const int a = words.value(1).toInt();
    const int b = words.value(2).toInt();
    StringGrid* grid = screen.grid;
    const QPoint atCell = screen.centre(a, b);
    const QPoint atPixel(a, b);
    static const std::map<QString, Qt::Key> keys{{"Left", Qt::Key_Left},   {"Right", Qt::Key_Right},
                                                  {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
                                                  {"Home", Qt::Key_Home},   {"End", Qt::Key_End},
                                                  {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
                                                  {"Tab", Qt::Key_Tab}};
    // Installing the hook without its second function takes the grid's write access away. The grid
    // is not told of the new position, so this action by itself raises no click.
    if (verb == "own") {
        screen.owned = QPoint(a, b);
        grid->setCurrentCellHook([&screen] { return screen.owned; });
    } else if (verb == "ownerMoves")
        screen.ownerMoves(QPoint(a, b));
    else if (verb == "focusGrid")
        grid->setFocus();
    else if (verb == "press")
        QTest::mousePress(grid, Qt::LeftButton, {}, atCell);
    else if (verb == "release")
        QTest::mouseRelease(grid, Qt::LeftButton, {}, atCell);
    else if (verb == "pressPx")
        QTest::mousePress(grid, Qt::LeftButton, {}, atPixel);
    else if (verb == "releasePx")
        QTest::mouseRelease(grid, Qt::LeftButton, {}, atPixel);
    else if (verb == "rightClick")
        QTest::mouseClick(grid, Qt::RightButton, {}, atCell);
    else if (verb == "drag")
        dragTo(grid, atCell);
    else if (verb == "key" && keys.count(words.value(1)))
        QTest::keyClick(grid, keys.at(words.value(1)));
    else
        QFAIL(qPrintable("unknown action " + action));
}

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Whether some pixel of the cell's inside (its outermost ring left out) has the colour.
bool cellShows(const QImage& image, const QRect& cell, const QColor& colour)
{
    // QRect's bottom and right are the last pixels inside, so the strict comparison skips them: 28
    // by 28 pixels of a 30 by 30 cell are searched. Smoothed glyph edges are blends, so only a
    // pixel in the solid part of a stroke matches.
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Takes in the outermost ring as well, unlike cellShows, so a stray dot or a glyph reaching over
// the cell's edge is caught.
bool cellIsPlain(const QImage& image, const QRect& cell, const QColor& colour)
{
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

} // namespace

// Qt Test runs the private slots in turn and calls a slot once for each row of the matching _data
// slot. The tests after the first build a new Screen each time, so no position or focus carries
// over.
class TestStringGrid : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyOnFirstPlayingCell();
    void clickEvents_data();
    void clickEvents();
    void cellColours_data();
    void cellColours();
    void focusRectangleOnCurrentCellWhileGridHasFocus();
    void linesAndBorder();
    void textColourClippingAndHighlightText();
    void hookGetsEachCellOnceWithItsArea();
};

void TestStringGrid::startsEmptyOnFirstPlayingCell()
{
    // No hooks and no owner here: the grid must supply its own start. Column 0 is fixed, so the
    // first playing cell is column 1, row 0.
    StringGrid grid(10, 7, 1);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(grid.row(), 0);
    QCOMPARE(grid.focusPolicy(), Qt::StrongFocus);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 10; ++col)
            QVERIFY(grid.cell(col, row).empty());
    // The texts come from the hook, and only for cells inside the grid.
    grid.setCellTextHook([](int col, int row) { return std::to_string(col) + "," + std::to_string(row); });
    QCOMPARE(grid.cell(9, 6), std::string("9,6"));
    QCOMPARE(grid.cell(0, 0), std::string("0,0"));
    // The hook would answer "10,6" for this cell, so the empty text shows that the grid itself
    // turns the cell away.
    QVERIFY(grid.cell(10, 6).empty());
    QVERIFY(grid.cell(9, 7).empty());
    QVERIFY(grid.cell(-1, 0).empty());
}

// The counts follow a few rules. A change of the current cell raises one click, and so does
// releasing the left button after a press on a playing cell. Where the grid's input may not move
// the cell, a navigation key raises one too.
void TestStringGrid::clickEvents_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<bool>("gridFocused");

    QTest::newRow("nothing") << "" << 0 << QPoint(1, 0) << false;
    QTest::newRow("the owner moves it, its input allowed") << "ownerMoves 9 6" << 1 << QPoint(9, 6) << false;

    QTest::newRow("press and release on the current cell")
        << "press 1 0; release 1 0" << 1 << QPoint(1, 0) << true;
    QTest::newRow("press and release on another cell")
        << "press 5 3; release 5 3" << 2 << QPoint(5, 3) << true;
    QTest::newRow("press alone on another cell")
        << "press 5 3" << 1 << QPoint(5, 3) << true;
    QTest::newRow("press and release in the fixed column")
        << "press 0 4; release 0 4" << 0 << QPoint(1, 0) << true;
    QTest::newRow("press and release on the border")
        << "pressPx 1 100; releasePx 1 100" << 0 << QPoint(1, 0) << true;
    // y = 220 is in the strip under the last row's line, which belongs to no cell.
    QTest::newRow("press and release below the last row")
        << "pressPx 100 220; releasePx 100 220" << 0 << QPoint(1, 0) << true;
    QTest::newRow("right button click on a cell") << "rightClick 5 3" << 0 << QPoint(1, 0) << true;

    // From 1 0 the keys go to 1 1, 1 2 and 2 2: three moves, three clicks.
    QTest::newRow("arrows with the grid focused")
        << "focusGrid; key Down; key Down; key Right" << 3 << QPoint(2, 2) << true;
    QTest::newRow("left and up at the first playing cell")
        << "focusGrid; key Left; key Up" << 0 << QPoint(1, 0) << true;
    QTest::newRow("right and down at the last cell")
        << "ownerMoves 9 6; focusGrid; key Right; key Down" << 1 << QPoint(9, 6) << true;
    // The cell ends where it began, so the count of 4 is what shows that every key moved it.
    QTest::newRow("end, page down, home, page up")
        << "focusGrid; key End; key PageDown; key Home; key PageUp" << 4 << QPoint(1, 0) << true;
    QTest::newRow("tab leaves the grid") << "focusGrid; key Tab" << 0 << QPoint(1, 0) << false;

    // The press on 3 2 moves the cell, and the release on 5 4 raises the second click though it
    // falls on another cell. The moves in between add none.
    QTest::newRow("a drag selects nothing: the pressed cell stays current")
        << "press 3 2; drag 4 3; drag 5 4; release 5 4" << 2 << QPoint(3, 2) << true;
    QTest::newRow("the owner's cell, read through the hook") << "own 4 2" << 0 << QPoint(4, 2) << false;
    // Column 0 is fixed and cannot be current, so the grid reports column 1 and keeps the row.
    QTest::newRow("the owner's fixed column reads as the first after it") << "own 0 3" << 0 << QPoint(1, 3)
                                                                           << false;
    QTest::newRow("the owner moves it: one click") << "own 4 2; ownerMoves 5 2" << 1 << QPoint(5, 2) << false;
    // The press cannot move the owner's cell, so only the release counts, against two clicks where
    // the move is allowed.
    QTest::newRow("a click elsewhere leaves the owner's cell")
        << "own 4 2; press 6 5; release 6 5" << 1 << QPoint(4, 2) << true;
    // The cell stays, yet the click is raised, so the owner hears of the key. Where the grid's
    // input may move the cell, a key that changes nothing raises none.
    QTest::newRow("a navigation key only hands the keys back") << "own 4 2; focusGrid; key Right" << 1
                                                               << QPoint(4, 2) << true;
}

void TestStringGrid::clickEvents()
{
    QFETCH(QString, script);
    QFETCH(int, clicks);
    QFETCH(QPoint, current);
    QFETCH(bool, gridFocused);

    Screen screen;
    QVERIFY(screen.activate());
    QSignalSpy spy(screen.grid, &StringGrid::clicked);
    for (const QString& action : script.split(';', Qt::SkipEmptyParts)) {
        perform(screen, action.trimmed());
        // QFAIL in perform returns from perform alone, so the loop must ask whether the test has
        // failed.
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(spy.count(), clicks);
    QCOMPARE(QPoint(screen.grid->col(), screen.grid->row()), current);
    QCOMPARE(screen.grid->hasFocus(), gridFocused);
}

// The highlight marks the current cell only while the grid lacks the focus; with the focus the
// cell keeps the window colour. Presses give the grid the focus, so the drag rows end with
// focusEdit to bring the highlight back.
void TestStringGrid::cellColours_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QColor>("colour");

    const QColor highlight = SystemColors::Highlight;
    const QColor window = SystemColors::Window;
    const QColor fixed = SystemColors::GradientActiveCaption;
    QTest::newRow("current cell, focus elsewhere") << "" << QPoint(1, 0) << highlight;
    QTest::newRow("other cell, focus elsewhere") << "" << QPoint(2, 0) << window;
    QTest::newRow("fixed cell") << "" << QPoint(0, 0) << fixed;
    QTest::newRow("fixed cell in the current row") << "ownerMoves 1 4" << QPoint(0, 4) << fixed;
    QTest::newRow("current cell, grid focused") << "focusGrid" << QPoint(1, 0) << window;
    QTest::newRow("moved current cell, focus elsewhere") << "ownerMoves 6 5" << QPoint(6, 5) << highlight;
    QTest::newRow("old current cell after a move") << "ownerMoves 6 5" << QPoint(1, 0) << window;
    // 4 3 lies inside the block from 3 2 to 5 4, so a range selection would have coloured it.
    QTest::newRow("dragged-over cell, focus elsewhere")
        << "press 3 2; drag 5 4; release 5 4; focusEdit" << QPoint(4, 3) << window;
    QTest::newRow("pressed cell of a drag, focus elsewhere")
        << "press 3 2; drag 5 4; release 5 4; focusEdit" << QPoint(3, 2) << highlight;
    QTest::newRow("the owner's cell") << "own 6 5" << QPoint(6, 5) << highlight;
    QTest::newRow("the first cell, the owner's being elsewhere") << "own 6 5" << QPoint(1, 0) << window;
}

void TestStringGrid::cellColours()
{
    QFETCH(QString, script);
    QFETCH(QPoint, cell);
    QFETCH(QColor, colour);

    Screen screen;
    QVERIFY(screen.activate());
    for (const QString& action : script.split(';', Qt::SkipEmptyParts)) {
        // Handled here because perform does not know this action and would fail the test.
        if (action.trimmed() == "focusEdit")
            screen.edit->setFocus();
        else
            perform(screen, action.trimmed());
        if (QTest::currentTestFailed())
            return;
    }
    const QImage image = screen.grid->grab().toImage();
    // No texts are set and the focus line runs at the cell's edge, so the centre pixel shows the
    // plain ground.
    const QPoint centre = screen.centre(cell.x(), cell.y());
    QCOMPARE(pixel(image, centre.x(), centre.y()), colour);
}

void TestStringGrid::focusRectangleOnCurrentCellWhileGridHasFocus()
{
    Screen screen;
    QVERIFY(screen.activate());
    screen.ownerMoves(QPoint(4, 0));
    const QRect current = screen.grid->cellRect(4, 0);

    screen.grid->setFocus();
    QImage image = screen.grid->grab().toImage();
    // The dotted line runs one pixel inside the cell: alternately dark and background.
    const int y = current.top() + 1;
    // Cell 4 0 starts at x = 126, y = 2. The dots are looked for at x = 127, 128 and 129 on y = 3,
    // then at x = 127 on y = 5 for the left side.
    QCOMPARE(pixel(image, current.left() + 1, y), SystemColors::WindowText);
    QCOMPARE(pixel(image, current.left() + 2, y), SystemColors::Window);
    QCOMPARE(pixel(image, current.left() + 3, y), SystemColors::WindowText);
    QCOMPARE(pixel(image, current.left() + 1, current.top() + 3), SystemColors::WindowText);
    QCOMPARE(pixel(image, current.left(), y), SystemColors::Window);
    QVERIFY(cellIsPlain(image, screen.grid->cellRect(5, 0), SystemColors::Window));

    screen.edit->setFocus();
    image = screen.grid->grab().toImage();
    QVERIFY(cellIsPlain(image, current, SystemColors::Highlight));
}

void TestStringGrid::linesAndBorder()
{
    Screen screen;
    QVERIFY(screen.activate());
    StringGrid* grid = screen.grid;
    const QImage image = grid->grab().toImage();
    QCOMPARE(image.size(), QSize(313, 225));

    // Column 9 starts at 2 + 9 * 31 = 281 and row 6 at 2 + 6 * 31 = 188: the border, then 30
    // pixels of cell and 1 of line for each step.
    QCOMPARE(grid->cellRect(0, 0), QRect(2, 2, 30, 30));
    QCOMPARE(grid->cellRect(9, 6), QRect(281, 188, 30, 30));

    // The sunken edge: dark above and left, light below and right.
    QCOMPARE(pixel(image, 100, 0), SystemColors::BevelShadow);
    QCOMPARE(pixel(image, 0, 100), SystemColors::BevelShadow);
    QCOMPARE(pixel(image, 100, 224), SystemColors::BevelLight);
    QCOMPARE(pixel(image, 312, 100), SystemColors::BevelLight);
    QVERIFY(pixel(image, 100, 1).lightness() < SystemColors::BevelShadow.lightness());

    // Lines after each cell: black along the fixed column, silver between playing cells.
    QCOMPARE(pixel(image, 32, 50), QColor(Qt::black));
    QCOMPARE(pixel(image, 15, 32), QColor(Qt::black));
    QCOMPARE(pixel(image, 63, 50), SystemColors::Silver);
    QCOMPARE(pixel(image, 50, 32), SystemColors::Silver);
    QCOMPARE(pixel(image, 300, 218), SystemColors::Silver);
    // The last column's line falls under the border; the strip below the last row is background.
    QCOMPARE(pixel(image, 311, 100), SystemColors::BtnFace);
    QCOMPARE(pixel(image, 100, 220), SystemColors::Window);

    // The fixed column's raised bevel: light above and left, shadow below and right.
    const QRect fixed = grid->cellRect(0, 3);
    QCOMPARE(pixel(image, fixed.left() + 10, fixed.top()), SystemColors::BevelLight);
    QCOMPARE(pixel(image, fixed.left(), fixed.top() + 10), SystemColors::BevelLight);
    QCOMPARE(pixel(image, fixed.left() + 10, fixed.bottom()), SystemColors::BevelShadow);
    QCOMPARE(pixel(image, fixed.right(), fixed.top() + 10), SystemColors::BevelShadow);
}

void TestStringGrid::textColourClippingAndHighlightText()
{
    Screen screen;
    QVERIFY(screen.activate());
    StringGrid* grid = screen.grid;
    QFont font("Liberation Serif");
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(true);
    grid->setFont(font);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Text, Qt::red);
    grid->setPalette(palette);

    // Cell 1 0 is current and the edit has the focus, so this text is drawn on the highlight.
    screen.setText(1, 0, "W");
    screen.setText(3, 1, "WWWW");
    screen.setText(5, 1, " ");
    const QImage image = grid->grab().toImage();

    // Shows first that the text was drawn at all; without it the checks for untouched neighbours
    // would also pass on an empty grid.
    QVERIFY(cellShows(image, grid->cellRect(3, 1), Qt::red));
    // Too long for its cell: the rest is cut off, not drawn over the next cell or its line.
    QVERIFY(cellIsPlain(image, grid->cellRect(4, 1), SystemColors::Window));
    QCOMPARE(pixel(image, grid->cellRect(3, 1).right() + 1, grid->cellRect(3, 1).center().y()),
             SystemColors::Silver);
    // The text starts 2 pixels in from the cell's corner.
    const QRect text = grid->cellRect(3, 1);
    // Walks the 30 pixels of the cell's top two rows and left two columns, which must all be
    // ground.
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(pixel(image, text.left() + i, text.top()), SystemColors::Window);
        QCOMPARE(pixel(image, text.left() + i, text.top() + 1), SystemColors::Window);
        QCOMPARE(pixel(image, text.left(), text.top() + i), SystemColors::Window);
        QCOMPARE(pixel(image, text.left() + 1, text.top() + i), SystemColors::Window);
    }
    QVERIFY(cellIsPlain(image, grid->cellRect(5, 1), SystemColors::Window));

    // The highlighted cell's text is in the highlight text colour, not red.
    QVERIFY(cellShows(image, grid->cellRect(1, 0), SystemColors::HighlightText));
    QVERIFY(!cellShows(image, grid->cellRect(1, 0), Qt::red));
}

void TestStringGrid::hookGetsEachCellOnceWithItsArea()
{
    Screen screen;
    QVERIFY(screen.activate());
    StringGrid* grid = screen.grid;
    // The hook paints three cells over: a playing cell, the highlighted current cell and a fixed one.
    const std::set<std::pair<int, int>> painted{{3, 2}, {1, 0}, {0, 5}};
    const QColor marker(Qt::magenta);

    std::map<std::pair<int, int>, int> calls;
    // The hook gathers its findings in flags and maps, which are checked after the painting. A
    // failed QCOMPARE inside it would leave only the hook.
    bool rectsMatch = true;
    bool textsMatch = true;
    std::map<std::pair<int, int>, StringGrid::DrawnCell> states;
    grid->setDrawCellHook([&](const StringGrid::DrawnCell& cell, QPainter& canvas) {
        ++calls[{cell.col, cell.row}];
        rectsMatch = rectsMatch && cell.rect == grid->cellRect(cell.col, cell.row);
        textsMatch = textsMatch && cell.text == grid->cell(cell.col, cell.row);
        states.insert_or_assign({cell.col, cell.row}, cell);
        // The fill reaches 5 pixels past each side, so without the clip it would cover the lines
        // that are checked further down.
        if (painted.count({cell.col, cell.row}))
            canvas.fillRect(cell.rect.adjusted(-5, -5, 5, 5), marker); // the painter is clipped to the cell
    });
    // The event loop does not run between setting the hook and this call, so the counts come from
    // this one painting.
    const QImage image = grid->grab().toImage();

    QCOMPARE(calls.size(), std::size_t(70));
    for (const auto& [cell, count] : calls)
        QCOMPARE(count, 1);
    QVERIFY(rectsMatch);
    QVERIFY(textsMatch);
    // Each cell comes with its state and the colours the state gives it.
    const StringGrid::DrawnCell& current = states.at({1, 0});
    // 1 0 is the cell a new Screen starts on, and the focus is on the edit, so its ground is the
    // highlight.
    QVERIFY(current.current && !current.fixed);
    QCOMPARE(current.ground, SystemColors::Highlight);
    QCOMPARE(current.ink, SystemColors::HighlightText);
    const StringGrid::DrawnCell& header = states.at({0, 5});
    QVERIFY(header.fixed && !header.current);
    QCOMPARE(header.ground, SystemColors::GradientActiveCaption);
    const StringGrid::DrawnCell& open = states.at({3, 2});
    QVERIFY(!open.fixed && !open.current);
    QCOMPARE(open.ground, SystemColors::Window);
    QCOMPARE(open.ink, grid->palette().color(QPalette::Active, QPalette::Text));

    // The hook's painting covers the cell, and only the cell: the lines around it are untouched.
    const QRect playing = grid->cellRect(3, 2);
    // The cell covers x = 95 to 124 and y = 64 to 93, so the lines checked next are at x = 125, y
    // = 94 and x = 94.
    QVERIFY(cellIsPlain(image, playing, marker));
    QCOMPARE(pixel(image, playing.right() + 1, playing.center().y()), SystemColors::Silver);
    QCOMPARE(pixel(image, playing.center().x(), playing.bottom() + 1), SystemColors::Silver);
    QCOMPARE(pixel(image, playing.left() - 1, playing.center().y()), SystemColors::Silver);

    // It paints in place of the default painting: no highlight shows on the current cell.
    QVERIFY(cellIsPlain(image, grid->cellRect(1, 0), marker));

    // In the fixed column the bevel is drawn over the hook's painting.
    const QRect fixed = grid->cellRect(0, 5);
    QCOMPARE(pixel(image, fixed.center().x(), fixed.center().y()), marker);
    QCOMPARE(pixel(image, fixed.left() + 10, fixed.top()), SystemColors::BevelLight);
    QCOMPARE(pixel(image, fixed.right(), fixed.top() + 10), SystemColors::BevelShadow);
}

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
