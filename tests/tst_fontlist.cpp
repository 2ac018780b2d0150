// The game's own font list: the layouts' faces and the toolkit's default face are found in it, and the fonts it
// lists are only the Liberation and DejaVu families.
#include "platform/FontList.h"
#include "text/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFontList : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyTheGameFaces();
    void layoutFaces_data();
    void layoutFaces();
    void defaultFaceIsSansSerif();
};

void TestFontList::listsOnlyTheGameFaces()
{
    // Qt adds its own names for the generic families.
    const QStringList generics{"Serif", "Sans Serif", "Monospace"};
    const QStringList families = QFontDatabase::families();
    QVERIFY(families.contains("Liberation Serif"));
    QVERIFY(families.contains("Liberation Sans"));
    for (const QString& family : families)
        QVERIFY2(family.startsWith("Liberation ") || family.startsWith("DejaVu ") || generics.contains(family),
                 qPrintable(family));
}

void TestFontList::layoutFaces_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("drawnWith");

    QTest::newRow("the grades") << "Times New Roman" << true << false << "Liberation Serif";
    QTest::newRow("the subjects") << "Times New Roman" << true << true << "Liberation Serif";
    QTest::newRow("the clues") << "Times New Roman" << false << true << "Liberation Serif";
    QTest::newRow("a window") << "MS Sans Serif" << false << false << "Liberation Sans";
    QTest::newRow("Yakunlash") << "MS Sans Serif" << true << false << "Liberation Sans";
}

void TestFontList::layoutFaces()
{
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, drawnWith);

    const QFontInfo drawn(Fonts::font(face, 40, bold, italic));
    QCOMPARE(drawn.family(), drawnWith);
    QCOMPARE(drawn.bold(), bold);
    QCOMPARE(drawn.italic(), italic);
    QCOMPARE(drawn.pixelSize(), 40);
}

void TestFontList::defaultFaceIsSansSerif()
{
    // An error box is drawn in the toolkit's default font: Debian's sans-serif face where it is installed.
    const bool dejaVu = QFile::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QCOMPARE(QFontInfo(QApplication::font()).family(), dejaVu ? QString("DejaVu Sans") : QString("Liberation Sans"));
}

int main(int argc, char* argv[])
{
    // As the game does: before the application object, before any font is asked for.
    FontList::limitToGameFaces();
    QApplication application(argc, argv);
    TestFontList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontlist.moc"
