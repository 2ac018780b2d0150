// The crossword board's look on a string grid.
#include "BoardLook.h"

#include "board/BoardPainter.h"
#include "board/Layout.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"

namespace BoardLook {

namespace {

// A blocked cell on the screen: the grid's own lines between the cells, the box's outline on its own pixels.
krossword::BoardStyle screenStyle()
{
    krossword::BoardStyle style;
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
    // The grid has already painted the cell's ground and letter as the painter would; only a blocked cell
    // changes. The hook comes with the cell's ground as the brush and its letters' colour as the pen.
    const std::string text = grid.cell(col, row);
    if (krossword::blockedCell(text))
        krossword::paintCell(canvas, rect, text, canvas.brush().color(), canvas.pen().color(), screenStyle());
}

} // namespace BoardLook
