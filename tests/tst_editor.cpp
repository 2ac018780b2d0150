// The editor's window in-process: a refused field is never printed, saved or shown as a fragment; another
// editor's saved work is not overwritten unasked; proposing letters only adds; nothing of the previous set
// stays after opening another; a folder that is not a set is refused; the teacher's copy is completed.
#include "editor/window/BoardPreview.h"
#include "editor/window/DraftCheck.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/PrintDialog.h"
#include "editor/model/SetDraft.h"
#include "editor/sets/SetPack.h"
#include "editor/sets/SetWriter.h"
#include "editor/window/SetDialogs.h"
#include "editor/window/TeacherFolder.h"
#include "editor/model/WordRules.h"

#include "DiskFaults.h"
#include "TestFiles.h"
#include "toolkit/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextBrowser>
#include <QtTest>

using namespace krossword;

namespace {

bool copySet(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + '/' + name, to + '/' + name))
            return false;
    return true;
}

// Every file and folder below a folder, by its path there.
QStringList filesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        found << QDir(folder).relativeFilePath(entries.next());
    found.sort();
    return found;
}

// Answers the modal boxes that come up, each with the first of `buttons` it has (texts without '&'), and
// keeps what each box said. A box without any of them is closed and kept as unexpected.
class Answers : public QObject {
public:
    explicit Answers(QStringList buttons) : m_buttons(std::move(buttons))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start(10);
    }
    QStringList asked;
    QStringList unexpected;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        auto* box = qobject_cast<QMessageBox*>(modal);
        const QString text = box ? box->text() : modal->windowTitle();
        for (const QString& wanted : m_buttons) {
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                if (button->text().remove('&') == wanted) {
                    asked << text;
                    QTimer::singleShot(0, button, &QAbstractButton::click);
                    return;
                }
            }
        }
        unexpected << text;
        QTimer::singleShot(0, modal, &QWidget::close);
    }

    QStringList m_buttons;
    QPointer<QWidget> m_last;
    QTimer m_poll;
};

QLineEdit* field(const EditorWindow& window, const QString& name)
{
    for (QLineEdit* found : window.findChildren<QLineEdit*>())
        if (found->accessibleName() == name)
            return found;
    return nullptr;
}

