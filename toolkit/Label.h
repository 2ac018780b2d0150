// A one-line label that sizes its box to its caption and keeps its left edge; transparent unless made opaque.
#pragma once

#include <QAccessible>
#include <QLabel>

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, const QFont& font, const QColor& color, QWidget* parent);

    // Sets the caption and resizes the box to fit it.
    void setCaption(const QString& caption);
    void setFontColor(const QColor& color);
    QColor fontColor() const;
    // An opaque label fills its box with the colour before drawing the text.
    void setOpaque(const QColor& background);
    // A pressable label reads to a screen reader as a button with this name (in place of its caption),
    // whose press action clicks it.
    void setPressable(const QString& accessibleName);
    bool isPressable() const { return m_pressable; }

    // The interface of every Label, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToCaption();

    bool m_pressable = false;
};
