// What a window's layout must keep, whatever its figures: the controls it shows, by name, and which of them
// overlap another.
#pragma once

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <utility>

// The shown, named controls standing directly on surface.
inline QList<QWidget*> shownControls(const QWidget& surface)
{
    QList<QWidget*> controls;
    for (QWidget* control : surface.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->isHidden() && !control->objectName().isEmpty())
            controls << control;
    return controls;
}

// "A/B" for each two controls whose boxes overlap, the pair in creation order, leaving out the backdrop (which
// every control stands on) and the pairs that are meant to.
inline QStringList overlaps(const QList<QWidget*>& controls, const QString& backdrop,
                            const QSet<QString>& meantTo = {})
{
    QStringList found;
    for (int first = 0; first < controls.size(); ++first)
        for (int second = first + 1; second < controls.size(); ++second) {
            const QString pair = controls[first]->objectName() + u'/' + controls[second]->objectName();
            if (controls[first]->objectName() == backdrop || controls[second]->objectName() == backdrop
                || meantTo.contains(pair))
                continue;
            if (controls[first]->geometry().intersects(controls[second]->geometry()))
                found << pair;
        }
    return found;
}

// The names of the controls that do not lie wholly inside box.
inline QStringList outside(const QList<QWidget*>& controls, const QRect& box)
{
    QStringList found;
    for (const QWidget* control : controls)
        if (!box.contains(control->geometry()))
            found << control->objectName();
    return found;
}
