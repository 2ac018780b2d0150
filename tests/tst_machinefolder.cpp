// The computer room: a set the administrator puts in the machine-wide folder plays on every account,
// whatever XDG_DATA_DIRS the account's desktop sets, and after the editor has been opened there once.
// Run through own-machine-folder.sh, which gives /var/lib a scratch overlay.
#include "editor/window/EditorWindow.h"
#include "editor/window/TeacherFolder.h"
#include "folders/DataFolders.h"

#include "crossword/PlayFolder.h"
#include "crossword/SetFiles.h"

#include "TestFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QtTest>

namespace {

const QString Machine = "/var/lib/krossword";
const QByteArray AdminSaying = "1. Ma'mur o'rnatgan hikmat\r\n2. Ikkinchi qator\r\n3. Uchinchi qator\r\n";

// The editor's command, as a technician runs it: through sudo or ssh, so without XDG_DATA_DIRS.
QProcess::ExitStatus runEditor(const QStringList& arguments, int& exitCode, QByteArray& output)
{
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_DATA_DIRS");
    env.remove("DISPLAY");
    editor.setProcessEnvironment(env);
    editor.setProcessChannelMode(QProcess::MergedChannels);
    editor.start(EDITOR_BINARY, arguments);
    editor.waitForFinished(60000);
    exitCode = editor.exitCode();
    output = editor.readAll();
    return editor.exitStatus();
}

bool overlaidVarLib()
{
    for (const QByteArray& line : bytesOf("/proc/self/mountinfo").split('\n'))
        if (line.split(' ').value(4) == "/var/lib" && line.contains(" - overlay "))
            return true;
    return false;
}

} // namespace

class TestMachineFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(overlaidVarLib(), "run through tests/own-machine-folder.sh: this test writes /var/lib/krossword");
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        // Nothing in the working folder for the game to find first.
        QVERIFY(QDir::setCurrent(m_home.path()));

        // The administrator's set: the shipped Geografiya 6 with a saying of their own, packed and imported.
        const QString made = m_home.filePath("made/savollar/3/6");
        for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt"})
            QVERIFY(writeFile(made + '/' + name, bytesOf(QStringLiteral(DATA_DIR "/savollar/3/6/") + name)));
        QVERIFY(writeFile(made + "/hikmat.txt", AdminSaying));
        int exitCode = -1;
        QByteArray output;
        const QString pack = m_home.filePath("sinf.krossword");
        QCOMPARE(runEditor({"--export", pack, made}, exitCode, output), QProcess::NormalExit);
        QVERIFY2(exitCode == 0, output.constData());
        QCOMPARE(runEditor({"--import", pack, "--machine"}, exitCode, output), QProcess::NormalExit);
        QVERIFY2(exitCode == 0 && output.contains(Machine.toUtf8()), output.constData());
        QCOMPARE(bytesOf(Machine + "/savollar/3/6/hikmat.txt"), AdminSaying);
    }

    // Whatever the pupil's desktop puts in XDG_DATA_DIRS, the game reads the folder the import wrote first
    // after the teacher's, and a copy of the set in a desktop's data folder does not win over it.
    void importedSetPlaysOnEveryDesktop_data()
    {
        QTest::addColumn<QByteArray>("dataDirs"); // empty: unset
        QTest::addColumn<bool>("staleCopy");      // the shipped set also in the first desktop folder
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("Debian's GNOME session") << QByteArray("/usr/share/gnome:/usr/local/share/:/usr/share/") << false;
        QTest::newRow("Flatpak first")
            << QByteArray("HOME/.local/share/flatpak/exports/share:/var/lib/flatpak/exports/share:/usr/local/share/:/usr/share/")
            << false;
        QTest::newRow("KDE Plasma") << QByteArray("/usr/share/plasma:/usr/local/share:/usr/share:/var/lib/snapd/desktop")
                                    << false;
        QTest::newRow("a desktop folder holding the shipped set")
            << QByteArray("HOME/desktop-share:/usr/share/gnome:/usr/share/") << true;
    }
    void importedSetPlaysOnEveryDesktop()
    {
        QFETCH(QByteArray, dataDirs);
        QFETCH(bool, staleCopy);
        dataDirs.replace("HOME", m_home.path().toUtf8());
        if (dataDirs.isEmpty())
            qunsetenv("XDG_DATA_DIRS");
        else
            qputenv("XDG_DATA_DIRS", dataDirs);
        const QString stale = QString::fromUtf8(dataDirs.split(':').first()) + "/krossword/savollar/3/6";
        if (staleCopy)
            for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"})
                QVERIFY(writeFile(stale + '/' + name, bytesOf(QStringLiteral(DATA_DIR "/savollar/3/6/") + name)));

        QCOMPARE(DataFolders::machineFolder(), Machine);
        const krossword::DataRoots roots = DataFolders::playRoots();
        const std::string root = krossword::rootHoldingSet(roots, "savollar/3/6", krossword::regularFileExists);
        QCOMPARE(QString::fromStdString(root), Machine);
        QCOMPARE(bytesOf(QString::fromStdString(krossword::underRoot(root, "savollar/3/6/hikmat.txt"))), AdminSaying);
        if (staleCopy)
            QVERIFY(QDir(stale).removeRecursively());
    }

    // The editor's first start copies nothing: the account keeps playing the machine-wide set, and a later
    // import reaches it too. A change saved to that set lands in the teacher's folder, the machine's stays.
    void editorOpenedOnceLeavesTheMachineSetPlaying()
    {
        qunsetenv("XDG_DATA_DIRS");
        QString problem;
        {
            // The programs run from a tree of sets, as when they are not installed: the first grade opens there.
            const WorkingDirectory shipped(DATA_DIR);
            QCOMPARE(TeacherFolder::prepare(problem), QStringLiteral(DATA_DIR "/savollar/1/5"));
            QCOMPARE(problem, QString());
        }
        const QString teacher = DataFolders::teacherFolder();
        QVERIFY(!QFileInfo::exists(teacher + "/savollar"));
        QVERIFY(!QFileInfo::exists(teacher + "/sound"));
        QCOMPARE(QString::fromStdString(krossword::rootHoldingSet(DataFolders::playRoots(), "savollar/3/6",
                                                                  krossword::regularFileExists)),
                 Machine);

        EditorWindow window;
        QVERIFY(window.openFolder(Machine + "/savollar/3/6"));
        QVERIFY(!window.windowTitle().contains("faqat o'qish uchun"));
        QLineEdit* saying = nullptr;
        for (QLineEdit* found : window.findChildren<QLineEdit*>())
            if (found->accessibleName() == "Hikmat, 1-qator")
                saying = found;
        QVERIFY(saying);
        saying->setFocus();
        saying->selectAll();
        QTest::keyClick(saying, Qt::Key_Delete);
        for (const QChar character : QString("1. O'qituvchi tuzatgan hikmat"))
            QTest::sendKeyEvent(QTest::Click, saying, Qt::Key_unknown, QString(character), Qt::NoModifier);
        // Nothing is to be asked: a box would stand for a question the teacher never needed.
        QStringList asked;
        QTimer boxes;
        connect(&boxes, &QTimer::timeout, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->reject();
            }
        });
        boxes.start(50);
        const bool saved = window.save();
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(" / ")));
        QVERIFY(saved);

        QCOMPARE(bytesOf(Machine + "/savollar/3/6/hikmat.txt"), AdminSaying);
        QVERIFY(bytesOf(teacher + "/savollar/3/6/hikmat.txt").startsWith("1. O'qituvchi tuzatgan hikmat\r\n"));
        QVERIFY(window.windowTitle().contains(QDir::toNativeSeparators(teacher + "/savollar/3/6")));
        QCOMPARE(QString::fromStdString(krossword::rootHoldingSet(DataFolders::playRoots(), "savollar/3/6",
                                                                  krossword::regularFileExists)),
                 teacher);
        // Only the changed grade is the teacher's: the others still come from where they were.
        QVERIFY(!QFileInfo::exists(teacher + "/savollar/1/5"));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestMachineFolder)
#include "tst_machinefolder.moc"
