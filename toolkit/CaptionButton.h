// A button that is only its caption, drawn as a Label draws one: its box fits the caption and keeps its left
// edge. It takes the focus by Tab (not by a click), and Enter or Space on it clicks it once per press; while
// focused it shows in the focus colour with a focus frame. A screen reader meets it as a button with its
// accessible name (in place of its caption), whose press action clicks it.
#pragma once

#include "toolkit/KeyRepeats.h"

#include <QAbstractButton>
#include <QAccessible>

class CaptionButton : public QAbstractButton {
    Q_OBJECT
public:
    CaptionButton(const QString& caption, const QFont& font, const QColor& color, const QColor& focusColor,
                  const QString& accessibleName, QWidget* parent);

    // The colour of the caption when it has no focus.
    void setFontColor(const QColor& color);

    // The interface of every CaptionButton, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

signals:
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();
    // The colour shown (the palette's text colour): the focus colour while focused, else the font colour.
    void showColor();

    bool m_fitted = false; // the box fits the caption
    QColor m_fontColor;
    QColor m_focusColor;
    KeyRepeats m_repeats;
};
