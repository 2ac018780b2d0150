// The crossword board's look on a string grid, shared by the crossword screen and the editor's preview:
// the letters' font and colour, and each cell painted by the board painter.
#pragma once

#include <QPainter>
#include <QRect>

class StringGrid;

namespace BoardLook {
// The board's font and its red letters.
void dress(StringGrid& grid);
// The draw-cell hook's work: a blocked cell painted by the board painter, a grey box with a black border.
void drawCell(const StringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas);
} // namespace BoardLook
