// A one-line label that sizes its box to its caption and keeps its left edge; transparent unless made opaque.
// The box is measured while its window is visible (a label of a window not shown yet, when it shows), so a
// screen built but not shown does not load its fonts. A caption that is pressed is a CaptionButton.
#pragma once

#include <QLabel>

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, const QFont& font, const QColor& color, QWidget* parent);

    // Sets the caption and resizes the box to fit it (at once while its window is visible).
    void setCaption(const QString& caption);
    void setFontColor(const QColor& color);
    // An opaque label fills its box with the colour before drawing the text.
    void setOpaque(const QColor& background);

    // The box a laid-out line needs in the widget's font, rounded up; an empty caption is measured as one
    // space, so the box keeps the height of a line and stays visible.
    static QSize captionBox(const QWidget& widget, const QString& caption);
    // Draws the caption in the widget's box with a painter already scaled to the device; a large caption is
    // filled from its outlines once and kept, not on every paint.
    static void drawCaption(QPainter& painter, const QWidget& widget, const QString& caption, const QColor& color,
                            Qt::Alignment alignment);

signals:
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();

    bool m_fitted = false; // the box fits the caption
    QColor m_background;   // valid for an opaque label
};
