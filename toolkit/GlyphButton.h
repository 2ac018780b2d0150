// A push button with a BMP glyph 4 pixels left of its caption, glyph and caption centred as one group.
// The colour of the glyph's bottom-left pixel is transparent. Enter and Space press it while it has the focus,
// once for a key held down.
#pragma once

#include "toolkit/KeyRepeats.h"

#include <QPixmap>
#include <QPushButton>

class QStyleOptionButton;

class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    GlyphButton(const QString& caption, const QString& glyphResource, const QFont& font, const QColor& textColor,
                QWidget* parent);

    static constexpr int GlyphSpacing = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The style's panel of the button, under the glyph and the caption.
    void drawPanel(QPainter& painter, QStyleOptionButton& panel);
    // The glyph with the colour of its bottom-left pixel made transparent.
    static QPixmap keyedGlyph(const QString& glyphResource);

    // The glyph in the device pixels of the screen it is shown on.
    QPixmap glyphForScreen();

    QPixmap m_glyph;
    QPixmap m_scaledGlyph;
    QColor m_textColor;
    KeyRepeats m_repeats;
};
