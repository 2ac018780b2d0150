// The board drawn cell by cell with a plain painter.
#include "BoardPainter.h"

#include "text/CodePage.h"

#include <QPainter>

namespace krossword {

// Leaves its pen, brush and font set on the painter, so a caller that needs its own back must save
// them.
void paintCell(QPainter& painter, const QRectF& box, const std::string& text, const QColor& ground,
               const QColor& ink, const BoardStyle& style)
{
    const bool blocked = blockedCell(text);
    const QPen outline = blocked ? style.blockedOutline : style.outline;
    // Without a pen the box gets only its ground; style.blocked is used only in the other branch,
    // so blocked cells need a blockedOutline that has a pen.
    if (outline.style() == Qt::NoPen) {
        painter.fillRect(box, ground);
    } else {
        painter.setPen(outline);
        painter.setBrush(blocked ? style.blocked : ground);
        // In a 20-pixel cell, inset 1 puts the right line on pixel 19, the cell's last; inset 0
        // puts it on 20, the next cell's first.
        painter.drawRect(box.adjusted(0, 0, -style.inset, -style.inset));
    }
    // Nothing to draw in an empty cell, nor in the space loading leaves in an open one.
    if (blocked || text.find_first_not_of(' ') == std::string::npos)
        return;
    painter.setPen(ink);
    painter.setFont(style.font);
    if (style.letterInset) {
        const int inset = *style.letterInset;
        // The point is the baseline's, hence the ascent, measured after setFont: inset 2 and
        // ascent 12 give top + 14.
        painter.drawText(QPointF(box.left() + inset, box.top() + inset + painter.fontMetrics().ascent()),
                         CodePage::toUnicode(text));
    } else {
        painter.drawText(box, Qt::AlignCenter, CodePage::toUnicode(text));
    }
}

void paintBoard(QPainter& painter, const CellText& cellText, QPointF origin, qreal cellSize, const QColor& ink,
                const BoardStyle& style)
{
    // Column 3, row 2 at size 20 starts at origin + (60, 40).
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col)
            paintCell(painter, QRectF(origin + QPointF(col * cellSize, row * cellSize), QSizeF(cellSize, cellSize)),
                      cellText(col, row), col == 0 ? style.header : style.ground, ink, style);
}

} // namespace krossword
