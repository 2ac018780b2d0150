// A layout table of controls found by name: place, size (an empty size: sized to its caption) and visibility.
#pragma once

#include <QtTest>

inline void addControlTableColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
}

// Checks the current data row against the controls below root.
inline void verifyControlRow(const QWidget& root)
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    const auto* control = root.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->pos(), geometry.topLeft());
    if (!geometry.size().isEmpty())
        QCOMPARE(control->size(), geometry.size());
    QCOMPARE(!control->isHidden(), visible);
}
