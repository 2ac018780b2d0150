// A one-line label whose box fits its caption, opaque or transparent; the caption's box and drawing, which
// CaptionButton shares so that both look alike.
#include "Label.h"

#include "toolkit/DeviceScale.h"

#include <QColor>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>

namespace {

// Qt's painter keeps the glyphs of text below this many device pixels high and fills larger text from its
// outlines on every paint.
constexpr qreal MaxCachedGlyphSize = 64;

void drawText(QPainter& painter, const QWidget& widget, const QString& caption, const QColor& color,
              Qt::Alignment alignment)
{
    // The caption as QLabel draws a one-line plain text.
    painter.setFont(widget.font());
    painter.setPen(color);
    painter.drawText(widget.rect(), int(alignment) | Qt::TextSingleLine | Qt::TextExpandTabs, caption);
}

QPixmap rendered(const QWidget& widget, const QString& caption, const QColor& color, Qt::Alignment alignment,
                 qreal ratio)
{
    // Kept in Qt's pixmap cache, so that captions showing the same (the grades of each subject) share one.
    const QString key = QStringLiteral("Label %1 %2 %3 %4x%5 %6")
                            .arg(widget.font().key(), color.name(), QString::number(widget.width()),
                                 QString::number(widget.height()), QString::number(ratio), caption);
    QPixmap pixels;
    if (QPixmapCache::find(key, &pixels))
        return pixels;
    pixels = QPixmap(widget.size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    drawText(painter, widget, caption, color, alignment);
    painter.end();
    QPixmapCache::insert(key, pixels);
    return pixels;
}

} // namespace

QSize Label::captionBox(const QWidget& widget, const QString& caption)
{
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    if (measured.contains(u'\t')) {
        // Tab stops need the text laid out.
        return widget.fontMetrics().boundingRect(QRect(), Qt::AlignLeft | Qt::TextExpandTabs, measured).size();
    }
    // The box a laid-out line needs: its advance plus the overhang of an italic last letter, by the line's
    // ascent and descent, rounded up; without the text layout, which costs more than the shaping itself.
    const QFontMetricsF metrics(widget.font());
    const qreal overhang = qMax(0.0, -metrics.rightBearing(measured.back()));
    return QSize(qCeil(metrics.horizontalAdvance(measured) + overhang), qCeil(metrics.height()));
}

void Label::drawCaption(QPainter& painter, const QWidget& widget, const QString& caption, const QColor& color,
                        Qt::Alignment alignment)
{
    // Below a ratio of 1 the painter is not Qt's own scale, and the glyphs are rarely that large.
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio >= 1.0 && widget.font().pixelSize() * ratio >= MaxCachedGlyphSize)
        painter.drawPixmap(0, 0, rendered(widget, caption, color, alignment, ratio));
    else
        drawText(painter, widget, caption, color, alignment);
}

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
    return QLabel::event(event);
}

void Label::fitToCaption()
{
    // Measuring loads the font: a label of a window not shown yet is measured when it shows.
    m_fitted = window()->isVisible();
    // resize() keeps the top-left corner, so the label grows and shrinks on its right and bottom.
    if (m_fitted)
        resize(captionBox(*this, text()));
}

void Label::setFontColor(const QColor& color)
{
    if (palette().color(QPalette::WindowText) == color)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void Label::setOpaque(const QColor& background)
{
    // Filled by paintEvent rather than by Qt's background fill, which is not scaled below a ratio of 1.
    m_background = background;
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    drawCaption(painter, *this, text(), palette().color(QPalette::WindowText), alignment());
}
