// What a top-level window gives back while it is hidden.
#pragma once

class QHideEvent;
class QWidget;

// The game shows one screen at a time, yet Qt keeps a hidden window's backing store (its every pixel, in
// memory shared with the X server) until the window is destroyed. Call from the window's hideEvent: the store
// shrinks to a pixel, and Qt sizes it again and repaints the whole window when it is next shown. A minimised
// window (a hide the window system sent) keeps its store.
void releaseBackingStore(QWidget& window, const QHideEvent& event);
