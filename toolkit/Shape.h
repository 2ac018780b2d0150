// An ellipse filling its box, with a fill colour and a one-pixel outline; transparent outside it.
#pragma once

#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(const QColor& fill, const QColor& outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};
