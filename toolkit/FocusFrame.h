// The dotted frame that shows which control holds the keyboard focus.
#pragma once

class QColor;
class QPainter;
class QRect;

// One-pixel dots, one on and one off, along the inside of the box: drawn by the program, so every style and
// theme shows it, whether the focus came by keyboard, mouse or program.
void drawFocusFrame(QPainter& painter, const QRect& box, const QColor& colour);
