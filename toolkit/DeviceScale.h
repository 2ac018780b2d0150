// Painting a control at a scale below 1, which Qt's painter leaves out.
#pragma once

class QColor;
class QPainter;
class QPen;
class QWidget;

// Qt's painter never scales a widget's painting down: below a device pixel ratio of 1 it draws in device
// pixels at the widget's unscaled offset, while the widget's place and clip are scaled. This puts the
// missing scale into the painter's world transform, so the control draws its layout pixels where it stands.
// Nothing changes at a ratio of 1 or above. Call first, on a painter just opened on the widget.
void scalePainterToDevice(QPainter& painter, const QWidget& widget);

// A pen for the control's one-pixel lines: one layout pixel wide, and never thinner than a device pixel, so a
// line at a fractional place below a ratio of 1 still shows.
QPen linePen(const QColor& colour, const QWidget& widget);
