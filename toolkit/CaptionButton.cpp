// A caption that is pressed: Qt's button behaviour (mouse, focus, accessibility) with the Label's look.
#include "CaptionButton.h"

#include "toolkit/Label.h"
#include "toolkit/DeviceScale.h"
#include "toolkit/FocusFrame.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool pressesTheButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// A button named by its accessible name, whose one action presses it.
class CaptionButtonAccessible : public QAccessibleWidget {
public:
    explicit CaptionButtonAccessible(CaptionButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        // Queued, so the screen reader's request is answered before the click changes screens.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(widget(), [button = static_cast<CaptionButton*>(widget())] { button->click(); },
                                      Qt::QueuedConnection);
    }
};

} // namespace

CaptionButton::CaptionButton(const QString& caption, const QFont& font, const QColor& color, const QColor& focusColor,
                             const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), m_fontColor(color), m_focusColor(focusColor)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setFont(font);
    setText(caption);
    setAccessibleName(accessibleName);
    showColor();
    // The box is sized by its caption alone, never by Qt's size hint when first shown.
    setAttribute(Qt::WA_Resized);
    fitToCaption();
}

void CaptionButton::setFontColor(const QColor& color)
{
    m_fontColor = color;
    showColor();
}

QAccessibleInterface* CaptionButton::accessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("CaptionButton"))
        return nullptr;
    auto* button = qobject_cast<CaptionButton*>(object);
    return button ? new CaptionButtonAccessible(button) : nullptr;
}

void CaptionButton::showColor()
{
    const QColor shown = hasFocus() && m_focusColor.isValid() ? m_focusColor : m_fontColor;
    if (palette().color(QPalette::WindowText) == shown)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, shown);
    setPalette(colours);
}

bool CaptionButton::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_fitted)
        fitToCaption();
    return QAbstractButton::event(event);
}

void CaptionButton::fitToCaption()
{
    // Measuring loads the font: a button of a window not shown yet is measured when it shows.
    m_fitted = window()->isVisible();
    if (m_fitted)
        resize(Label::captionBox(*this, text()));
}

void CaptionButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    emit mouseMoved();
}

// A click on the press, once per press: Qt's own button clicks Space on its release and Enter not at all.
void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressesTheButton(event->key())) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!m_repeats.isRepeat(*event))
        click();
}

void CaptionButton::keyReleaseEvent(QKeyEvent* event)
{
    m_repeats.released(*event);
    if (pressesTheButton(event->key()))
        event->accept();
    else
        QAbstractButton::keyReleaseEvent(event);
}

void CaptionButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    showColor();
}

void CaptionButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    showColor();
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    const QColor shown = palette().color(QPalette::WindowText);
    Label::drawCaption(painter, *this, text(), shown, Qt::AlignLeft | Qt::AlignVCenter);
    if (hasFocus())
        drawFocusFrame(painter, rect(), shown);
}
