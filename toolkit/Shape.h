// An ellipse filling its box, with a fill colour and a one-pixel outline; transparent outside it.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(const QColor& fill, const QColor& outline, QWidget* parent);

    // How a screen reader meets the shape: in this role, named by the label's text (a bubble saying its message).
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }
    QAccessible::Role accessibleRole() const { return m_role; }
    void setNamedBy(const QLabel* label) { m_namedBy = label; }
    const QLabel* namedBy() const { return m_namedBy; }

    // The interface of every Shape, for QAccessible::installFactory.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
    QAccessible::Role m_role = QAccessible::Client;
    QPointer<const QLabel> m_namedBy;
};
