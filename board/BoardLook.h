// The crossword board's look on a string grid, shared by the crossword screen and the editor's preview:
// its size, the letters' font and colour, and each cell painted by the board painter.
#pragma once

#include "crossword/Board.h"
#include "toolkit/StringGrid.h"

#include <QPainter>

namespace BoardLook {
// The board's cells, and five pixels below the last row, as the screen was designed.
inline constexpr QSize GridSize = StringGrid::sizeFor(krossword::ColCount, krossword::RowCount) + QSize(0, 5);
// The board's font and its red letters.
void dress(StringGrid& grid);
// The draw-cell hook's work: the cell painted by the board painter, its letter where the grid puts one and a
// blocked cell a grey box with a black border.
void drawCell(const StringGrid::DrawnCell& cell, QPainter& canvas);
} // namespace BoardLook
