// The editor's set dialogs in-process: the picker (subjects and grades by name with the named sets under
// them, the last set remembered, "Sinfga berish" giving a named set to its grade, the teacher's own grade
// set kept), importing a .krossword file (what it holds shown first, a damaged one refused), and the
// window's "Boshqa nom bilan saqlash", and the set dialogs' choices.
#include "crossword/SetTitle.h"
#include "editor/sets/NamedSets.h"
#include "editor/window/EditorQuestions.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/SetDialogs.h"
#include "editor/sets/SetPack.h"
#include "editor/window/SetPicker.h"

#include "SetFolderFiles.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Drives modal dialogs from inside the thread that they block. A test queues a timer, then makes
// the call that opens the dialog; the timer fires in the dialog's own event loop, finds it as the
// active modal widget, reads it and presses its buttons, and the blocked call returns with a
// result to check. The order is therefore fixed: the timer first, the blocking call second. Sets
// read from the DATA_DIR folder supply the contents, while writes go to one temporary home shared
// by the tests.
const QString Shipped = QStringLiteral(DATA_DIR);

// Compares texts without the "&" that marks a shortcut key, so "&Shu to'plam" is found as "Shu
// to'plam". text() returns a copy, so the button keeps its shortcut. The first match wins and no
// match gives null, which callers that click the result directly don't check.
QPushButton* buttonOf(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

// Runs body on the picker once it is shown; the picker is closed after it whatever body found.
void whilePicking(const std::function<void(QDialog*)>& body)
{
    // body is captured by value because whilePicking returns before the timer fires. What body
    // itself captures by reference must live until SetPicker::choose has returned. A QVERIFY that
    // fails in here leaves this lambda alone: the failure is recorded, but the test function goes
    // on after the picker closes.
    QTimer::singleShot(0, [body] {
        auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(picker);
        body(picker);
        // A check that failed in body left the picker open.
        if (picker->isVisible())
            picker->reject();
    });
}

// Presses the button of the next message box, keeping its text; false if there was none to press.
void answerNextBox(const QString& button, QString& text)
{
    // text is a reference into the caller, filled when the box is up, so the variable must outlive
    // the call that opens the box. A missing button rejects the box rather than leaving it open,
    // since an open box would block the test; the caller's checks then have to notice the
    // difference.
    QTimer::singleShot(0, [button, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        QPushButton* pressed = buttonOf(box, button);
        if (pressed)
            pressed->click();
        else
            box->reject();
    });
}

QTreeWidgetItem* itemNamed(QTreeWidget* tree, const QString& text)
{
    // Named sets sit under their grade's line, so without MatchRecursive the search would see the
    // top-level grades and miss them.
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share m_home, so a set made by
// one slot is still there for the next. Moving a slot or adding a set early can upset later
// checks, such as the exact count of named sets in givesToGradeAndReopensTheOpenGrade.
class TestSetPicker : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // The dialogs are not handed this folder. They have to reach it through XDG_DATA_HOME, so this
    // path and the variable set in initTestCase must stay in step.
    QString teacher() const { return m_home.path() + QStringLiteral("/krossword"); }

private slots:
    void initTestCase()
    {
        // Has to come before anything looks up the data folder, or the tests would work on the
        // sets of whoever runs them.
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        QString problem, kept;
        QVERIFY(NamedSets::giveToGrade(teacher(), 3, 6, setOf(NamedSets::gradeFolder(Shipped, 3, 6)), Shipped, true, kept, problem));
        NamedSet made;
        // Filed under subject 3, grade 6 but filled with the files of subject 1, grade 5. The
        // difference lets a later test tell by bytes alone that this set has replaced the grade's
        // own.
        QVERIFY(NamedSets::create(teacher(), {"Tabiat hodisalari", 3, 6, {}, {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 1, 5)), made, problem));
    }

    void listsAndOpensByName()
    {
        QStringList shown;
        QString gradeOfNamed;
        whilePicking([&](QDialog* picker) {
            auto* tree = picker->findChild<QTreeWidget*>();
            // Top-level lines are the subject and grade headings; the named sets are their
            // children and are not counted here.
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                shown << tree->topLevelItem(i)->text(0);
            QTreeWidgetItem* named = itemNamed(tree, QStringLiteral("Tabiat hodisalari"));
            QVERIFY(named);
            gradeOfNamed = named->parent()->text(0);
            tree->setCurrentItem(named);
            QVERIFY(buttonOf(picker, QStringLiteral("Sinfga berish"))->isEnabled());
            buttonOf(picker, QStringLiteral("Ochish"))->click();
        });
        const QString chosen = SetPicker::choose(nullptr, NamedSets::gradeFolder(teacher(), 3, 6));
        // Nine headings: the three subjects with grades 5, 6 and 7 under each, from the first
        // subject's grade 5 to the third subject's grade 7.
        QCOMPARE(shown.size(), 9);
        QCOMPARE(shown.first(), QStringLiteral("Matematika · 5-sinf"));
        QCOMPARE(shown.last(), QStringLiteral("Geografiya · 7-sinf"));
        QCOMPARE(gradeOfNamed, QStringLiteral("Geografiya · 6-sinf"));
        // The folder's name is made from the set's name, in lower case with a hyphen for the
        // space: "Tabiat hodisalari" becomes "tabiat-hodisalari".
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("tabiat-hodisalari"));
        QCOMPARE(SetPicker::last(), chosen);
        // The title puts the subject before the set's own name, while the grade comes back
        // separately as a number.
        QCOMPARE(krossword::titleOfSet(chosen.toStdString()).subject, std::string("Geografiya: Tabiat hodisalari"));
        QCOMPARE(krossword::titleOfSet(chosen.toStdString()).gradeNumber, 6);
    }

    void givesToGradeAndReopensTheOpenGrade()
    {
        // Changes one file of the grade's set so that it holds the teacher's own text, which
        // giving another set to the grade must not lose. The file is closed before the picker
        // opens, so that the text is on disk when it is read.
        const QString grade = NamedSets::gradeFolder(teacher(), 3, 6);
        QFile edited(grade + QStringLiteral("/hikmat.txt"));
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate) && edited.write("O'zim\r\nyozdim\r\n.\r\n"));
        edited.close();
        QString lastMessage;
        whilePicking([&](QDialog* picker) {
            auto* tree = picker->findChild<QTreeWidget*>();
            // The picker opens on the set the editor has open.
            QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Sinfdagi to'plam: \"Geografiya 6-sinf\" (o'yin shuni o'ynaydi) — o'z papkangizda"));
            tree->setCurrentItem(itemNamed(tree, QStringLiteral("Tabiat hodisalari")));
            // Queued before the click, because click() does not return until the message box it
            // opens is closed.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                lastMessage = box->text();
                box->accept();
            });
            buttonOf(picker, QStringLiteral("Sinfga berish"))->click();
            // The grade's line names the set it was given.
            QVERIFY(itemNamed(tree, QStringLiteral("Sinfdagi to'plam: \"Tabiat hodisalari\" (o'yin shuni o'ynaydi) — "
                                                   "o'z papkangizda")));
            // A picture of the picker to look at by eye. The result of save() is not checked, so a
            // picture that can't be written fails nothing.
            picker->grab().save(QDir::temp().filePath(QStringLiteral("krossword-picker.png")));
            buttonOf(picker, QStringLiteral("Yopish"))->click();
        });
        const QString chosen = SetPicker::choose(nullptr, grade);
        QCOMPARE(chosen, QDir::cleanPath(grade)); // the open grade set changed: it is read again
        QVERIFY2(lastMessage.contains(QStringLiteral("\"Geografiya 6-sinf (oldingi)\"")), qPrintable(lastMessage));
        QCOMPARE(setOf(grade), setOf(NamedSets::gradeFolder(Shipped, 1, 5)));
        // Two named sets: "Tabiat hodisalari" from initTestCase and the grade's former set, kept
        // under the "(oldingi)" name.
        QCOMPARE(NamedSets::list(teacher()).size(), std::size_t(2));
    }

    void importShowsThenInstalls()
    {
        QTemporaryDir stick;
        const QString pack = stick.filePath(QStringLiteral("sinf.krossword"));
        QString problem;
        // Meant for subject 2, grade 7, where the teacher has no folder yet, so that the folder's
        // absence after a cancel shows that nothing was written. The true asks for the set to be
        // given to its grade, which the question shows as "sinfga beriladi".
        const PackedSet review{{"1-chorak takrorlash", 2, 7, "Nodira", "2026-09-01"},
                               true, setOf(NamedSets::gradeFolder(Shipped, 2, 5))};
        QVERIFY(SetPack::write(pack, {review}, problem));

        // Cancelled: the file's sets are shown, nothing is installed.
        QString shown, reported;
        answerNextBox(QStringLiteral("Bekor qilish"), shown);
        QVERIFY(SetDialogs::importPack(nullptr, pack).isEmpty());
        QVERIFY2(shown.contains(QStringLiteral("• 1-chorak takrorlash — Ingliz tili · 7-sinf (Nodira, 2026-09-01), sinfga beriladi")),
                 qPrintable(shown));
        QVERIFY(!QFileInfo::exists(NamedSets::gradeFolder(teacher(), 2, 7)));

        answerNextBox(QStringLiteral("O'rnatish"), shown);
        // One importPack call opens two boxes in turn, the question and then the report. Two
        // timers at 0 would both meet the question; the 50 ms wait leaves time for it to be
        // answered and for the report to open.
        QTimer::singleShot(50, [&] { answerNextBox(QStringLiteral("OK"), reported); });
        const QString opened = SetDialogs::importPack(nullptr, pack);
        // A pack given to its grade opens the grade's folder, not the folder of the named set.
        QCOMPARE(opened, NamedSets::gradeFolder(teacher(), 2, 7));
        QVERIFY2(reported.contains(QStringLiteral("O'rnatildi: \"1-chorak takrorlash\"")), qPrintable(reported));
        QCOMPARE(setOf(opened), review.files);

        // A copy cut short: the reason, and nothing installed.
        QFile whole(pack);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile cut(stick.filePath(QStringLiteral("yarim.krossword")));
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(bytes.left(bytes.size() / 2)) > 0);
        cut.close();
        const std::size_t before = NamedSets::list(teacher()).size();
        answerNextBox(QStringLiteral("OK"), reported);
        QVERIFY(SetDialogs::importPack(nullptr, cut.fileName()).isEmpty());
        QVERIFY2(reported.contains(QStringLiteral("Hech narsa o'rnatilmadi")), qPrintable(reported));
        QCOMPARE(NamedSets::list(teacher()).size(), before);
    }

    // The typing goes into a new named set; the set that was open stays as it was on disk.
    void saveUnderAnotherName()
    {
        const QString grade = NamedSets::gradeFolder(teacher(), 3, 6);
        const krossword::SetBytes before = setOf(grade);
        EditorWindow window;
        window.openFolder(grade);
        QLineEdit* word = nullptr;
        // The field is found by the name given to screen readers, so rewording that name breaks
        // this search.
        for (QLineEdit* field : window.findChildren<QLineEdit*>())
            if (field->accessibleName() == QStringLiteral("1-krossvord, 1-so'z"))
                word = field;
        QVERIFY(word);
        // With the old word selected, the typed letters replace it instead of being added to it.
        word->selectAll();
        QTest::keyClicks(word, "vulqon");
        QVERIFY(window.isWindowModified());

        QAction* saveAs = nullptr;
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Boshqa nom bilan saqlash..."))
                saveAs = action;
        QVERIFY(saveAs);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* name = dialog->findChild<QLineEdit*>();
            // A grade's set offers the name of a copy, never the grade's own.
            QCOMPARE(name->text(), QStringLiteral("Geografiya 6-sinf nusxa"));
            name->setText(QStringLiteral("Vulqonlar"));
            dialog->accept();
        });
        // Returns after the name dialog has closed, so the checks below see the finished save.
        saveAs->trigger();

        const std::vector<NamedSet> sets = NamedSets::list(teacher());
        const auto vulqonlar = std::find_if(sets.begin(), sets.end(),
                                            [](const NamedSet& set) { return set.about.name == "Vulqonlar"; });
        QVERIFY(vulqonlar != sets.end());
        QCOMPARE(vulqonlar->about.subject, 3);
        QCOMPARE(vulqonlar->about.grade, 6);
        // The six typed letters are filled up with three "#" to nine places, and the line ends in
        // CR LF.
        QVERIFY(fileOf(setOf(vulqonlar->folder), krossword::SetRole::Stage1).startsWith("1vulqon###\r\n"));
        QCOMPARE(setOf(grade), before);
        QVERIFY(!window.isWindowModified());
        QVERIFY2(window.windowTitle().contains(QStringLiteral("Geografiya: Vulqonlar 6-sinf")), qPrintable(window.windowTitle()));
        QCOMPARE(SetPicker::last(), QDir::cleanPath(vulqonlar->folder));
    }

    // The delete question answers Ha / Yo'q, as every question of the editor does; "Yo'q" (the default)
    // keeps the set, "Ha" deletes it.
    void deleteAsksHaOrYoq()
    {
        QString problem;
        NamedSet made;
        QVERIFY(NamedSets::create(teacher(), {"Eskirgan", 1, 5, {}, {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 1, 5)), made, problem));
        // "Yo'q" has to go first: the one set made above serves both rounds, and "Ha" removes it.
        for (const QString& answer : {QStringLiteral("Yo'q"), QStringLiteral("Ha")}) {
            QStringList buttons;
            QString defaultButton, reported;
            whilePicking([&](QDialog* picker) {
                auto* tree = picker->findChild<QTreeWidget*>();
                tree->setCurrentItem(itemNamed(tree, QStringLiteral("Eskirgan")));
                QTimer::singleShot(0, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(box);
                    for (QAbstractButton* button : box->buttons())
                        buttons << button->text().remove(QLatin1Char('&'));
                    defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
                    buttonOf(box, answer)->click();
                    // Deleted, the picker says so.
                    if (answer == QStringLiteral("Ha"))
                        QTimer::singleShot(50, [&] { answerNextBox(QStringLiteral("OK"), reported); });
                });
                buttonOf(picker, QStringLiteral("O'chirish..."))->click();
                buttonOf(picker, QStringLiteral("Yopish"))->click();
            });
            SetPicker::choose(nullptr, NamedSets::gradeFolder(teacher(), 3, 6));
            // Qt lays out the buttons of a message box by the platform's custom, so they are
            // sorted before comparing.
            buttons.sort();
            QCOMPARE(buttons, QStringList({QStringLiteral("Ha"), QStringLiteral("Yo'q")}));
            QCOMPARE(defaultButton, QStringLiteral("Yo'q"));
            QCOMPARE(QFileInfo::exists(made.folder), answer == QStringLiteral("Yo'q"));
            QCOMPARE(reported.isEmpty(), answer == QStringLiteral("Yo'q"));
        }
    }

    // A choice of the set dialogs (new set, export, import): the answer pressed comes back by its place, with
    // the check box as the teacher left it; an answer not on offer is greyed; "Bekor qilish" and Escape
    // choose none.
    void choiceGivesTheAnswerAndTheCheckBox_data()
    {
        QTest::addColumn<QString>("press"); // a button, or "Escape"
        QTest::addColumn<bool>("untick");   // the check box clicked first
        QTest::addColumn<int>("chosen");    // -1: none
        QTest::newRow("first") << "Shu to'plam" << false << 0;
        QTest::newRow("second, box unticked") << "Barcha to'plamlarim" << true << 1;
        QTest::newRow("cancel") << "Bekor qilish" << false << -1;
        // Escape chooses nothing, yet the unticked box must still be reported back.
        QTest::newRow("escape, box unticked") << "Escape" << true << -1;
    }
    void choiceGivesTheAnswerAndTheCheckBox()
    {
        QFETCH(QString, press);
        QFETCH(bool, untick);
        QFETCH(int, chosen);
        EditorQuestions::Choice choice;
        choice.answers = {QStringLiteral("&Shu to'plam"), QStringLiteral("&Barcha to'plamlarim"), QStringLiteral("&Nusxa")};
        // An index into answers counted from 0, so 2 greys "Nusxa".
        choice.unavailable = 2;
        choice.checkBox = QStringLiteral("Sinfiga berilsin");
        choice.checked = true;
        QStringList buttons;
        bool greyed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            greyed = !buttonOf(box, QStringLiteral("Nusxa"))->isEnabled();
            // Comes before the answer, because pressing an answer closes the box.
            if (untick)
                box->checkBox()->click();
            if (press == QStringLiteral("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                buttonOf(box, press)->click();
        });
        const std::optional<int> answer = EditorQuestions::choose(nullptr, QStringLiteral("Eksport"), QStringLiteral("Qaysi?"), choice);
        buttons.sort();
        // Three answers give four buttons, as choose adds "Bekor qilish" itself.
        QCOMPARE(buttons, QStringList({QStringLiteral("Barcha to'plamlarim"), QStringLiteral("Bekor qilish"),
                                       QStringLiteral("Nusxa"), QStringLiteral("Shu to'plam")}));
        QVERIFY(greyed);
        QCOMPARE(answer.value_or(-1), chosen);
        // choice.checked goes in as the starting state and comes back as the teacher left it: true
        // at first, false after one click.
        QCOMPARE(choice.checked, !untick);
    }

    // "Yangi to'plam" from the picker offers a copy of the set selected there, by its name; renaming asks
    // the name only, the subject and grade shown as they stay.
    void newSetNamesTheSelectedSetAndRenameAsksTheName()
    {
        QString problem;
        NamedSet made;
        QVERIFY(NamedSets::create(teacher(), {"Kasrlar", 1, 5, {}, {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 1, 5)), made, problem));
        QString question, reported;
        // Both start as true, so the checks fail if the rename dialog never appears.
        bool subjectOffered = true, gradeOffered = true;
        whilePicking([&](QDialog* picker) {
            auto* tree = picker->findChild<QTreeWidget*>();
            tree->setCurrentItem(itemNamed(tree, QStringLiteral("Kasrlar")));
            // Cancelled, so no set is made and the picker is still open for the rename that
            // follows.
            answerNextBox(QStringLiteral("Bekor qilish"), question);
            buttonOf(picker, QStringLiteral("Yangi to'plam..."))->click();

            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
                // Guards the two indexes below, which rely on the subject's box being created
                // before the grade's.
                QCOMPARE(combos.size(), 2);
                subjectOffered = combos[0]->isEnabled();
                gradeOffered = combos[1]->isEnabled();
                QLineEdit* name = dialog->findChild<QLineEdit*>();
                name->setText(QStringLiteral("Oddiy kasrlar"));
                // Queued before "Saqlash" is pressed; the 50 ms let the name dialog close, so that
                // the box found is the one reporting the rename.
                QTimer::singleShot(50, [&] { answerNextBox(QStringLiteral("OK"), reported); });
                buttonOf(dialog, QStringLiteral("Saqlash"))->click();
            });
            buttonOf(picker, QStringLiteral("Nomini o'zgartirish..."))->click();
            buttonOf(picker, QStringLiteral("Yopish"))->click();
        });
        SetPicker::choose(nullptr, NamedSets::gradeFolder(teacher(), 3, 6));
        QCOMPARE(question, QStringLiteral("Yangi to'plam bo'sh bo'lsinmi yoki \"Kasrlar\" to'plamining nusxasi bo'lsinmi?"));
        QVERIFY(!subjectOffered);
        QVERIFY(!gradeOffered);
        // Read from the folder recorded when the set was made: a rename changes the name in the
        // set's description and leaves its folder where it was.
        const std::optional<krossword::SetAbout> renamed = NamedSets::describe(made.folder);
        QVERIFY(renamed);
        QCOMPARE(renamed->name, std::string("Oddiy kasrlar"));
    }
};

// Creates the QApplication that widgets need. The moc file is included below because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSetPicker)
#include "tst_setpicker.moc"
