// The crossword board's look on a string grid.
#include "BoardLook.h"

#include "board/Layout.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"

namespace BoardLook {

void dress(StringGrid& grid)
{
    grid.setFont(Fonts::font(krossword::layout::GridFont));
    QPalette board = grid.palette();
    board.setColor(QPalette::Text, QColor(255, 0, 0));
    grid.setPalette(board);
}

void drawCell(const StringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas)
{
    if (grid.cell(col, row) != "#")
        return;
    canvas.setBrush(SystemColors::Gray);
    canvas.setPen(QColor(0, 0, 0));
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace BoardLook
