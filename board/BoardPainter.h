// The board drawn cell by cell with a plain painter, one way for the crossword screen, the editor's preview
// and paper: grounds, outlines, blocked cells and letters; a style says how each of them looks. Which cell is blocked is the board's own rule.
#pragma once

#include "crossword/Board.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace krossword {

struct BoardStyle {
    // The letters' font.
    QFont font;
    // Where a letter stands: in the middle of its cell, or, with an inset, this far in from the cell's
    // top-left corner to the top of the font's ascent (the screen's grid).
    std::optional<int> letterInset;
    // Drawn round every cell where no grid draws the lines between them; none on a grid.
    QPen outline = Qt::NoPen;
    // A blocked cell: a box of this colour with blockedOutline round it.
    QColor blocked;
    QPen blockedOutline;
    // How far the outlines stand in from a cell's right and bottom edge: 1 on the screen's pixels, so a
    // one-pixel outline lies on the cell's own outermost pixels; 0 on paper, where neighbours share it.
    qreal inset = 0;
    // The grounds of a whole board on paper: the row numbers' column and the others.
    QColor header;
    QColor ground;
};

// One cell: its ground, outline and letter in ink; a grey box instead where the board's rule says the text
// makes the cell blocked.
void paintCell(QPainter& painter, const QRectF& box, const std::string& text, const QColor& ground,
               const QColor& ink, const BoardStyle& style);

// A whole board from origin, cell by cell, the texts read through cellText; column 0, the row numbers,
// on the header ground.
using CellText = std::function<std::string(int col, int row)>;
void paintBoard(QPainter& painter, const CellText& cellText, QPointF origin, qreal cellSize, const QColor& ink,
                const BoardStyle& style);

} // namespace krossword
