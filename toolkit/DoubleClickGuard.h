// A button whose click changed what the button acts on: the rest of a double-click must not act on the new.
#pragma once

#include <QObject>

#include <optional>

class QAbstractButton;

// After passRestOfDoubleClick(), called from the button's click handler, mouse presses on the button (with
// their releases) pass without effect while they come within the desktop's double-click interval of the
// click being handled. A click by the keyboard arms nothing: a held key is the button's own business.
class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    explicit DoubleClickGuard(QAbstractButton* button);
    void passRestOfDoubleClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The time of the mouse release that is clicking the button, in the window system's clock.
    std::optional<quint64> m_clickRelease;
    // The click after which presses pass, while a press may still belong to its double-click.
    std::optional<quint64> m_passAfter;
    // A press was let pass: its release goes the same way.
    bool m_swallowing = false;
};
