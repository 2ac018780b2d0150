// Bringing a top-level window up: shown normal, never minimised, in front and active.
#include "toolkit/BringUp.h"

#include <QWidget>

void showRestored(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

void bringToFront(QWidget* window)
{
    window->raise();
    window->activateWindow();
}
