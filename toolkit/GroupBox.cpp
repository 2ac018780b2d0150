// A framed panel of other controls, its frame painted at any scale.
#include "toolkit/GroupBox.h"

#include "toolkit/DeviceScale.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

void GroupBox::paintEvent(QPaintEvent*)
{
    // The frame the style gives a group box, through a painter that scales below a ratio of 1 too.
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}
