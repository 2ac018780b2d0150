// Worksheets: krossword-print writes four A4 pages, the pupil's start on each crossword page, the answers
// only on the key page, fonts embedded, and the board where the page layout puts it.
#include "editor/model/SetDraft.h"
#include "editor/model/UzbekAlphabet.h"
#include "editor/worksheet/Worksheet.h"
#include "text/CodePage.h"

#include "TestFiles.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace krossword;

namespace {

// What a child process left behind. The status stays -1 when the program did not start, ran out of
// time or crashed, so a comparison with an expected 0, 1 or 2 fails in those cases too.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects both output channels; after a failed start or a minute's
// wait the untouched result goes back with empty texts. The QProcess destructor ends a child that
// is still running.
Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    // exitCode() has a meaning only after a normal exit, so a crash is turned into -1.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The text of one page, counted from 1; the last argument "-" sends it to standard output. The
// status is dropped, so a failed run gives an empty string. That would satisfy a check that
// something is absent: such a check needs another beside it that something is present.
QString pageText(const QString& pdf, int page)
{
    return run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"}).out;
}

// Words of the text, so that "nukus" is not found inside "nukusda".
QStringList wordsOf(const QString& text)
{
    // The apostrophe counts as part of a word, so "Bo'sh kataklar." gives "bo'sh" and "kataklar".
    // Everything comes out in small letters; what is looked up in the list must be lowered too.
    return text.toLower().split(QRegularExpression(QStringLiteral("[^\\w']+")), Qt::SkipEmptyParts);
}

// The set's bytes as the page shows them: Windows-1252, where 0x97 is the dash of a saying.
QString latin(const std::string& bytes)
{
    return CodePage::toUnicode(bytes);
}

} // namespace

// initTestCase prints the shipped set twice, with the usual and the larger board, and reads the
// same folder into m_set. The tests that follow compare the PDFs, as the command-line PDF tools
// see them, with that draft. They must leave these three members unchanged, as later tests use
// them; a test that needs other options prints a file of its own into m_dir or a temporary folder.
class TestWorksheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Printed with no option but the output file: pages 1 to 3 are the worksheets, page 4 the key.
    QString m_pdf;
    // The same set printed with --katta-jadval, used for the larger rows of
    // boardIsDrawnWhereItBelongs.
    QString m_largePdf;
    // The set as read from its files, the source of the expected clues, answers, given letters and
    // saying.
    SetDraft m_set;
    // The headings expected below, "Geografiya · 5-sinf", belong to this folder; another set here
    // needs other headings in the tests.
    const QString m_folder = QStringLiteral(DATA_DIR "/savollar/3/5");

