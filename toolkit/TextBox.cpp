// A framed box of several lines of text to read, drawn by the program so that it scales with the screen.
#include "toolkit/TextBox.h"

#include "toolkit/DeviceScale.h"
#include "toolkit/FocusFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The thin grey frame of a text box on the desktop, one pixel wide.
const QColor FrameColor(185, 185, 185);
// Counted in layout pixels: inside() takes it off each side, so the text area is two pixels
// narrower and lower than the box.
constexpr int FrameWidth = 1;

// A screen reader meets the box as text it can read, not change.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The explicit cast matters: the text interface is the second base, so its address differs
        // from this, and a bare void* would point at the wrong part of the object.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    // The box has neither caret nor selection, but both offsets are out-parameters the caller
    // reads, so they are still set.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 and 5 give the three characters at 2, 3 and 4.
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    using QAccessibleWidget::text;

private:
    // The cast holds because accessibleFactory makes this interface only for an object it has
    // found to be a TextBox.
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

} // namespace

TextBox::TextBox(const QFont& font, const QColor& textColor, const QColor& background, QWidget* parent)
    : QWidget(parent), m_textColor(textColor), m_background(background)
{
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    // The box has no edit menu to offer, and the screen under it none either.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt then erases nothing beforehand, so paintEvent has to cover the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_document.setDefaultFont(font);
    QTextOption wrapping = m_document.defaultTextOption();
    // The box scrolls only up and down, so a word wider than the box must break inside rather than
    // run out of sight.
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document.setDefaultTextOption(wrapping);
}

void TextBox::setText(const QString& text)
{
    m_document.setPlainText(text);
    // The scroll position survives a change of text, but is pulled back where the new text is
    // shorter.
    scrollTo(m_scrolled);
    // Needed besides scrollTo, which returns without a repaint when the position stays the same.
    update();
}

QString TextBox::text() const
{
    return m_document.toPlainText();
}

QRect TextBox::inside() const
{
    return rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
}

int TextBox::scrollRange() const
{
    // Rounded up so that the last line can be shown whole: text 130.4 high in an area of 100
    // scrolls by 31. Text that fits gives 0.
    return std::max(0, qCeil(m_document.size().height()) - inside().height());
}

int TextBox::lineStep() const
{
    return QFontMetrics(font()).lineSpacing();
}

void TextBox::scrollTo(int pixels)
{
    const int scrolled = std::clamp(pixels, 0, scrollRange());
    if (scrolled == m_scrolled)
        return;
    m_scrolled = scrolled;
    update();
}

void TextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    // The frame is the box's outermost layout pixel, and never less than a device pixel: at a fractional scale
    // a thinner one can fall between the device pixels and vanish.
    const qreal frame = std::max(qreal(FrameWidth), FrameWidth / devicePixelRatioF());
    const QRectF box(rect());
    // Fills the box with the frame's colour; the background laid over it leaves just the rim.
    painter.fillRect(box, FrameColor);
    painter.fillRect(box.adjusted(frame, frame, -frame, -frame), m_background);

    const QRect area = inside();
    painter.save();
    // Keeps lines that are partly scrolled out from being drawn over the frame.
    painter.setClipRect(box.adjusted(frame, frame, -frame, -frame));
    painter.translate(area.left(), area.top() - m_scrolled);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_textColor);
    // In the document's own coordinates, so it starts at the scroll position: scrolled by 30, an
    // area 100 high shows 30 to 130.
    context.clip = QRectF(0, m_scrolled, area.width(), area.height());
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();

    if (hasFocus())
        drawFocusFrame(painter, area, m_textColor);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The new width rewraps the text and changes its height, so it must be set before scrollTo
    // reads the range.
    m_document.setTextWidth(inside().width());
    scrollTo(m_scrolled);
}

void TextBox::wheelEvent(QWheelEvent* event)
{
    // 120 is one notch of a wheel.
    const int notches = event->angleDelta().y();
    // Multiplied before dividing, so part notches still count: with 3 lines of 16 pixels, a delta
    // of 120 moves 48 and one of 60 moves 24. Turning the wheel up is positive and goes towards
    // the start.
    scrollTo(m_scrolled - notches * QApplication::wheelScrollLines() * lineStep() / 120);
    event->accept();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: scrollTo(m_scrolled - lineStep()); break;
    case Qt::Key_Down: scrollTo(m_scrolled + lineStep()); break;
    case Qt::Key_PageUp: scrollTo(m_scrolled - inside().height()); break;
    case Qt::Key_PageDown: scrollTo(m_scrolled + inside().height()); break;
    case Qt::Key_Home: scrollTo(0); break;
    case Qt::Key_End: scrollTo(scrollRange()); break;
    // Returns before accept(), so keys the box has no use for can go on to its parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // paintEvent draws the focus frame only while the box has focus, so both focus events repaint.
    update();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QAccessibleInterface* TextBox::accessibleFactory(const QString& className, QObject* object)
{
    auto* box = className == QLatin1String("TextBox") ? qobject_cast<TextBox*>(object) : nullptr;
    // Null for another class lets Qt go on to its other factories.
    return box ? new TextBoxAccessible(box) : nullptr;
}
