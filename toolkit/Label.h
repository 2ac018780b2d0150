// A one-line label that sizes its box to its caption and keeps its left edge; transparent unless made opaque,
// and pressable like a button where it is made so.
// The box is measured while its window is visible (a label of a window not shown yet, when it shows), so a
// screen built but not shown does not load its fonts.
#pragma once

#include "toolkit/KeyRepeats.h"

#include <QAccessible>
#include <QLabel>

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, const QFont& font, const QColor& color, QWidget* parent);

    // Sets the caption and resizes the box to fit it (at once while its window is visible).
    void setCaption(const QString& caption);
    void setFontColor(const QColor& color);
    QColor fontColor() const;
    // An opaque label fills its box with the colour before drawing the text.
    void setOpaque(const QColor& background);
    // A pressable label reads to a screen reader as a button with this name (in place of its caption),
    // whose press action clicks it. It takes the focus by Tab (not by a click), and Enter or Space on it
    // clicks it; while focused it shows in the focus colour with a focus frame.
    void setPressable(const QString& accessibleName, const QColor& focusColor = QColor());
    bool isPressable() const { return m_pressable; }

    // The interface of every Label, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

signals:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();
    // The text colour shown: the focus colour while focused, else the font colour.
    void showColor();
    void drawCaption(QPainter& painter, const QColor& color) const;
    // The caption drawn into a picture at the device's scale, kept for as long as it looks the same.
    QPixmap renderedCaption(const QColor& color, qreal ratio) const;

    bool m_fitted = false; // the box fits the caption
    bool m_pressable = false;
    QColor m_fontColor;
    QColor m_focusColor;
    QColor m_background; // valid for an opaque label
    KeyRepeats m_repeats;
};
