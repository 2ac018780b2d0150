// The crossword board's look on a string grid.
#include "BoardLook.h"

#include "board/BoardPainter.h"
#include "board/Layout.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"

namespace BoardLook {

namespace {

// The screen's board: letters where the grid puts its texts, the grid's own lines between the cells.
krossword::BoardStyle screenStyle(const QFont& font)
{
    krossword::BoardStyle style;
    style.font = font;
    style.textOffset = QPointF(StringGrid::TextInset, StringGrid::TextInset);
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

void drawCell(const StringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas)
{
    // The hook comes with the cell's ground as the brush and its letters' colour as the pen.
    krossword::paintCell(canvas, rect, grid.cell(col, row), canvas.brush().color(), canvas.pen().color(),
                         screenStyle(grid.font()));
}

} // namespace BoardLook
