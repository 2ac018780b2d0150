// Bringing a top-level window up: shown normal, never minimised, in front and active.
#pragma once

class QWidget;

// A window hidden while minimised would otherwise come back minimised; and an X server without a
// window manager neither raises nor activates a window by itself.
void showRestored(QWidget* window);
void bringToFront(QWidget* window);