private slots:
    // Qt Test runs this before the other tests and skips them all if a check here fails, so they
    // can rely on both PDFs and the draft.
    void initTestCase()
    {
        // A missing tool is named here; otherwise run() would answer with empty output and the
        // tests would fail for a reason hard to see.
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
        QVERIFY(m_dir.isValid());
        m_pdf = m_dir.filePath("geografiya 5.pdf");
        const Run print = run(PRINT_BINARY, {m_folder, "-o", m_pdf});
        QVERIFY2(print.status == 0, qPrintable(print.err));
        // Status 0 is not enough: a message on standard error that carries the program's own name
        // fails the run as well, while other text there is let through.
        QVERIFY2(!print.err.contains("krossword-print"), qPrintable(print.err));
        m_set = readSet(readSetFolder(m_folder.toStdString()).bytes).draft;
        m_largePdf = m_dir.filePath("katta.pdf");
        QCOMPARE(run(PRINT_BINARY, {m_folder, "--katta-jadval", "-o", m_largePdf}).status, 0);
    }

    void pagesAreFourA4()
    {
        // Without a page range pdfinfo gives the page count and a single "Page size" line. The
        // line break after the 4 in the pattern keeps a count such as 40 from matching.
        const QString info = run("pdfinfo", {m_pdf}).out;
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+4\\n")), qPrintable(info));
        // A4 is 595.276 by 841.89 points, so the height may be reported as 841.89 or rounded to
        // 842; the pattern takes both.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), qPrintable(info));
        // Every page, not only the first.
        const QString sizes = run("pdfinfo", {"-f", "1", "-l", "4", m_pdf}).out;
        // With -f and -l there is one numbered size line for each page, so four matches mean that
        // all four pages have the size.
        QCOMPARE(sizes.count(QRegularExpression("Page +\\d size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), 4);
    }

    void worksheetPagesShowCluesButNoAnswers()
    {
        // Stages count from 0 and pages from 1: stage 0 is page 1, headed "1-krossvord". The
        // heading is checked first, which also proves that the page gave some text before anything
        // is looked for as absent.
        for (int stage = 0; stage < StageCount; ++stage) {
            const QString text = pageText(m_pdf, stage + 1);
            QVERIFY2(text.contains(QStringLiteral("Geografiya · 5-sinf · %1-krossvord").arg(stage + 1)), qPrintable(text));
            for (const char* field : {"Ism, familiya:", "Sinf:", "Sana:"})
                QVERIFY(text.contains(field));
            // What the page shows besides the clues: an answer there (some clues name other answers) gives it away.
            QString rest = text.simplified();
            const auto& rows = m_set.stages[static_cast<std::size_t>(stage)].rows;
            for (const WordRow& row : rows) {
                // Simplified like the page's text, where a clue broken over two lines becomes one
                // string with single spaces and can be found whole.
                const QString clue = latin(row.clue).simplified();
                QVERIFY2(rest.contains(clue), qPrintable(clue));
                rest.remove(clue);
            }
            // Split only once all the clues are out of the text: a clue further down may name the
            // answer of a row above it.
            const QStringList words = wordsOf(rest);
            for (const WordRow& row : rows) {
                const QString answer = latin(row.word).toLower();
                QVERIFY2(!words.contains(answer), qPrintable(answer + " shown on worksheet " + QString::number(stage + 1)));
            }
            // An empty saying line would fail here, since any text contains the empty string; the
            // set used must have none.
            for (const std::string& line : m_set.saying)
                QVERIFY(!text.contains(latin(line)));
        }
    }

    // The counterpart of the worksheet check. Answers are compared as whole words in small
    // letters, the saying line by line in its own spelling, so each of its lines must stand
    // unbroken on the page.
    void keyPageHasEveryAnswerAndTheSaying()
    {
        const QString text = pageText(m_pdf, 4);
        const QStringList words = wordsOf(text);
        QVERIFY(text.contains("javoblar"));
        for (const StageDraft& stage : m_set.stages)
            for (const WordRow& row : stage.rows)
                QVERIFY2(words.contains(latin(row.word).toLower()), qPrintable(latin(row.word)));
        for (const std::string& line : m_set.saying)
            QVERIFY2(text.contains(latin(line)), qPrintable(latin(line)));
    }

    void fontsAreEmbedded()
    {
        const QStringList lines = run("pdffonts", {m_pdf}).out.split('\n', Qt::SkipEmptyParts);
        // A header, a rule, then one line a font: "name type encoding emb sub uni object ID".
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('\n')));
        // The column is found by its place in the header, not by splitting at spaces, because the
        // encoding and type columns can hold spaces themselves. The value in a font's line starts
        // under the same position.
        const int emb = lines[0].indexOf("emb");
        for (int i = 2; i < lines.size(); ++i)
            QVERIFY2(lines[i].mid(emb, 3) == "yes", qPrintable(lines[i]));
    }

    // Two rows for each stage; "large" chooses both the PDF and the cell size expected in it,
    // which must go together.
    void boardIsDrawnWhereItBelongs_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("large");
        for (int stage = 0; stage < StageCount; ++stage) {
            QTest::addRow("worksheet %d", stage + 1) << stage << false;
            QTest::addRow("worksheet %d, larger board", stage + 1) << stage << true;
        }
    }
    // Draws one page as an image and counts the shades inside each cell of the board, at the place
    // worksheetBoardRect gives. A board that is shifted or scaled puts lines, grey or letters into
    // cells where the counts do not allow them.
    void boardIsDrawnWhereItBelongs()
    {
        QFETCH(int, stage);
        QFETCH(bool, large);
        const qreal cell = large ? WorksheetLargeCellPoints : WorksheetCellPoints;
        // At 72 dpi a pixel is a point.
        const QString prefix = m_dir.filePath(QStringLiteral("page%1%2").arg(stage + 1).arg(large ? "large" : ""));
        const QString number = QString::number(stage + 1);
        // With -singlefile the tool adds ".png" to the prefix and no page number, so stage 0 with
        // the larger board is read back from "page1large.png".
        QCOMPARE(run("pdftoppm", {"-r", "72", "-f", number, "-l", number, "-png", "-singlefile", large ? m_largePdf : m_pdf,
                                  prefix}).status, 0);
        const QImage page(prefix + ".png");
        // An image that could not be loaded has the size 0 by 0 and stops here. The exact size
        // also confirms that points can be used as pixel positions below.
        QCOMPARE(page.size(), QSize(595, 842));
        // Millimetres to points, 72 to an inch of 25.4 mm: 10 mm would be about 28.3 points.
        const qreal margin = WorksheetMarginMm * 72 / 25.4;
        // The function is given the area inside the margins and answers in that area's
        // coordinates; the shift by the margin turns them into page coordinates.
        const QRectF board = worksheetBoardRect(QSizeF(595.276 - 2 * margin, 841.89 - 2 * margin), cell)
                                 .translated(margin, margin);
        const StageDraft& draft = m_set.stages[static_cast<std::size_t>(stage)];
        for (int row = 0; row < RowCount; ++row) {
            const WordRow& word = draft.rows[static_cast<std::size_t>(row)];
            for (int col = 0; col < ColCount; ++col) {
                // Four pixels are taken off each side to keep the cell's border lines, and the
                // rounding of its edges, out of the count. A cell of 20 points would leave 12 by
                // 12, or 144 pixels.
                const QRect inside = QRectF(board.left() + col * cell, board.top() + row * cell, cell, cell)
                                         .toRect()
                                         .adjusted(4, 4, -4, -4);
                // The three ranges leave gaps, 100 to 140 and 180 to 245, so the blended pixels at
                // the edge of a letter may count for none of them.
                int white = 0, grey = 0, dark = 0;
                for (int y = inside.top(); y <= inside.bottom(); ++y) {
                    for (int x = inside.left(); x <= inside.right(); ++x) {
                        const int value = qGray(page.pixel(x, y));
                        white += value > 245;
                        grey += value > 140 && value < 180;
                        dark += value < 100;
                    }
                }
                const int all = inside.width() * inside.height();
                const QString where = QStringLiteral("cell %1,%2: %3 white %4 grey %5 dark of %6")
                                          .arg(col).arg(row).arg(white).arg(grey).arg(dark).arg(all);
                // Letters stand in columns 1 to the word's length, one byte each; the columns
                // after them are blocked. A word of five letters fills columns 1 to 5 and blocks
                // from column 6. Column 0 is neither blocked nor open and must show some dark ink
                // like a given letter.
                const bool blocked = col > 0 && static_cast<std::size_t>(col) > word.word.size();
                // The two tests before the index are needed: column 0 would give the index -1, and
                // a blocked column lies past the word. '0' marks a letter the pupil has to find.
                const bool open = !blocked && col > 0 && word.given[static_cast<std::size_t>(col - 1)] == '0';
                // Of 144 pixels a blocked cell needs at least 130 grey, as 144 * 9 / 10 is 129 in
                // whole numbers. An open cell must be white to the last pixel, so a stray trace of
                // the answer fails. The remaining cells need some dark ink and less than half
                // grey.
                if (blocked)
                    QVERIFY2(grey > all * 9 / 10, qPrintable(where));
                else if (open)
                    QVERIFY2(white == all, qPrintable(where));
                else
                    QVERIFY2(dark > 0 && grey < all / 2, qPrintable(where));
            }
        }
    }

    void usageAndUnwritableFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Status 2 stands for arguments that do not make a complete request, status 1 for a proper
        // request that fails on its folder or its output file.
        QTest::newRow("no output") << QStringList{DATA_DIR "/savollar/1/5"} << 2;
        QTest::newRow("no folder") << QStringList{"-o", "x.pdf"} << 2;
        // Each of the two options leaves out what the other one keeps, so together nothing remains
        // to print.
        QTest::newRow("both pages left out") << QStringList{DATA_DIR "/savollar/1/5", "-o", "x.pdf", "--faqat-varaqlar",
                                                            "--faqat-javoblar"} << 2;
        QTest::newRow("folder that cannot be written") << QStringList{DATA_DIR "/savollar/1/5", "-o", "/nonexistent/x.pdf"} << 1;
        QTest::newRow("misspelled folder") << QStringList{DATA_DIR "/savollar/3/9", "-o", "x.pdf"} << 1;
        // This folder exists but holds the folders of the grades, not a set's files.
        QTest::newRow("subject folder") << QStringList{DATA_DIR "/savollar/3", "-o", "x.pdf"} << 1;
    }
    void usageAndUnwritableFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir scratch;
        QProcess process;
        // The relative "x.pdf" lands in the scratch folder, where the last check can look for it.
        // run() sets no working directory, which is why the process is started here by hand.
        process.setWorkingDirectory(scratch.path());
        process.start(PRINT_BINARY, arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), status);
        QVERIFY(!process.readAllStandardError().isEmpty());
        // Nothing half-done is left: no PDF of empty boards.
        QVERIFY(!QFileInfo::exists(scratch.filePath("x.pdf")));
    }

    // A named set is titled as the editor and the set picker title it: subject, name, grade; not by its
    // folder's name ("tabiat · 1-krossvord").
    void namedSetIsTitledByItsName()
    {
        QTemporaryDir teacher;
        const QString named = teacher.filePath("toplamlar/tabiat");
        // The shipped set's four files are copied unchanged, so whatever differs in the title
        // comes from the toplam.json written next.
        for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"}) {
            QFile shipped(m_folder + "/" + name);
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            QVERIFY(writeFile(named + "/" + name, shipped.readAll()));
        }
        // The grade is 6 although the copied files come from a folder of grade 5: "6-sinf" in the
        // heading shows that this file decides, and subject 3 gives "Geografiya".
        QVERIFY(writeFile(named + "/toplam.json",
                          "{\n    \"author\": \"\",\n    \"date\": \"2026-09-01\",\n    \"grade\": 6,\n"
                          "    \"name\": \"Tabiat hodisalari\",\n    \"subject\": 3\n}\n"));
        const QString pdf = teacher.filePath("tabiat.pdf");
        const Run print = run(PRINT_BINARY, {named, "-o", pdf});
        QVERIFY2(print.status == 0, qPrintable(print.err));
        const QString first = pageText(pdf, 1);
        QVERIFY2(first.contains(QStringLiteral("Geografiya: Tabiat hodisalari · 6-sinf · 1-krossvord")), qPrintable(first));
        QVERIFY2(pageText(pdf, 4).contains(QStringLiteral("Geografiya: Tabiat hodisalari · 6-sinf · javoblar")),
                 qPrintable(pageText(pdf, 4)));
    }

    // A tab-completed folder, a set file, and the options: which pages, and what the pages say.
    void options_data()
    {
        // The heading and the further texts are looked for on page 1 of the result, whichever page
        // of the full print that is.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("firstHeading");
        QTest::addColumn<QStringList>("firstPageHas");

        const QString set = QStringLiteral(DATA_DIR "/savollar/3/5");
        QTest::newRow("trailing slash keeps the heading") << QStringList{set + "/"} << 4
                                                          << "Geografiya · 5-sinf · 1-krossvord" << QStringList{};
        QTest::newRow("a set file prints its folder") << QStringList{set + "/krs2.txt"} << 4
                                                      << "Geografiya · 5-sinf · 1-krossvord" << QStringList{};
        QTest::newRow("worksheets only, topic, instructions")
            << QStringList{set, "--faqat-varaqlar", "--mavzu", "Tabiat hodisalari", "--topshiriq", "Bo'sh kataklarni to'ldiring."}
            << 3 << "Geografiya · 5-sinf · 1-krossvord" << QStringList{"Tabiat hodisalari", "Bo'sh kataklarni to'ldiring."};
        // With the worksheets left out the key becomes page 1, so its heading and the saying's
        // "Hikmat" are expected there.
        QTest::newRow("key only") << QStringList{set, "--faqat-javoblar", "--mavzu", "Tabiat hodisalari"} << 1
                                  << "Geografiya · 5-sinf · javoblar" << QStringList{"Tabiat hodisalari", "Hikmat"};
        QTest::newRow("word bank") << QStringList{set, "--sozlar-banki"} << 4 << "Geografiya · 5-sinf · 1-krossvord"
                                   << QStringList{"So'zlar banki"};
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, pages);
        QFETCH(QString, firstHeading);
        QFETCH(QStringList, firstPageHas);
        const QString pdf = m_dir.filePath("options.pdf");
        // All rows write to the same name; without the removal the PDF of an earlier row could
        // pass for the result of one that wrote nothing.
        QFile::remove(pdf);
        const Run print = run(PRINT_BINARY, arguments + QStringList{"-o", pdf});
        QCOMPARE(print.status, 0);
        // The program has to name the file it wrote on standard output.
        QVERIFY2(print.out.contains(pdf), qPrintable(print.out));
        QVERIFY(run("pdfinfo", {pdf}).out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
        const QString first = pageText(pdf, 1);
        QVERIFY2(first.contains(firstHeading), qPrintable(first));
        for (const QString& text : firstPageHas)
            QVERIFY2(first.contains(text), qPrintable(text + "\n" + first));
    }

    // The word bank lists the page's seven answers in the Uzbek alphabet's order, and no other crossword's.
    void wordBankIsTheAnswersInOrder()
    {
        const QString pdf = m_dir.filePath("bank.pdf");
        QCOMPARE(run(PRINT_BINARY, {m_folder, "--sozlar-banki", "-o", pdf}).status, 0);
        for (int stage = 0; stage < StageCount; ++stage) {
            const QString text = pageText(pdf, stage + 1).simplified();
            const int bank = text.indexOf("So'zlar banki");
            QVERIFY(bank > 0);
            QStringList expected;
            for (const WordRow& row : m_set.stages[static_cast<std::size_t>(stage)].rows)
                expected << latin(row.word);
            // In the Uzbek alphabet o', g', sh and ch are letters of their own that follow z, so a
            // plain string sort can give another order.
            std::sort(expected.begin(), expected.end(), uzbekAlphabetLess);
            // 13 is the length of "So'zlar banki". All the text after it is taken as the list, so
            // the bank has to be the last thing on the page: a footer would end up in the last
            // word and fail the comparison.
            QCOMPARE(text.mid(bank + 13).simplified().split(QRegularExpression(",\\s*")), expected);
        }
    }

    // Two pages a sheet: four landscape A4 sheets, each worksheet twice side by side, the key once.
    void twoPagesASheet()
    {
        const QString pdf = m_dir.filePath("ikkitadan.pdf");
        QCOMPARE(run(PRINT_BINARY, {m_folder, "--ikkitadan", "-o", pdf}).status, 0);
        const QString sizes = run("pdfinfo", {"-f", "1", "-l", "4", pdf}).out;
        QVERIFY2(sizes.contains(QRegularExpression("Pages:\\s+4\\n")), qPrintable(sizes));
        // The same sizes as for single pages with width and height exchanged, which is what makes
        // the sheet landscape.
        QCOMPARE(sizes.count(QRegularExpression("Page +\\d size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")), 4);
        for (int stage = 0; stage < StageCount; ++stage) {
            const QString heading = QStringLiteral("Geografiya · 5-sinf · %1-krossvord").arg(stage + 1);
            QCOMPARE(pageText(pdf, stage + 1).count(heading), 2);
        }
        QCOMPARE(pageText(pdf, 4).count("javoblar"), 1);
    }

    // A heading is never cut: a long title gets a smaller type, a very long one two lines.
    void headingIsWhole_data()
    {
        // The rows grow in length, from a heading that fits easily to one that has to be broken.
        QTest::addColumn<QString>("subject");
        QTest::newRow("a grade's set") << "Geografiya";
        QTest::newRow("a named set") << "Geografiya: Tabiat hodisalari";
        QTest::newRow("a long name") << "Geografiya: Tabiat hodisalari va iqlim o'zgarishlari bo'yicha chorak yakuni";
        QTest::newRow("the longest name") << "Ingliz tili: " + QString("Hayvonlar va ularning yashash joylari haqida "
                                                                       "katta takrorlash uchun to'plam");
    }
    // Calls writeWorksheetPdf directly, not the printing program, so any subject can be put in the
    // title without a set folder to match it. Page 4 is checked besides page 1 because the ending
    // of its heading is the longer one.
    void headingIsWhole()
    {
        QFETCH(QString, subject);
        const QString pdf = m_dir.filePath("heading.pdf");
        QString problem;
        PrintOptions options;
        options.topic = QStringLiteral("Tabiat hodisalari");
        QVERIFY(writeWorksheetPdf(pdf, m_set, SetTitle{subject.toStdString(), "6-sinf", 6}, options, problem));
        for (int page : {1, 4}) {
            const QString text = pageText(pdf, page).simplified();
            const QString heading = subject + (page == 4 ? QStringLiteral(" · 6-sinf · javoblar (o'qituvchi uchun)")
                                                         : QStringLiteral(" · 6-sinf · 1-krossvord"));
            // Two lines break between the heading's parts, the last " · " a line's end.
            QVERIFY2(text.contains(heading) || text.contains(QString(heading).replace(heading.lastIndexOf(" · "), 3, " ")),
                     qPrintable(text.left(300)));
            QVERIFY2(text.contains(QStringLiteral("Tabiat hodisalari ")), qPrintable(text.left(300)));
        }
    }
};

// The main with a GUI application is needed: headingIsWhole draws a PDF in this very process, and
// Qt's fonts do not work without one.
QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
