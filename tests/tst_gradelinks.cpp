// A grade given a named set with "Sinfga berish" follows that set's later saves, while nothing else has
// changed the grade; the picker's line and "krossword-editor --qaysi" name the set a grade plays.
#include "editor/sets/NamedSets.h"
#include "editor/sets/SetFolder.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/GradeLinks.h"
#include "folders/DataFolders.h"

#include "crossword/PlayFolder.h"

#include "TestFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {

// Retypes the saying's first line in the window and saves, answering no question.
bool saveWithSaying(EditorWindow& window, const QString& line, QStringList& asked)
{
    QLineEdit* saying = nullptr;
    for (QLineEdit* found : window.findChildren<QLineEdit*>())
        if (found->accessibleName() == "Hikmat, 1-qator")
            saying = found;
    if (!saying)
        return false;
    saying->setFocus();
    saying->selectAll();
    QTest::keyClick(saying, Qt::Key_Delete);
    for (const QChar character : line)
        QTest::sendKeyEvent(QTest::Click, saying, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->reject();
        }
    });
    boxes.start(50);
    return window.save();
}

// The technician's command, run where the game would start.
QString geography6(const QString& workingFolder)
{
    QProcess editor;
    editor.setWorkingDirectory(workingFolder);
    editor.start(EDITOR_BINARY, {"--qaysi"});
    editor.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(editor.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Geografiya · 6-sinf: ")))
            return line;
    return {};
}

} // namespace

class TestGradeLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        QVERIFY(QDir().mkpath(m_home.filePath("elsewhere")));
        QVERIFY(QDir::setCurrent(m_home.filePath("elsewhere")));
    }

    void gradeFollowsTheGivenSet()
    {
        const QString teacher = DataFolders::teacherFolder();
        krossword::SetBytes shipped;
        QString problem, kept;
        QVERIFY2(SetFolder::read(DATA_DIR "/savollar/3/6", shipped, problem), qPrintable(problem));
        NamedSet made;
        QVERIFY2(NamedSets::create(teacher, krossword::SetAbout{"Tabiat hodisalari", 3, 6, {}, {}}, shipped, made, problem),
                 qPrintable(problem));
        krossword::SetBytes named;
        QVERIFY(SetFolder::read(made.folder, named, problem));
        // "Sinfga berish", as the picker gives it.
        QVERIFY2(NamedSets::giveToGrade(teacher, 3, 6, named, DATA_DIR, true, kept, problem), qPrintable(problem));
        GradeLinks::link(3, 6, made.folder);
        QCOMPARE(GradeLinks::linkedSet(3, 6), std::optional<QString>(made.folder));
        const QString given = geography6(m_home.filePath("elsewhere"));
        QVERIFY2(given.contains(QStringLiteral("o'z papkangizda — \"Tabiat hodisalari\"")), qPrintable(given));

        // The teacher fixes the named set: the grade, and so the game, plays the fix.
        const QString grade = NamedSets::gradeFolder(teacher, 3, 6);
        QStringList asked;
        {
            EditorWindow window;
            QVERIFY(window.openFolder(made.folder));
            QVERIFY(saveWithSaying(window, "1. Tuzatilgan hikmat", asked));
            QVERIFY2(asked.isEmpty(), qPrintable(asked.join(" / ")));
        }
        QVERIFY(bytesOf(grade + "/hikmat.txt").startsWith("1. Tuzatilgan hikmat\r\n"));
        QCOMPARE(bytesOf(grade + "/hikmat.txt"), bytesOf(made.folder + "/hikmat.txt"));
        QVERIFY(!QFileInfo::exists(grade + "/toplam.json"));
        const std::string root = krossword::rootHoldingSet(DataFolders::playRoots(), "savollar/3/6", krossword::regularFileExists);
        QCOMPARE(QString::fromStdString(root), teacher);
        QCOMPARE(GradeLinks::linkedSet(3, 6), std::optional<QString>(made.folder));

        // The grade changed some other way: a later save of the named set leaves it, and nothing names the
        // named set as the grade's any more.
        const QByteArray own = "1. Sinfning o'z hikmati\r\n2. Ikkinchi\r\n3. Uchinchi\r\n";
        QVERIFY(writeFile(grade + "/hikmat.txt", own));
        QCOMPARE(GradeLinks::linkedSet(3, 6), std::nullopt);
        {
            EditorWindow window;
            QVERIFY(window.openFolder(made.folder));
            QVERIFY(saveWithSaying(window, "1. Yana tuzatilgan", asked));
            QVERIFY2(asked.isEmpty(), qPrintable(asked.join(" / ")));
        }
        QCOMPARE(bytesOf(grade + "/hikmat.txt"), own);
        const QString played = geography6(m_home.filePath("elsewhere"));
        QVERIFY2(played.startsWith(QStringLiteral("Geografiya · 6-sinf: o'z papkangizda (")) && !played.contains("Tabiat"),
                 qPrintable(played));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestGradeLinks)
#include "tst_gradelinks.moc"
