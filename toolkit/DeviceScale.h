// Painting controls at the run's scale where Qt's painter falls short: below 1, and at fractions above 1.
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

// Above a ratio of 1, at a fraction (1.21, 1.25), the widget's box starts and ends inside device pixels, and a
// frame on its last layout pixel can fall past the device pixels the widget is given and be cut off. This maps
// the box onto those whole device pixels instead. Call first, on a painter just opened on the widget.
void snapPainterToDevicePixels(QPainter& painter, const QWidget& widget);

// A pen for the control's one-pixel lines: one layout pixel wide, and never thinner than a device pixel, so a
// line at a fractional place below a ratio of 1 still shows.
QPen linePen(const QColor& colour, const QWidget& widget);

// Qt's own widgets (a message box and its label and button, a scroll area's bars, an edit box) paint themselves
// with no scale of their own; below a ratio of 1 they are painted through a painter with the missing scale put
// in, as the toolkit's controls paint themselves. Call once the application object exists.
void scaleQtWidgetsToDevice();
