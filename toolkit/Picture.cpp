// A picture box that decodes its picture only when first painted, and only at the size it is shown at:
// the background pictures are far larger than their boxes and their full decode dominates start-up.
#include "Picture.h"

#include "toolkit/DeviceScale.h"

#include <QImageReader>
#include <QPainter>

namespace {

// N for a name ending in "@Nx" before its extension, otherwise 1.
int storedRatio(const QString& resource)
{
    const qsizetype dot = resource.lastIndexOf(u'.');
    if (dot < 3 || resource[dot - 3] != u'@' || resource[dot - 1] != u'x')
        return 1;
    const int ratio = resource[dot - 2].digitValue();
    return ratio >= 2 ? ratio : 1;
}

QSize shownSize(const QString& resource)
{
    const QSize pixels = QImageReader(resource).size();
    return pixels.isValid() ? pixels / storedRatio(resource) : pixels;
}

} // namespace

Picture::Picture(const QString& resource, Fit fit, QWidget* parent)
    : QWidget(parent), m_resource(resource), m_fit(fit), m_naturalSize(shownSize(resource))
{
    setMouseTracking(true);
    // Only a stretched picture covers its whole box; the others leave part of it to what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, m_fit == Fit::Stretch && m_naturalSize.isValid());
}

QSize Picture::naturalSize() const
{
    return m_naturalSize;
}

void Picture::decodeAhead()
{
    const QSize target = devicePixels(drawnSize());
    if (target.isEmpty() || target == m_decodedFor || (m_ahead.valid() && target == m_aheadFor))
        return;
    m_aheadFor = target;
    m_ahead = std::async(std::launch::async, &Picture::decode, m_resource, target);
}

QImage Picture::decode(const QString& resource, QSize target)
{
    QImageReader reader(resource);
    if (target != reader.size())
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (!image.isNull() && image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize Picture::drawnSize() const
{
    switch (m_fit) {
    case Fit::Stretch:
        return size();
    case Fit::Proportional:
        return m_naturalSize.scaled(size(), Qt::KeepAspectRatio);
    case Fit::Natural:
        break;
    }
    return m_naturalSize;
}

QSize Picture::devicePixels(QSize shown) const
{
    return (QSizeF(shown) * devicePixelRatioF()).toSize();
}

void Picture::paintEvent(QPaintEvent*)
{
    const QSize shown = drawnSize();
    // Decoded at the size it takes in device pixels, so it stays sharp at any scale; drawn into exactly its
    // box, so no rounding of a fractional scale leaves a strip of the box unpainted.
    const QSize target = devicePixels(shown);
    if (target.isEmpty())
        return;
    if (target != m_decodedFor) {
        if (m_ahead.valid() && m_aheadFor == target)
            m_image = m_ahead.get();
        else
            m_image = decode(m_resource, target);
        m_decodedFor = target;
    }
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown)), m_image);
}

void Picture::hideEvent(QHideEvent* event)
{
    // A hidden screen keeps no pixels: the game shows one screen at a time, and the picture decodes again in a
    // few milliseconds when its screen comes back.
    QWidget::hideEvent(event);
    m_image = QImage();
    m_decodedFor = QSize();
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit mouseMoved();
}
