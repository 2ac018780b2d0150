// A one-line label whose box always fits its caption, opaque or transparent, pressable or not.
#include "Label.h"

#include "toolkit/DeviceScale.h"
#include "toolkit/FocusFrame.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

namespace {

// Qt's painter keeps the glyphs of text below this many device pixels high and fills larger text from its
// outlines on every paint.
constexpr qreal MaxCachedGlyphSize = 64;

// A label reads as text named by its caption; a pressable one as a button. The role is asked each time, so a
// label made pressable after its interface exists still reads as a button.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return label()->isPressable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return label()->isPressable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // Queued, so the screen reader's request is answered before the click changes screens.
        if (label()->isPressable() && actionName == pressAction())
            QMetaObject::invokeMethod(label(), &Label::clicked, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

} // namespace

Label::Label(const QString& caption, const QFont& font, const QColor& color, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setMouseTracking(true);
    setFont(font);
    setFontColor(color);
    setText(caption);
    // The box is sized by its caption alone, never by Qt's size hint when first shown.
    setAttribute(Qt::WA_Resized);
    fitToCaption();
}

void Label::setCaption(const QString& caption)
{
    // The box already fits the same caption; stages and messages often repeat one.
    if (caption == text())
        return;
    setText(caption);
    fitToCaption();
}

bool Label::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_fitted)
        fitToCaption();
    // QLabel builds a text document for a label that takes the focus when it is polished, laid out in the
    // application's font; a Label draws its caption itself and never shows that document.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void Label::fitToCaption()
{
    // Measuring loads the font: a label of a window not shown yet is measured when it shows.
    m_fitted = window()->isVisible();
    if (!m_fitted)
        return;
    // An empty caption is measured as one space, so the box keeps the height of a line and stays visible.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    // resize() keeps the top-left corner, so the label grows and shrinks on its right and bottom.
    if (measured.contains(u'\t')) {
        // Tab stops need the text laid out.
        resize(fontMetrics().boundingRect(QRect(), Qt::AlignLeft | Qt::TextExpandTabs, measured).size());
        return;
    }
    // The box a laid-out line needs: its advance plus the overhang of an italic last letter, by the line's
    // ascent and descent, rounded up; without the text layout, which costs more than the shaping itself.
    const QFontMetricsF metrics(font());
    const qreal overhang = qMax(0.0, -metrics.rightBearing(measured.back()));
    resize(qCeil(metrics.horizontalAdvance(measured) + overhang), qCeil(metrics.height()));
}

void Label::setFontColor(const QColor& color)
{
    m_fontColor = color;
    showColor();
}

QColor Label::fontColor() const
{
    return m_fontColor;
}

void Label::showColor()
{
    const QColor shown = hasFocus() && m_focusColor.isValid() ? m_focusColor : m_fontColor;
    if (palette().color(QPalette::WindowText) == shown)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, shown);
    setPalette(colours);
}

void Label::setOpaque(const QColor& background)
{
    // Filled by paintEvent rather than by Qt's background fill, which is not scaled below a ratio of 1.
    m_background = background;
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void Label::setPressable(const QString& accessibleName, const QColor& focusColor)
{
    m_pressable = true;
    setAccessibleName(accessibleName);
    m_focusColor = focusColor;
    setFocusPolicy(Qt::TabFocus);
}

QAccessibleInterface* Label::accessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("Label"))
        return nullptr;
    auto* label = qobject_cast<Label*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_pressable && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        if (!m_repeats.isRepeat(*event))
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::keyReleaseEvent(QKeyEvent* event)
{
    m_repeats.released(*event);
    QLabel::keyReleaseEvent(event);
}

void Label::focusInEvent(QFocusEvent* event)
{
    // Past QLabel's own, which builds the text document (see event()).
    QFrame::focusInEvent(event);
    showColor();
}

void Label::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    showColor();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    const QColor shown = palette().color(QPalette::WindowText);
    // A large caption (the menu's grades) is filled from its outlines once and kept, not on every paint. Below a
    // ratio of 1 the painter is not Qt's own scale, and the glyphs are rarely that large.
    const qreal ratio = devicePixelRatioF();
    if (ratio >= 1.0 && font().pixelSize() * ratio >= MaxCachedGlyphSize)
        painter.drawPixmap(0, 0, renderedCaption(shown, ratio));
    else
        drawCaption(painter, shown);
    if (hasFocus())
        drawFocusFrame(painter, rect(), shown);
}

void Label::drawCaption(QPainter& painter, const QColor& color) const
{
    // The caption as QLabel draws a one-line plain text.
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(rect(), int(alignment()) | Qt::TextSingleLine | Qt::TextExpandTabs, text());
}

QPixmap Label::renderedCaption(const QColor& color, qreal ratio) const
{
    // Kept in Qt's pixmap cache, so that labels showing the same (the grades of each subject) share one.
    const QString key = QStringLiteral("Label %1 %2 %3 %4x%5 %6")
                            .arg(font().key(), color.name(), QString::number(width()), QString::number(height()),
                                 QString::number(ratio), text());
    QPixmap pixels;
    if (QPixmapCache::find(key, &pixels))
        return pixels;
    pixels = QPixmap(size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    drawCaption(painter, color);
    painter.end();
    QPixmapCache::insert(key, pixels);
    return pixels;
}
