// The crossword board's look on a string grid.
#include "BoardLook.h"

#include "board/BoardPainter.h"
#include "board/Layout.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"

namespace BoardLook {

namespace {

// A cell on the screen: the grid's own lines between the cells, a blocked box's outline on its own pixels,
// the letter at the grid's inset.
krossword::BoardStyle screenStyle(const QFont& font)
{
    krossword::BoardStyle style;
    style.font = font;
    style.letterInset = StringGrid::TextInset;
    style.blocked = SystemColors::Gray;
    style.blockedOutline = QPen(QColor(0, 0, 0));
    style.inset = 1;
    return style;
}

} // namespace

void dress(StringGrid& grid)
{
    grid.setFont(Fonts::font(krossword::layout::GridFont));
    QPalette board = grid.palette();
    board.setColor(QPalette::Text, QColor(255, 0, 0));
    grid.setPalette(board);
}

void drawCell(const StringGrid::DrawnCell& cell, QPainter& canvas)
{
    // The painter comes with the grid's font. A blocked box stands on the cell's ground, which shows in a
    // device pixel at its edge below a ratio of 1.
    if (krossword::blockedCell(cell.text))
        canvas.fillRect(cell.rect, cell.ground);
    krossword::paintCell(canvas, cell.rect, cell.text, cell.ground, cell.ink, screenStyle(canvas.font()));
}

} // namespace BoardLook
