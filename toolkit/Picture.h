// A picture box: the picture stretched to the box, scaled proportionally from the top-left corner,
// or at its natural size from the top-left corner, clipped by the box.
#pragma once

#include <QImage>
#include <QWidget>

#include <future>

class Picture : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Stretch, Proportional, Natural };

    // resource: a Qt resource path such as ":/pictures/chalkboard@2x.jpg", or a file path. A name ending in "@Nx"
    // (N from 2 to 9, Qt's own convention) holds N times the pixels of the size the picture is shown at. The
    // picture is decoded when it is first painted, at no more than the size it is shown at.
    Picture(const QString& resource, Fit fit, QWidget* parent);

    // The size the picture is shown at when not scaled: its pixel size, read from its header without decoding
    // it, divided by the "@Nx" of its name.
    QSize naturalSize() const;
    // Starts decoding the picture for its current box on another thread; the first paint takes the result.
    // For a large picture that is shown first, while the rest of start-up goes on on this thread.
    void decodeAhead();

    // The picture as a box shows it: decoded at the target size in pixels (scaled while decoding where the format
    // can).
    static QImage decode(const QString& resource, QSize target);

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The size the picture is drawn at in the current box.
    QSize drawnSize() const;
    // A size on the screen in the device pixels that show it.
    QSize devicePixels(QSize shown) const;

    QString m_resource;
    Fit m_fit;
    QSize m_naturalSize;
    QImage m_image; // decoded for m_decodedFor, in device pixels
    QSize m_decodedFor;
    std::future<QImage> m_ahead; // decoding for m_aheadFor
    QSize m_aheadFor;
};
