// Where each grade's set and each sound are read: the first of the data folders (working, teacher's,
// machine-wide, installed) that holds it, whatever the others hold.
#include "crossword/PlayFolder.h"

#include <QtTest>

#include <set>

using namespace krossword;

namespace {

// No root ends in a slash: wholeSet() adds the separator itself, and the paths it builds must
// match, character for character, those the lookup asks about.
const QString Teacher = "/home/t/.local/share/krossword", Machine = "/usr/local/share/krossword",
              Installed = "/usr/share/krossword";

// Every file of set "s/g" below a root: "" is the working folder.
QStringList wholeSet(const QString& root, const QString& set)
{
    QStringList files;
    // The saying comes last on purpose: rows below cut the list by position, so mid(0, 3) drops
    // hikmat.txt and mid(1) drops krs1.txt. Reordering the names would change what those rows
    // test.
    for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"})
        files << (root.isEmpty() ? QString() : root + '/') + "savollar/" + set + '/' + name;
    return files;
}

} // namespace

// The disk is never read: each test hands the lookup a predicate that answers from the row's own
// list of files, so the absolute roots need not exist on the machine running it.
class TestPlayFolder : public QObject {
    Q_OBJECT

private slots:
    void setRoot_data()
    {
        QTest::addColumn<QStringList>("files"); // the files that exist
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("expected"); // the root the set is read from

        QTest::newRow("the working folder first")
            << wholeSet("", "1/5") + wholeSet(Teacher, "1/5") + wholeSet(Installed, "1/5") << "1/5" << "";
        QTest::newRow("the teacher's before the machine's and the installed")
            << wholeSet(Teacher, "3/6") + wholeSet(Machine, "3/6") + wholeSet(Installed, "3/6") << "3/6" << Teacher;
        QTest::newRow("the machine's before the installed")
            << wholeSet(Machine, "2/7") + wholeSet(Installed, "2/7") << "2/7" << Machine;
        QTest::newRow("the installed where no other folder has the set") << wholeSet(Installed, "1/6") << "1/6"
                                                                          << Installed;
        // The choice is made per set: the teacher's root holds all of 3/6 but nothing of 1/5, so
        // asking for 1/5 passes it by.
        QTest::newRow("one set copied to the teacher's: the other grades still installed")
            << wholeSet(Teacher, "3/6") + wholeSet(Installed, "1/5") << "1/5" << Installed;
        // The working folder has one of the four files of 1/5, and a partly present set must not
        // win over a whole one further down.
        QTest::newRow("an unrelated savollar/ in the working folder hides nothing")
            << QStringList{"savollar/notes.txt", "savollar/1/5/krs1.txt"} + wholeSet(Installed, "1/5") << "1/5"
            << Installed;
        QTest::newRow("a set lacking its saying is skipped")
            << wholeSet(Teacher, "2/5").mid(0, 3) + wholeSet(Installed, "2/5") << "2/5" << Installed;
        QTest::newRow("another grade's set does not count")
            << wholeSet(Teacher, "2/6") + wholeSet(Installed, "2/5") << "2/5" << Installed;
        // Three of the four files are not enough, and no later root has the set. The empty result
        // equals that of the first row, so a caller cannot tell "found in the working folder" from
        // "found nowhere" by it.
        QTest::newRow("no folder holds it: the working folder, where it is reported")
            << wholeSet(Teacher, "1/6").mid(1) << "1/6" << "";
    }
    void setRoot()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, set);
        QFETCH(QString, expected);
        std::set<std::string> existing;
        for (const QString& file : files)
            existing.insert(file.toStdString());
        // The order of the roots is their priority, with the empty string standing for the working
        // folder.
        const DataRoots roots{"", Teacher.toStdString(), Machine.toStdString(), Installed.toStdString()};
        const std::string chosen = rootHoldingSet(roots, "savollar/" + set.toStdString(), [&](const std::string& path) {
            return existing.count(path) > 0;
        });
        QCOMPARE(QString::fromStdString(chosen), expected);
    }

    void fileRoot_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the working folder's sound") << QStringList{"sound/Xato.wav", Installed + "/sound/Xato.wav"}
                                                    << "";
        QTest::newRow("the machine's where the working folder has none")
            << QStringList{Machine + "/sound/Xato.wav", Installed + "/sound/Xato.wav"} << Machine;
        // Only olqish.wav exists, so the search for Xato.wav falls back to the working folder's
        // empty root.
        QTest::newRow("another cue does not count") << QStringList{Teacher + "/sound/olqish.wav"} << "";
    }
    void fileRoot()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        const DataRoots roots{"", Teacher.toStdString(), Machine.toStdString(), Installed.toStdString()};
        const std::string chosen = rootHoldingFile(roots, "sound/Xato.wav", [&](const std::string& path) {
            return files.contains(QString::fromStdString(path));
        });
        QCOMPARE(QString::fromStdString(chosen), expected);
    }

    void pathsBelowARoot()
    {
        // An empty root must add no slash: "/savollar/1/5" would be an absolute path instead of
        // one relative to the working folder.
        QCOMPARE(underRoot("", "savollar/1/5"), std::string("savollar/1/5"));
        QCOMPARE(underRoot("/usr/share/krossword", "savollar/1/5"), std::string("/usr/share/krossword/savollar/1/5"));
    }
};

QTEST_GUILESS_MAIN(TestPlayFolder)
#include "tst_playfolder.moc"
