// What a top-level window gives back while it is hidden.
#include "toolkit/HiddenWindow.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QWidget>

void releaseBackingStore(QWidget& window, const QHideEvent& event)
{
    if (event.spontaneous() || !window.isWindow())
        return;
    if (QBackingStore* store = window.backingStore())
        store->resize(QSize(1, 1));
}
