// The run's scale factor for a screen, and the places that keep a window whole on it.
#include "toolkit/ScreenFit.h"

#include <QtTest>

// Checks two pure calculations with tables: the scale chosen for a screen, and the top-left corner
// given to a window. Qt Test runs each slot once for every row its _data partner adds, so a row's
// values must follow the column order, and the column names and types must match the QFETCH lines.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void chooseScale_data()
    {
        QTest::addColumn<QSize>("available"); // device pixels
        QTest::addColumn<double>("desktop");
        QTest::addColumn<double>("expected");
        QTest::newRow("1600 x 1000 at 100 %: unchanged") << QSize(1600, 1000) << 1.0 << 1.0;
        QTest::newRow("1920 x 1080 at 100 %") << QSize(1920, 1080) << 1.0 << 1.0;
        // 1080 + 16 by 601 + 39: the exact fit puts the frame allowance at 16 x 39, which does not
        // scale.
        QTest::newRow("both fit exactly with their frames") << QSize(1096, 640) << 1.0 << 1.0;
        // 1079 / 1080 is 0.999; the result is cut down to hundredths, since rounding up to 1.00
        // would overrun the screen.
        QTest::newRow("one pixel too narrow") << QSize(1095, 640) << 1.0 << 0.99;
        QTest::newRow("1024 x 768: the width decides") << QSize(1024, 768) << 1.0 << 0.93;
        // Height gives (768 - 39) / 601 = 1.21, width 1350 / 1080 = 1.25; the smaller wins.
        QTest::newRow("1366 x 768 at 125 %: the height decides") << QSize(1366, 768) << 1.25 << 1.21;
        QTest::newRow("1366 x 728 (a panel) at 100 %") << QSize(1366, 728) << 1.0 << 1.0;
        QTest::newRow("1280 x 720 at 150 %") << QSize(1280, 720) << 1.5 << 1.13;
        QTest::newRow("2560 x 1440 at 200 %: never above the desktop's") << QSize(2560, 1440) << 2.0 << 2.0;
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << 0.72;
        // 184 / 1080 is 0.17, so the lower limit of 0.25 applies and the windows do not fit.
        QTest::newRow("a tiny screen still draws") << QSize(200, 150) << 1.0 << 0.25;
    }
    void chooseScale()
    {
        QFETCH(QSize, available);
        QFETCH(double, desktop);
        QFETCH(double, expected);
        // The second window is larger both ways, so it alone decides each expected value.
        const QList<QSize> windows{{1075, 526}, {1080, 601}};
        const double chosen = ScreenFit::chooseScale(available, desktop, windows);
        QCOMPARE(chosen, expected);
        // Whatever was chosen, both windows with their frames fit where the screen is large enough.
        if (chosen > 0.25)
            for (const QSize& client : windows) {
                QVERIFY(client.width() * chosen + ScreenFit::FrameAllowance.width() <= available.width());
                QVERIFY(client.height() * chosen + ScreenFit::FrameAllowance.height() <= available.height());
            }
    }

    void place_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fits at the wanted place") << QRect(0, 0, 1600, 1000) << QSize(1091, 565) << QPoint(259, 142)
                                                  << QPoint(259, 142);
        QTest::newRow("fits exactly at the bottom right") << QRect(0, 0, 1350, 707) << QSize(1091, 565)
                                                          << QPoint(259, 142) << QPoint(259, 142);
        // 259 + 1092 passes 1101, so both axes are centred: 9 / 2 gives 4, 256 / 2 gives 128.
        QTest::newRow("past the right edge: centred") << QRect(0, 0, 1101, 825) << QSize(1092, 569)
                                                      << QPoint(259, 142) << QPoint(4, 128);
        QTest::newRow("centred in an area below a panel") << QRect(0, 30, 1024, 738) << QSize(1000, 600)
                                                          << QPoint(259, 142) << QPoint(12, 99);
        // Only x lies outside, yet y is centred too and its wanted 10 is dropped.
        QTest::newRow("left of the area") << QRect(100, 0, 1200, 900) << QSize(1000, 600) << QPoint(50, 10)
                                          << QPoint(200, 150);
        // Centring x would give a negative offset, so it stops at the area's edge; y is 24 + 11 /
        // 2 = 29.
        QTest::newRow("larger than the area: top-left kept in it") << QRect(0, 24, 800, 576) << QSize(1091, 565)
                                                                   << QPoint(259, 142) << QPoint(0, 29);
        QTest::newRow("larger than the area both ways") << QRect(0, 24, 800, 500) << QSize(1091, 565)
                                                        << QPoint(259, 142) << QPoint(0, 24);
    }
    void place()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, outer);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenFit::place(area, outer, wanted), expected);
    }
};

// The moc include must follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
