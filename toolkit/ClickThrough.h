// A window shown by a click lands under the pointer, where the rest of a double-click comes down on it.
#pragma once

#include <QObject>

#include <optional>

class QWidget;

// Lets a mouse press on the window pass without effect (with its double-click and its release) while it comes
// within the desktop's double-click interval of the click after which the program showed the window. Made
// once, for the window's life; it follows every show the program asks for.
class ClickThrough : public QObject {
    Q_OBJECT
public:
    static void guard(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ClickThrough(QWidget* window);
    bool isOnWindow(const QObject* watched) const;

    QWidget* m_window;
    // The time of the last mouse press or release the program was handed, in the window system's clock.
    std::optional<quint64> m_lastClick;
    // The click that came before the window's latest show, while a press may still belong to it.
    std::optional<quint64> m_shownAfter;
    // A press was let pass: its double-click and its release go the same way.
    bool m_swallowing = false;
};
