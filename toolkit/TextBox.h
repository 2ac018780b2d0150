// A framed box of several lines of text to read: wrapped at its width, scrolled by the wheel and the keys where
// the text is longer than the box, painted at any scale.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QTextDocument>
#include <QWidget>

class TextBox : public QWidget {
    Q_OBJECT
public:
    TextBox(const QFont& font, const QColor& textColor, const QColor& background, QWidget* parent);

    // Plain text, lines separated by '\n'.
    void setText(const QString& text);
    QString text() const;

    // The interface of every TextBox, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect inside() const;
    // How far the text can be scrolled up, in pixels.
    int scrollRange() const;
    int lineStep() const;
    void scrollTo(int pixels);

    QTextDocument m_document;
    QColor m_textColor;
    QColor m_background;
    int m_scrolled = 0; // how far the text is scrolled up, in pixels
};
