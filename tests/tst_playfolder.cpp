// The folder the game plays from: a folder of sets where it was started, else the teacher's, else the installed.
#include "crossword/PlayFolder.h"

#include <QtTest>

#include <set>

using namespace krossword;

class TestPlayFolder : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("holdingSets");
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("expected");

        const QString work = "/home/t/sets", teacher = "/home/t/.local/share/krossword", installed = "/usr/share/krossword";
        QTest::newRow("working directory holds sets, the others too") << QStringList{work, teacher, installed} << teacher << work;
        QTest::newRow("working directory alone holds sets") << QStringList{work} << teacher << work;
        QTest::newRow("teacher's sets before the installed") << QStringList{teacher, installed} << teacher << teacher;
        QTest::newRow("installed sets where the teacher has none") << QStringList{installed} << teacher << installed;
        QTest::newRow("no folder holds sets: the working directory") << QStringList{} << teacher << work;
        QTest::newRow("no user data folder known") << QStringList{installed} << QString() << installed;
    }
    void choice()
    {
        QFETCH(QStringList, holdingSets);
        QFETCH(QString, teacher);
        QFETCH(QString, expected);
        std::set<std::string> holding;
        for (const QString& folder : holdingSets)
            holding.insert(folder.toStdString());
        std::vector<std::string> asked;
        const PlayFolderCandidates candidates{"/home/t/sets", teacher.toStdString(), "/usr/share/krossword"};
        const std::string chosen = choosePlayFolder(candidates, [&](const std::string& folder) {
            asked.push_back(folder);
            return holding.count(folder) > 0;
        });
        QCOMPARE(QString::fromStdString(chosen), expected);
        QVERIFY(std::find(asked.begin(), asked.end(), std::string()) == asked.end());
    }
};

QTEST_GUILESS_MAIN(TestPlayFolder)
#include "tst_playfolder.moc"
