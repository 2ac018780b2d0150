// A push button drawn as the layouts' picture buttons: the style's panel, then glyph and caption side by side.
#include "GlyphButton.h"

#include "toolkit/DeviceScale.h"
#include "toolkit/FocusFrame.h"
#include "toolkit/ImageFile.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

GlyphButton::GlyphButton(const QString& caption, const QString& glyphResource, const QFont& font,
                         const QColor& textColor, QWidget* parent)
    : QPushButton(caption, parent), m_glyph(keyedGlyph(glyphResource)), m_textColor(textColor)
{
    setFont(font);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

QPixmap GlyphButton::keyedGlyph(const QString& glyphResource)
{
    QImage image = ImageFile::read(glyphResource);
    if (image.isNull())
        return {};
    image.convertTo(QImage::Format_ARGB32);
    // The key is a colour, whatever alpha a 32-bit file gives its pixels.
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

QPixmap GlyphButton::glyphForScreen()
{
    // At a scale other than 1 the glyph is resampled once to the device pixels it covers, not on every
    // paint by the painter's nearest pixel.
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0)
        return m_glyph;
    if (m_scaledGlyph.isNull() || m_scaledGlyph.devicePixelRatio() != ratio) {
        m_scaledGlyph = m_glyph.scaled((QSizeF(m_glyph.size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
        m_scaledGlyph.setDevicePixelRatio(ratio);
    }
    return m_scaledGlyph;
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    snapPainterToDevicePixels(painter, *this);

    QStyleOptionButton panel;
    initStyleOption(&panel);
    panel.text.clear();
    panel.icon = QIcon();
    drawPanel(painter, panel);

    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    const int glyphWidth = m_glyph.isNull() ? 0 : m_glyph.width() + GlyphSpacing;
    QPoint origin((width() - glyphWidth - textWidth) / 2, 0);
    // A pressed button shows its contents one pixel to the right and down.
    if (panel.state & QStyle::State_Sunken)
        origin += QPoint(1, 1);

    if (!m_glyph.isNull())
        painter.drawPixmap(origin.x(), origin.y() + (height() - m_glyph.height()) / 2, glyphForScreen());

    const QRect textBox(origin.x() + glyphWidth, origin.y() + (height() - metrics.height()) / 2, textWidth,
                        metrics.height());
    painter.setFont(font());
    painter.setPen(m_textColor);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());

    if (hasFocus())
        drawFocusFrame(painter, textBox.adjusted(-2, -1, 2, 1), m_textColor);
}

void GlyphButton::drawPanel(QPainter& painter, QStyleOptionButton& panel)
{
    const qreal ratio = devicePixelRatioF();
    // The Windows style draws a themed part through a painter the toolkit has scaled as a flat box with no
    // frame. It scales a part by the widget's ratio itself above 1, so there it is given the painter as Qt
    // opened it; below 1 it scales nothing, so it is given the device pixels the widget covers.
    if (ratio != 1.0 && style()->name() == QLatin1String("windowsvista")) {
        painter.save();
        painter.resetTransform();
        if (ratio < 1.0) {
            // Qt's painter stands at the widget's unscaled place; the widget covers these device pixels.
            const QTransform unscaled = painter.deviceTransform();
            const QRectF covered(QPointF(unscaled.dx(), unscaled.dy()) * ratio, QSizeF(size()) * ratio);
            const QPoint from(int(std::ceil(covered.left())), int(std::ceil(covered.top())));
            const QPoint to(int(std::floor(covered.right())), int(std::floor(covered.bottom())));
            painter.setWorldTransform(
                QTransform::fromTranslate(from.x() - unscaled.dx(), from.y() - unscaled.dy()));
            panel.rect = QRect(QPoint(0, 0), QSize(to.x() - from.x(), to.y() - from.y()));
        }
        style()->drawControl(QStyle::CE_PushButtonBevel, &panel, &painter, this);
        painter.restore();
        return;
    }
    style()->drawControl(QStyle::CE_PushButtonBevel, &panel, &painter, this);
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    // Enter clicks the focused button although it is no default button; Space is QPushButton's own, which
    // clicks on the release. A held key presses once: its repeats would press again whatever the first press
    // brought up in its place.
    const bool repeat = m_repeats.isRepeat(*event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!repeat)
            click();
        event->accept();
        return;
    }
    if (repeat) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void GlyphButton::keyReleaseEvent(QKeyEvent* event)
{
    m_repeats.released(*event);
    QPushButton::keyReleaseEvent(event);
}