// A button of a crossword's page: the page that holds its first word.
QPushButton* button(const EditorWindow& window, int stage, const QString& text)
{
    const QWidget* page = field(window, QStringLiteral("%1-krossvord, 1-so'z").arg(stage + 1))->parentWidget();
    for (QPushButton* candidate : page->findChildren<QPushButton*>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

QAction* action(const EditorWindow& window, const QString& text)
{
    for (QAction* found : window.findChildren<QAction*>())
        if (found->text().remove('&') == text)
            return found;
    return nullptr;
}

// Types over a field's text as the teacher would.
void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

const StringGrid* board(const EditorWindow& window, const QString& name)
{
    for (const StringGrid* found : window.findChildren<StringGrid*>())
        if (found->accessibleName() == name)
            return found;
    return nullptr;
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_set; // a copy of geography grade 6, fresh for each test

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    }

    void init()
    {
        m_set = m_home.filePath("sets/savollar/3/6");
        QDir(m_home.filePath("sets")).removeRecursively();
        QVERIFY(copySet(DATA_DIR "/savollar/3/6", m_set));
    }

    // "Shimoliyroq" is refused while typed: the draft still holds an older text of that row, so printing,
    // saving and the try-out refuse, naming the row, and the board shows the row as refused.
    void refusedWordIsNeverPrintedNorShownAsAFragment()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        QLineEdit* word = field(window, "1-krossvord, 2-so'z");
        QVERIFY(word);
        retype(word, "Shimoliyroq");
        const StringGrid* shown = board(window, "1-krossvord jadvali");
        QVERIFY(shown);
        for (int col = 1; col < ColCount; ++col)
            QVERIFY2(shown->cell(col, 1).find_first_of("Shimoliyrq") == std::string::npos, shown->cell(col, 1).c_str());

        const QByteArray before = bytesOf(m_set + "/krs1.txt");
        for (const QString& name : {QStringLiteral("Chop etish..."), QStringLiteral("Saqlash"),
                                    QStringLiteral("O'yinda sinash")}) {
            Answers answers({"OK"});
            action(window, name)->trigger();
            QTRY_COMPARE(answers.asked.size(), 1);
            QVERIFY2(answers.asked[0].startsWith("1-krossvord, 2-so'z: So'z 11 katak"), qPrintable(answers.asked[0]));
            QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join('|')));
        }
        QCOMPARE(bytesOf(m_set + "/krs1.txt"), before);

        // Mended, the row is the board's again.
        retype(word, "Shimoliy");
        QCOMPARE(shown->cell(1, 1), std::string("S"));
    }

    // A finding on a whole crossword (no open cell) names the crossword, as the checker does, not its file.
    // The preview's own cell, which Space toggles: moved by arrows and clicks, never onto the row numbers,
    // never past an edge.
    void previewsArrowsAndSpaceToggleTheCellTheyReach()
    {
        BoardPreview preview;
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.setFocus();
        QSignalSpy toggled(&preview, &BoardPreview::toggled);
        auto toggledAt = [&](QPoint cell) {
            QTest::keyClick(&preview, Qt::Key_Space);
            return toggled.size() == 1 && toggled.takeFirst() == QList<QVariant>{cell.x(), cell.y()};
        };
        QVERIFY(toggledAt({1, 0}));
        QTest::keyClick(&preview, Qt::Key_Left);
        QTest::keyClick(&preview, Qt::Key_Up);
        QVERIFY(toggledAt({1, 0}));
        QTest::keyClick(&preview, Qt::Key_Right);
        QTest::keyClick(&preview, Qt::Key_Down);
        QTest::keyClick(&preview, Qt::Key_Down);
        QVERIFY(toggledAt({2, 2}));
        QTest::keyClick(&preview, Qt::Key_End);
        QTest::keyClick(&preview, Qt::Key_PageDown);
        QTest::keyClick(&preview, Qt::Key_Right);
        QVERIFY(toggledAt({ColCount - 1, RowCount - 1}));
        // A click toggles the cell clicked and leaves it current; one on a row number does neither.
        QTest::mouseClick(&preview, Qt::LeftButton, {}, preview.cellRect(4, 3).center());
        QVERIFY((toggled.size() == 1 && toggled.takeFirst() == QList<QVariant>{4, 3}));
        QTest::mouseClick(&preview, Qt::LeftButton, {}, preview.cellRect(0, 5).center());
        QVERIFY(toggled.isEmpty());
        QVERIFY(toggledAt({4, 3}));
        QTest::keyClick(&preview, Qt::Key_Home);
        QVERIFY(toggledAt({1, 3}));
    }

    void wholeCrosswordFindingNamesTheCrossword()
    {
        QFile stage(m_set + "/krs2.txt");
        QVERIFY(stage.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = stage.readAll().split('\n');
        stage.close();
        for (int row = RowCount; row < 2 * RowCount; ++row)
            lines[row] = "1111111111\r";
        QVERIFY(writeFile(m_set + "/krs2.txt", lines.join('\n')));
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        const QListWidget* list = window.findChild<QListWidget*>();
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QVERIFY2(shown.filter(QStringLiteral("2-krossvord — ogohlantirish: ")).size() == 1, qPrintable(shown.join('|')));
        QVERIFY2(shown.filter(QStringLiteral("krs2.txt")).isEmpty(), qPrintable(shown.join('|')));
    }

    // Editor B saves crossword 1; editor A, with changes in crossword 2 only, then saves. A is asked, and
    // B's work stays: overwriting writes only the crosswords A changed.
    void anotherEditorsSaveIsNotLost_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("bKept");
        QTest::addColumn<bool>("aWritten");
        QTest::newRow("cancel") << "Bekor qilish" << true << false;
        QTest::newRow("reload") << "Diskdagisini ochish" << true << false;
        QTest::newRow("overwrite") << "Ustiga yozish" << true << true;
    }
    void anotherEditorsSaveIsNotLost()
    {
        QFETCH(QString, answer);
        QFETCH(bool, bKept);
        QFETCH(bool, aWritten);
        EditorWindow a, b;
        QVERIFY(a.openFolder(m_set) && b.openFolder(m_set));
        retype(field(b, "1-krossvord, 3-savol"), "3. B yozgan izoh");
        QVERIFY(b.save());
        const QByteArray saidByB = bytesOf(m_set + "/krs1.txt");
        retype(field(a, "2-krossvord, 1-savol"), "1. A yozgan izoh");

        Answers answers({answer});
        QCOMPARE(a.save(), aWritten);
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked[0].contains("(1-krossvord)"), qPrintable(answers.asked[0]));
        QCOMPARE(bytesOf(m_set + "/krs1.txt") == saidByB, bKept);
        QCOMPARE(bytesOf(m_set + "/krs2.txt").contains("A yozgan izoh"), aWritten);
        if (answer == "Diskdagisini ochish")
            QCOMPARE(field(a, "1-krossvord, 3-savol")->text(), QStringLiteral("3. B yozgan izoh"));
    }

    // The same bytes written again (a copy, a touch) are not a change: nothing is asked.
    void rewrittenWithTheSameBytesIsNoChange()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        QTest::qWait(20);
        QVERIFY(writeFile(m_set + "/krs1.txt", bytesOf(m_set + "/krs1.txt")));
        retype(field(window, "1-krossvord, 1-savol"), "1. Yangi izoh");
        Answers answers({});
        QVERIFY(window.save());
        QCOMPARE(answers.unexpected, QStringList{});
    }

    // "Harflarni taklif qilish" keeps the letters the set gives on purpose; "Qoidaga qaytarish" takes them
    // away only when asked.
    void proposingOnlyAddsAndResettingAsks()
    {
        // Row 2 of crossword 1 gets its second letter given besides the rule.
        const SetDraft shipped = readSet(readSetFolder(m_set.toStdString()).bytes).draft;
        SetDraft extra = shipped;
        WordRow& row = extra.stages[0].rows[1];
        QVERIFY(row.word.size() >= 3 && row.given[1] == '0');
        row.given[1] = '1';
        QString problem;
        QVERIFY2(SetWriter::replace(m_set, draftBytes(extra), QStringLiteral("Geografiya 6-sinf"), problem), qPrintable(problem));

        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        button(window, 0, "Harflarni taklif qilish")->click();
        QVERIFY(window.isWindowModified() == false);
        {
            Answers answers({"Yo'q"});
            button(window, 0, "Qoidaga qaytarish...")->click();
            QTRY_COMPARE(answers.asked.size(), 1);
        }
        QVERIFY(!window.isWindowModified());
        {
            Answers answers({"Ha"});
            button(window, 0, "Qoidaga qaytarish...")->click();
            QTRY_COMPARE(answers.asked.size(), 1);
        }
        QVERIFY(window.isWindowModified());
        QVERIFY(window.save());
        const WordRow saved = readSet(readSetFolder(m_set.toStdString()).bytes).draft.stages[0].rows[1];
        QCOMPARE(saved.given, proposedGiven(saved.word, 6));
    }

    // A folder that is not a set is refused with one sentence, and the open set stays; a set file opens
    // its folder.
    void notASetIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::newRow("subject folder") << "sets/savollar/3" << false;
        QTest::newRow("empty folder") << "sets/bo'sh" << false;
        QTest::newRow("missing folder") << "sets/savollar/3/9" << false;
        QTest::newRow("a set file") << "sets/savollar/3/6/krs2.txt" << true;
        QTest::newRow("trailing slash") << "sets/savollar/3/6/" << true;
    }
    void notASetIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        QVERIFY(QDir().mkpath(m_home.filePath("sets/bo'sh")));
        const QString other = m_home.filePath("sets/savollar/1/5");
        QVERIFY(copySet(DATA_DIR "/savollar/1/5", other));
        EditorWindow window;
        QVERIFY(window.openFolder(other));
        Answers answers({"OK"});
        QCOMPARE(window.openFolder(m_home.filePath(path)), opens);
        QCOMPARE(answers.asked.size(), opens ? 0 : 1);
        if (!opens)
            QVERIFY2(answers.asked[0].contains("krossvord to'plami emas"), qPrintable(answers.asked[0]));
        QVERIFY(window.windowTitle().contains(opens ? "Geografiya 6-sinf" : "Matematika 5-sinf"));
    }

    // Nothing of the set before stays: its status message, the proposal's tooltip.
    void nothingOfThePreviousSetStays()
    {
        const QString unnamed = m_home.filePath("sets/Mening to'plamim");
        QVERIFY(copySet(m_set, unnamed) && QFile::remove(unnamed + "/krs3.txt"));
        EditorWindow window;
        QVERIFY(window.openFolder(unnamed));
        QVERIFY(!window.statusBar()->currentMessage().isEmpty());
        QVERIFY(!button(window, 0, "Harflarni taklif qilish")->toolTip().isEmpty());
        QVERIFY(window.openFolder(m_set));
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QCOMPARE(button(window, 0, "Harflarni taklif qilish")->toolTip(), QString());
        QVERIFY(button(window, 0, "Harflarni taklif qilish")->isEnabled());
    }

    // A checker error (a sign the pupil cannot type in an open cell) asks before saving.
    void checkerErrorsAskFirst()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        retype(field(window, "1-krossvord, 1-so'z"), QStringLiteral("kaf\u00a7"));
        const QByteArray before = bytesOf(m_set + "/krs1.txt");
        {
            Answers answers({"Bekor qilish"});
            QVERIFY(!window.save());
            QCOMPARE(answers.asked.size(), 1);
            QVERIFY2(answers.asked[0].contains("1 ta xato"), qPrintable(answers.asked[0]));
        }
        QCOMPARE(bytesOf(m_set + "/krs1.txt"), before);
        Answers answers({"Baribir saqlash"});
        QVERIFY(window.save());
        QVERIFY(bytesOf(m_set + "/krs1.txt").startsWith("1kaf\xa7#"));
    }

    // Lines pasted into row 5 fill rows 5 to 7 and go on to crossword 2: clues numbered, the rule's letters
    // given, a refused word shown at its row and the rest kept.
    void pastedWordListFillsRows()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        const QString firstWord = field(window, "1-krossvord, 1-so'z")->text();
        QApplication::clipboard()->setText(QStringLiteral("vulqon \u2013 Otashin tog'\r\nShimoliyroqlar \u2013 Juda uzun\r\n"
                                                          "iqlim\tOb-havo\r\nortiqcha \u2013 Sig'maydi\r\n"));
        QLineEdit* row5 = field(window, "1-krossvord, 5-so'z");
        row5->setFocus();
        QTest::keySequence(row5, QKeySequence::Paste);
        QCOMPARE(row5->text(), QStringLiteral("vulqon"));
        QCOMPARE(field(window, "1-krossvord, 5-savol")->text(), QStringLiteral("5. Otashin tog'"));
        QCOMPARE(field(window, "1-krossvord, 6-so'z")->text(), QStringLiteral("Shimoliyroqlar"));
        QVERIFY(field(window, "1-krossvord, 6-so'z")->accessibleDescription().contains("14 katak"));
        QCOMPARE(field(window, "1-krossvord, 7-savol")->text(), QStringLiteral("7. Ob-havo"));
        QCOMPARE(field(window, "1-krossvord, 1-so'z")->text(), firstWord);
        QCOMPARE(field(window, "2-krossvord, 1-so'z")->text(), QStringLiteral("ortiqcha"));
        QCOMPARE(field(window, "2-krossvord, 1-savol")->text(), QStringLiteral("1. Sig'maydi"));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("4 ta qator qo'yildi (1-krossvord, 2-krossvord)"));

        retype(field(window, "1-krossvord, 6-so'z"), "shimol");
        QVERIFY(window.save());
        const StageDraft saved = readSet(readSetFolder(m_set.toStdString()).bytes).draft.stages[0];
        QCOMPARE(saved.rows[4].word, std::string("vulqon"));
        QCOMPARE(saved.rows[4].given, proposedGiven("vulqon", 6));
        QCOMPARE(saved.rows[6].given, proposedGiven("iqlim", 6));
    }

    // The print window's pages follow its choices, and the PDF it writes is what it showed.
    void printWindowShowsTheChosenPages()
    {
        const SetDraft draft = readSet(readSetFolder(m_set.toStdString()).bytes).draft;
        PrintDialog dialog(draft, titleOfFolder(m_set.toStdString()), PrintOptions{});
        const auto pages = [&dialog] {
            QStringList shown;
            for (const QLabel* page : dialog.findChildren<QLabel*>())
                if (!page->pixmap().isNull())
                    shown << page->accessibleName();
            shown.sort();
            return shown;
        };
        QCOMPARE(pages(), (QStringList{"1-sahifa", "2-sahifa", "3-sahifa", "4-sahifa"}));
        auto* choice = dialog.findChild<QComboBox*>();
        choice->setCurrentIndex(2);
        QCOMPARE(pages(), QStringList{"1-sahifa"});
        choice->setCurrentIndex(1);
        dialog.findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(pages(), (QStringList{"1-sahifa", "2-sahifa", "3-sahifa"}));
        QVERIFY(dialog.options().wordBank && dialog.options().worksheets && !dialog.options().key);

        const QString pdf = m_home.filePath("varaqlar.pdf");
        QVERIFY(dialog.writePdf(pdf));
        QCOMPARE(dialog.writtenTo(), QStringLiteral("PDF yozildi: %1").arg(QDir::toNativeSeparators(pdf)));
        QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
    }

    // A set file that cannot be read (another program holds it, this user may not read it) is never a blank
    // crossword, and never saved over: opening refuses the set, saying which file and why; a file that
    // cannot be read by the time of a save stops the save, and the typing stays for when it can.
    void unreadableFileIsNeverSavedOver_data()
    {
        QTest::addColumn<bool>("atOpening");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("why");
        QTest::newRow("no permission, at opening") << true << int(EACCES) << "krs1.txt faylini o'qishga ruxsat yo'q";
        QTest::newRow("a system error, at opening") << true << int(EIO) << "krs1.txt faylini o'qib bo'lmadi";
        QTest::newRow("no permission, at saving") << false << int(EACCES) << "krs1.txt faylini o'qishga ruxsat yo'q";
    }
    void unreadableFileIsNeverSavedOver()
    {
        QFETCH(bool, atOpening);
        QFETCH(int, error);
        QFETCH(QString, why);
        const QString stage1 = m_set + "/krs1.txt";
        const QByteArray before = bytesOf(stage1);
        EditorWindow window;
        if (!atOpening) {
            QVERIFY(window.openFolder(m_set));
            retype(field(window, "2-krossvord, 1-savol"), "1. Yangi izoh");
        }
        DiskFaults::refuseReading(QDir::cleanPath(stage1).toStdString(), error);
        Answers answers({"OK"});
        const bool done = atOpening ? window.openFolder(m_set) : window.save();
        DiskFaults::refuseReading({});
        QVERIFY(!done);
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked[0].contains(why), qPrintable(answers.asked[0]));
        QCOMPARE(bytesOf(stage1), before);
        if (atOpening)
            return;
        QVERIFY(window.isWindowModified());
        QCOMPARE(field(window, "2-krossvord, 1-savol")->text(), QStringLiteral("1. Yangi izoh"));
        QVERIFY(window.save());
        QCOMPARE(bytesOf(stage1), before);
        QVERIFY(bytesOf(m_set + "/krs2.txt").contains("1. Yangi izoh"));
    }

    // A full disk: Ctrl+S and "Boshqa nom bilan saqlash" say so naming the set, change nothing on disk,
    // report nothing as saved, and keep the typing in the window, which stays on its set.
    void fullDiskKeepsTheTyping_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("named");
        QTest::newRow("Ctrl+S") << false << "\"Geografiya 6-sinf\"";
        QTest::newRow("Boshqa nom bilan saqlash") << true << "\"Geografiya 6-sinf nusxa\"";
    }
    void fullDiskKeepsTheTyping()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, named);
        const QString teacher = m_home.filePath("data/krossword");
        QDir(teacher).removeRecursively();
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        retype(field(window, "1-krossvord, 2-savol"), "2. Yozilmagan izoh");
        const QString title = window.windowTitle();
        const QByteArray stage1 = bytesOf(m_set + "/krs1.txt");

        Answers answers({"Saqlash", "OK"});
        for (int step = 1; step <= 3; ++step) {
            DiskFaults::arm(step);
            const bool saved = saveAs ? window.saveAs() : window.save();
            DiskFaults::disarm();
            QVERIFY(DiskFaults::hit());
            QVERIFY(!saved);
        }
        const QStringList said = answers.asked.filter(QStringLiteral("diskda joy qolmadi"));
        QCOMPARE(said.size(), 3);
        QVERIFY2(said[0].startsWith(named), qPrintable(said[0]));
        QCOMPARE(answers.unexpected, QStringList{});
        QVERIFY(window.isWindowModified());
        QCOMPARE(field(window, "1-krossvord, 2-savol")->text(), QStringLiteral("2. Yozilmagan izoh"));
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(!window.statusBar()->currentMessage().startsWith(QStringLiteral("Saqlandi")));
        QCOMPARE(bytesOf(m_set + "/krs1.txt"), stage1);
        QVERIFY(NamedSets::list(teacher).empty());
    }

    // Two windows on one set change different crosswords; the second, asked, overwrites: each window's
    // crossword is on disk, and the saying neither touched is as it was.
    void overwriteWritesOnlyThisWindowsCrosswords()
    {
        const QByteArray saying = bytesOf(m_set + "/hikmat.txt");
        EditorWindow a, b;
        QVERIFY(a.openFolder(m_set) && b.openFolder(m_set));
        retype(field(a, "3-krossvord, 2-savol"), "2. A yozgan izoh");
        retype(field(b, "1-krossvord, 3-savol"), "3. B yozgan izoh");
        retype(field(b, "Hikmat, 1-qator"), "B yozgan hikmat");
        Answers answers({"Ustiga yozish"});
        QVERIFY(a.save());
        QCOMPARE(answers.asked.size(), 0);
        // B did change the saying too: B's own change is B's to write.
        QVERIFY(b.save());
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked[0].contains("(3-krossvord)"), qPrintable(answers.asked[0]));
        QVERIFY(bytesOf(m_set + "/krs3.txt").contains("2. A yozgan izoh"));
        QVERIFY(bytesOf(m_set + "/krs1.txt").contains("3. B yozgan izoh"));
        QVERIFY(bytesOf(m_set + "/hikmat.txt").startsWith("B yozgan hikmat\r\n"));
        QVERIFY(saying != bytesOf(m_set + "/hikmat.txt"));
        // A saves again after B: B's crosswords stay.
        retype(field(a, "3-krossvord, 3-savol"), "3. A yana yozdi");
        QVERIFY(a.save());
        QVERIFY(bytesOf(m_set + "/krs1.txt").contains("3. B yozgan izoh"));
        QVERIFY(bytesOf(m_set + "/hikmat.txt").startsWith("B yozgan hikmat\r\n"));
        QVERIFY(bytesOf(m_set + "/krs3.txt").contains("3. A yana yozdi"));
    }

    // The set removed meanwhile (another window's "O'chirish"): overwriting writes the whole set as this
    // window holds it, never a part of it.
    void overwriteOfARemovedSetWritesItWhole()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        retype(field(window, "2-krossvord, 1-savol"), "1. Qaytgan izoh");
        QVERIFY(QDir(m_set).removeRecursively());
        Answers answers({"Qayta saqlash"});
        QVERIFY(window.save());
        QCOMPARE(answers.asked, QStringList{"Siz ochganingizdan keyin bu to'plamni boshqa oyna yoki dastur o'chirgan. Nima qilamiz?"});
        QVERIFY(bytesOf(m_set + "/krs2.txt").contains("1. Qaytgan izoh"));
        for (const char* name : {"krs1.txt", "krs3.txt", "hikmat.txt"})
            QCOMPARE(bytesOf(m_set + '/' + name), bytesOf(QStringLiteral(DATA_DIR "/savollar/3/6/") + name));
    }

    // An import of a set whose name the teacher has already: the window opens the set just installed
    // ("Tabiat (2)"), not the older one of the name.
    void importOpensWhatItInstalled()
    {
        const QString teacher = m_home.filePath("data/krossword");
        QDir(teacher).removeRecursively();
        QString problem;
        NamedSet older;
        QVERIFY(NamedSets::create(teacher, {"Tabiat", 3, 6, {}, {}},
                                  readSetFolder(DATA_DIR "/savollar/2/7").bytes, older, problem));
        PackedSet set{{"Tabiat", 3, 6, "Nodira", "2027-01-03"}, false,
                      readSetFolder(m_set.toStdString()).bytes};
        set.files.about.reset();
        const QString pack = m_home.filePath("tabiat.krossword");
        QVERIFY(SetPack::write(pack, {set}, problem));

        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        Answers answers({"O'rnatish", "OK"});
        const QString installed = SetDialogs::importPack(&window, pack);
        QCOMPARE(answers.asked.size(), 2);
        QCOMPARE(QFileInfo(installed).fileName(), QStringLiteral("tabiat-2"));
        QVERIFY(window.openFolder(installed));
        QVERIFY2(window.windowTitle().contains(QStringLiteral("Tabiat (2)")), qPrintable(window.windowTitle()));
    }

    // Without a set named, the editor opens the first grade's set where the game finds it, and copies
    // nothing into the teacher's folder: what is there stays the teacher's own work alone.
    void firstStartOpensWhereTheSetIs_data()
    {
        QTest::addColumn<bool>("teachersOwn");  // the teacher has saved a change to 1/5
        QTest::addColumn<bool>("emptyFolder");  // an empty savollar/1/5 in the teacher's folder
        QTest::newRow("first use: the shipped set where it is") << false << false;
        QTest::newRow("the teacher's own 1/5") << true << false;
        QTest::newRow("an empty set folder hides nothing") << false << true;
    }
    void firstStartOpensWhereTheSetIs()
    {
        QFETCH(bool, teachersOwn);
        QFETCH(bool, emptyFolder);
        const QString teacher = m_home.filePath("data/krossword");
        QDir(teacher).removeRecursively();
        if (teachersOwn)
            QVERIFY(copySet(QStringLiteral(DATA_DIR "/savollar/1/5"), teacher + "/savollar/1/5"));
        if (emptyFolder)
            QVERIFY(QDir().mkpath(teacher + "/savollar/1/5"));
        const QStringList before = filesBelow(teacher);

        const WorkingDirectory shipped(DATA_DIR);
        QString problem;
        QCOMPARE(TeacherFolder::prepare(problem),
                 teachersOwn ? teacher + "/savollar/1/5" : QStringLiteral(DATA_DIR "/savollar/1/5"));
        QCOMPARE(problem, QString());
        QCOMPARE(filesBelow(teacher), before);
    }

    // The PDF name the print window suggests is one Windows takes: no ":" (an NTFS stream), no "/".
    void suggestedPdfName_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("name");
        QTest::newRow("a grade's set") << "Geografiya" << "6-sinf" << "Geografiya 6-sinf.pdf";
        QTest::newRow("a named set's colon") << "Geografiya: Tabiat hodisalari" << "6-sinf"
                                             << "Geografiya Tabiat hodisalari 6-sinf.pdf";
        QTest::newRow("a slash in the name") << "Matematika: 5/6 takrorlash" << "7-sinf" << "Matematika 5-6 takrorlash 7-sinf.pdf";
        QTest::newRow("what else Windows refuses") << "Nima* bu? \"<a|b>\" \\ x" << "" << "Nima bu ab x.pdf";
        QTest::newRow("trailing dots") << "Oxiri..." << "" << "Oxiri.pdf";
        QTest::newRow("nothing left") << "?:*" << "" << "krossword.pdf";
    }
    void suggestedPdfName()
    {
        QFETCH(QString, subject);
        QFETCH(QString, grade);
        QFETCH(QString, name);
        QCOMPARE(::suggestedPdfName(SetTitle{subject.toStdString(), grade.toStdString(), 0}), name);
    }

    // "Yordam → Qo'llanma" opens the teachers' guide, rendered, with its pictures.
    void helpMenuOpensTheGuide()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        QAction* guide = action(window, "Qo'llanma");
        QVERIFY(guide);
        guide->trigger();
        QTextBrowser* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(top); browser && browser->isVisible())
                shown = browser;
        QVERIFY(shown);
        const QString text = shown->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Krossword: o'qituvchilar uchun qo'llanma")), qPrintable(text.left(80)));
        QVERIFY(text.contains(QStringLiteral("So'zlar ro'yxatini qo'yish")));
        // Rendered: the headings without their Markdown marks.
        QVERIFY(text.contains(QStringLiteral("\n1. O'rnatish")));
        QVERIFY(!text.contains(QStringLiteral("## 1. O'rnatish")));
        const QVariant picture = shown->document()->resource(QTextDocument::ImageResource,
                                                             QUrl(QStringLiteral("images/menu.png")));
        QVERIFY(picture.isValid());
        shown->close();
    }

    // A word pasted whole and refused on a row that had none is listed once, as refused: not again as a
    // clue without a word.
    void refusedWordIsOneFinding()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        retype(field(window, "1-krossvord, 4-so'z"), "");
        const QListWidget* list = window.findChild<QListWidget*>();
        QVERIFY(list);
        const auto shownOn = [list](const QString& prefix) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().startsWith(prefix))
                    shown << list->item(i)->text();
            return shown;
        };
        QCOMPARE(shownOn("1-krossvord, 4-so'z").size(), 1); // the clue without its word
        QApplication::clipboard()->setText(QStringLiteral("Shimoliyroqlar \u2013 Juda uzun\r\n"));
        QLineEdit* row4 = field(window, "1-krossvord, 4-so'z");
        row4->setFocus();
        QTest::keySequence(row4, QKeySequence::Paste);
        const QStringList refused = shownOn("1-krossvord, 4-so'z");
        QVERIFY2(refused.size() == 1, qPrintable(refused.join('|')));
        QVERIFY2(refused[0].contains("xato, saqlanmaydi"), qPrintable(refused[0]));
    }

    // A row without a letter its grade's rule gives is named; the shipped sets give every one.
    void missingGradeHintIsNamed_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("grade");
        for (int subject = 1; subject <= 3; ++subject)
            for (int grade = 5; grade <= 7; ++grade)
                QTest::addRow("%d/%d", subject, grade) << subject << grade;
    }
    void missingGradeHintIsNamed()
    {
        QFETCH(int, subject);
        QFETCH(int, grade);
        const QString folder = QStringLiteral(DATA_DIR "/savollar/%1/%2").arg(subject).arg(grade);
        SetDraft draft = readSet(readSetFolder(folder.toStdString()).bytes).draft;
        const DraftCheck check;
        const auto named = [&](const SetDraft& set) {
            QStringList found;
            for (const ListedFinding& finding : check.findings(stateOf(set), grade))
                if (finding.text.contains(QStringLiteral("-sinf qoidasi")))
                    found << finding.text;
            return found;
        };
        QVERIFY2(named(draft).isEmpty(), qPrintable(named(draft).join('|')));
        // An eight-cell word without its hint letters: the first (and in grade 5 the middle) one.
        draft.stages[1].rows[2] = {"tekislik", "00000000", "3. Yassi sirt"};
        const QStringList found = named(draft);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith(QStringLiteral("2-krossvord, 3-so'z — ogohlantirish: %1-sinf qoidasi").arg(grade)),
                 qPrintable(found[0]));
        QVERIFY2(found[0].contains(grade == 5 ? QStringLiteral("(1, 5-katak)") : QStringLiteral("(1-katak)")), qPrintable(found[0]));
    }

    // Alt+H opens the saying's page, as Alt+1..3 the crosswords' (it typed an "h" into the field).
    void altHOpensTheSaying()
    {
        EditorWindow window;
        QVERIFY(window.openFolder(m_set));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* pages = window.findChild<QTabWidget*>();
        QVERIFY(pages);
        QCOMPARE(pages->currentIndex(), 0);
        QLineEdit* word = field(window, "1-krossvord, 1-so'z");
        word->setFocus();
        const QString before = word->text();
        QTest::keyClick(word, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), int(SayingTab));
        QCOMPARE(word->text(), before);
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
