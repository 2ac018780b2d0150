// The dotted frame that shows which control holds the keyboard focus.
#include "toolkit/FocusFrame.h"

#include <QPainter>
#include <QPen>

void drawFocusFrame(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.save();
    QPen dots(colour, 1);
    dots.setCosmetic(true);
    dots.setDashPattern({1.0, 1.0});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
}
