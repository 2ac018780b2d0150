// Both screens keep their own colours whatever palette and style the desktop gives the application.
#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/SystemColors.h"

#include "Recorders.h"

#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

namespace {

// A dark desktop theme: every role far from the screens' own colours.
QPalette darkPalette()
{
    QPalette dark;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            dark.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), QColor(40, 44, 52));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(200, 120, 0));
    return dark;
}

// Text drawn twice may differ by a shade or two at the antialiased edges of its letters; a colour taken
// from the theme differs by a hundred and more.
constexpr int TextEdgeTolerance = 8;

int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    return largest;
}

struct Screens {
    std::unique_ptr<TForm2> menu = std::make_unique<TForm2>();
    std::unique_ptr<TForm1> crossword = std::make_unique<TForm1>();

    // Both screens as drawn, with the keyboard focus on a button, so its focus frame shows too.
    std::pair<QImage, QImage> drawn()
    {
        menu->BitBtn1->setFocus();
        const QImage menuImage = menu->grab().toImage();
        crossword->BitBtn2->setFocus();
        const QImage crosswordImage = crossword->grab().toImage();
        return {menuImage, crosswordImage};
    }
};

} // namespace

class TestColours : public QObject {
    Q_OBJECT

private:
    Recorders m_recorded;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(FIXTURES_DIR "/play"));
    }

    void sameUnderADarkTheme_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("themeChangesLater"); // else the dark palette is there before the screens
        for (const QString& style : QStyleFactory::keys()) {
            QTest::newRow(qPrintable(style + ", dark from the start")) << style << false;
            QTest::newRow(qPrintable(style + ", dark while running")) << style << true;
        }
    }
    void sameUnderADarkTheme()
    {
        QFETCH(QString, style);
        QFETCH(bool, themeChangesLater);
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(QApplication::style()->standardPalette());
        const auto light = Screens().drawn();

        std::unique_ptr<Screens> screens;
        if (themeChangesLater)
            screens = std::make_unique<Screens>();
        QApplication::setPalette(darkPalette());
        if (!themeChangesLater)
            screens = std::make_unique<Screens>();
        const auto dark = screens->drawn();

        QCOMPARE(dark.first.size(), light.first.size());
        QCOMPARE(dark.second.size(), light.second.size());
        QVERIFY(largestDifference(dark.first, light.first) <= TextEdgeTolerance);
        QVERIFY(largestDifference(dark.second, light.second) <= TextEdgeTolerance);
        // And the faces are the program's: the background strip left of the grid, the menu's button face.
        QCOMPARE(dark.second.pixelColor(5, 300), SystemColors::BtnFace);
        const QRect button = screens->menu->BitBtn1->geometry();
        QCOMPARE(dark.first.pixelColor(button.left() + 6, button.bottom() - 4).value() > 200, true);
    }
};

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
