// The one writer on the platform's own file system: a set in a folder named in any script replaced whole
// and read back, nothing left beside it; a set file marked read-only refused; a staged set a crash left
// finished at the next start.
#include "editor/sets/SetWriter.h"

#include "SetFolderFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

krossword::SetBytes shipped()
{
    return setOf(QStringLiteral(DATA_DIR "/savollar/1/5"));
}

} // namespace

class TestWriterPaths : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void anyScript_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("Cyrillic") << QStringLiteral("Учитель");
        QTest::newRow("Uzbek Latin with oʻ") << QStringLiteral("Oʻqituvchi");
        QTest::newRow("spaces and a dot") << QStringLiteral("Mening to'plamlarim v.2");
    }
    void anyScript()
    {
        QFETCH(QString, folder);
        const QString set = m_dir.filePath(folder + QStringLiteral("/savollar/1/5"));
        krossword::SetBytes bytes = shipped();
        QString problem;
        QVERIFY2(SetWriter::replace(set, bytes, QStringLiteral("Matematika 5-sinf"), problem), qPrintable(problem));
        QCOMPARE(setOf(set), bytes);
        // Saved again over itself: the old set replaced, nothing left beside it or in it.
        *bytes[krossword::SetRole::Saying] = "Yangi\r\nhikmat\r\nbu.\r\n";
        QVERIFY2(SetWriter::replace(set, bytes, QStringLiteral("Matematika 5-sinf"), problem), qPrintable(problem));
        QCOMPARE(setOf(set), bytes);
        QCOMPARE(entries(QFileInfo(set).absolutePath()), QStringList{"5"});
        QCOMPARE(entries(set), (QStringList{"hikmat.txt", "krs1.txt", "krs2.txt", "krs3.txt"}));
    }

    // A file marked read-only (Explorer's "Read-only" box, chmod a-w) is its owner's word that it stays.
    void readOnlyFileIsRefused()
    {
        const QString set = m_dir.filePath(QStringLiteral("faqat/savollar/1/5"));
        QString problem;
        QVERIFY(SetWriter::replace(set, shipped(), QStringLiteral("Matematika 5-sinf"), problem));
        const QString stage1 = set + QStringLiteral("/krs1.txt");
        QVERIFY(QFile::setPermissions(stage1, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
        if (QFileInfo(stage1).isWritable())
            QSKIP("this user writes a file marked read-only (root)");
        krossword::SetBytes changed = shipped();
        *changed[krossword::SetRole::Stage1] = "1yangi####\r\n";
        const bool written = SetWriter::replace(set, changed, QStringLiteral("Matematika 5-sinf"), problem);
        QFile::setPermissions(stage1, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(!written);
        QVERIFY2(problem.contains(QStringLiteral("faqat o'qish uchun")), qPrintable(problem));
        QCOMPARE(setOf(set), shipped());
    }

    // Killed between moving the old set aside and the new one in: the next start puts the whole new one in
    // its place and removes the old one.
    void crashBetweenTheMovesIsFinished()
    {
        const QString grades = m_dir.filePath(QStringLiteral("yarim/savollar/1"));
        const QString set = grades + QStringLiteral("/5");
        QString problem;
        krossword::SetBytes fresh = shipped();
        *fresh[krossword::SetRole::Saying] = "Yangi\r\nhikmat\r\nbu.\r\n";
        QVERIFY(SetWriter::replace(grades + QStringLiteral("/.5.tayyor-0123abcd"), fresh, QStringLiteral("x"), problem));
        QVERIFY(SetWriter::replace(grades + QStringLiteral("/.5.eski-0123abcd"), shipped(), QStringLiteral("x"), problem));
        QVERIFY(!QFileInfo::exists(set));
        SetWriter::recover(grades);
        QCOMPARE(setOf(set), fresh);
        QCOMPARE(entries(grades), QStringList{"5"});
    }
};

QTEST_GUILESS_MAIN(TestWriterPaths)
#include "tst_writerpaths.moc"
