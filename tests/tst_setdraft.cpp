// The editor's model: typed words to board rows, the given letters, reading damaged sets, the bytes it writes.
#include "editor/model/SetDraft.h"
#include "editor/model/UzbekAlphabet.h"
#include "text/TypingSlips.h"
#include "editor/model/WordList.h"
#include "editor/model/WordRules.h"
#include "crossword/Catalogue.h"
#include "crossword/Game.h"

#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

using namespace krossword;

namespace {

// The draft's files put in a folder as plain files: the editor's writer is tst_setwriter's.
bool putDraft(const QString& folder, const SetDraft& draft)
{
    // Each role's bytes are dereferenced without a test, so draftBytes has to fill all four, even
    // for a stage whose rows are empty.
    const SetBytes bytes = draftBytes(draft);
    // Stops at the first file that can't be written and leaves the earlier ones in place; callers
    // wrap the result in QVERIFY, so a half-written folder ends the test.
    for (const SetRole role : SetRoles)
        if (!writeFile(folder + QLatin1Char('/') + QString::fromLatin1(setFileName(role)), QByteArray::fromStdString(*bytes[role])))
            return false;
    return true;
}

// The lines of crossword 1's file as the draft writes it.
QByteArrayList firstStageLines(const SetDraft& draft)
{
    // Indexes 0-6 are the answer rows, 7-13 the mask rows, 14-20 the clues. The text ends in a
    // line break, so split adds one empty item after them. Folding CR LF first keeps a stray CR
    // out of the comparisons.
    return QByteArray::fromStdString(*draftBytes(draft)[SetRole::Stage1]).replace("\r\n", "\n").split('\n');
}

// Hidden and system entries are listed too, so a temporary or backup file left beside the set
// shows up. Sorting by name lets callers compare with a fixed list.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A stage file in order: 3-letter words "abc", all open, clues "c1".."c7".
QByteArray cleanStage()
{
    // The tests for damaged files cut and replace pieces of this text, so its exact bytes matter:
    // 21 lines, each ended by CR LF, in three blocks of seven.
    QByteArray text;
    for (int r = 1; r <= 7; ++r)
        text += QByteArray::number(r) + "abc######\r\n";
    // Ten marks stand over the ten characters of an answer row: 1 over the row number, 000 over
    // the open letters abc, then six 1s over the blocked cells.
    for (int r = 1; r <= 7; ++r)
        text += "1000111111\r\n";
    for (int r = 1; r <= 7; ++r)
        text += "c" + QByteArray::number(r) + "\r\n";
    return text;
}

} // namespace

// Qt Test runs each private slot as a test; where a slot has a twin ending in _data, that fills a
// table and the slot runs once for each row. The tests share no members: each builds its own draft
// or temporary folder, so their order doesn't matter.
class TestSetDraft : public QObject {
    Q_OBJECT

private slots:
    void typedWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("cells");
        // A refused row is checked by its message alone; its cells column is left empty and isn't
        // compared.
        QTest::addColumn<QString>("problem"); // a part of the message; empty: accepted

        QTest::newRow("plain word") << "buxoro" << QByteArray("buxoro") << "";
        QTest::newRow("spaces around dropped") << "  xiva " << QByteArray("xiva") << "";
        // This row and the next four feed different apostrophe characters. They must all come out
        // as the one ASCII byte, which takes a cell of its own: toʻrt fills five.
        QTest::newRow("o with turned comma") << QStringLiteral("toʻrt") << QByteArray("to'rt") << "";
        QTest::newRow("g with modifier apostrophe") << QStringLiteral("togʼ") << QByteArray("tog'") << "";
        QTest::newRow("left quote") << QStringLiteral("o‘n") << QByteArray("o'n") << "";
        QTest::newRow("right quote") << QStringLiteral("g’isht") << QByteArray("g'isht") << "";
        QTest::newRow("grave accent") << "so`z" << QByteArray("so'z") << "";
        QTest::newRow("ASCII apostrophe") << "qal'a" << QByteArray("qal'a") << "";
        QTest::newRow("name with capital") << "Toshkent" << QByteArray("Toshkent") << "";
        // Cells are single bytes of the game's code page, so é must come out as the one byte E9
        // and not as the two bytes of UTF-8.
        QTest::newRow("Latin-1 letter") << QStringLiteral("café") << QByteArray("caf\xE9") << "";
        QTest::newRow("nine cells") << "samarqand" << QByteArray("samarqand") << "";
        // The apostrophe counts towards the limit: eight letters and one mark make exactly nine
        // cells, the longest word accepted.
        QTest::newRow("nine with apostrophe") << QStringLiteral("o'zbekcha") << QByteArray("o'zbekcha") << "";
        QTest::newRow("ten cells refused") << "matematika" << QByteArray() << "10 katak";
        // Nine letters would fit, but the turned comma becomes a tenth cell, so the length has to
        // be measured after the conversion.
        QTest::newRow("apostrophe makes ten") << QStringLiteral("qoʻshiqchi") << QByteArray() << "10 katak";
        QTest::newRow("space inside") << "ona tili" << QByteArray() << "bo'sh joy";
        // The answer rows use '#' to fill blocked cells, so inside a word it could not be told
        // from the padding when the file is read back.
        QTest::newRow("hash") << "ab#c" << QByteArray() << "'#'";
        // Every letter here is Cyrillic, yet the message must name the first one and the Latin
        // letters to type for it.
        QTest::newRow("Cyrillic word: its Latin letter") << QStringLiteral("шахар") << QByteArray()
                                                        << QStringLiteral("'ш' — kirill harfi: lotin 'sh' harfini yozing");
        // The Cyrillic letter is written as an escape because on screen it can't be told from the
        // Latin o, which is also why the message has to say which alphabet it belongs to.
        QTest::newRow("Cyrillic look-alike in a Latin word") << QStringLiteral("s\u043En") << QByteArray()
                                                            << QStringLiteral("'\u043E' — kirill harfi: lotin 'o' harfini yozing");
        // The emoji takes two UTF-16 units in a QString. The message must quote the whole pair;
        // half of it would not match this text.
        QTest::newRow("emoji named") << QStringLiteral("ok😀") << QByteArray()
                                     << QStringLiteral("\"😀\" belgisini o'yin ko'rsata olmaydi");
        // An empty word is accepted, not refused: it stands for a row left blank.
        QTest::newRow("empty word") << "" << QByteArray() << "";
    }
    void typedWord()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, cells);
        QFETCH(QString, problem);
        const Typed word = wordFromTyped(typed);
        // An empty expected problem means accepted, so the message must be exactly empty; merely
        // searching for an empty string would succeed on any message.
        if (problem.isEmpty()) {
            QCOMPARE(word.problem, QString());
            QCOMPARE(QByteArray::fromStdString(word.bytes), cells);
        } else {
            QVERIFY2(word.problem.contains(problem), qPrintable(word.problem));
        }
    }

    void clueRefusesWhatTheCodePageLacks()
    {
        // A clue keeps its spaces and may pass nine characters. The turned comma still becomes an
        // ASCII apostrophe, while the dash and the double quotes keep their own bytes in the code
        // page: 96, 93 and 94.
        QCOMPARE(QByteArray::fromStdString(lineFromTyped(QStringLiteral("Oʻzbekiston poytaxti – “Toshkent”")).bytes),
                 QByteArray("O'zbekiston poytaxti \x96 \x93Toshkent\x94"));
        // Ş has no byte in the code page, and it is refused with a message instead of being
        // replaced silently by S or a question mark.
        const Typed refused = lineFromTyped(QStringLiteral("Şahar"));
        QCOMPARE(refused.problem, QStringLiteral("\"Ş\" belgisini o'yin ko'rsata olmaydi: boshqa belgi yozing"));
    }

    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QByteArray>("mask");

        // Rows count from 0 but are numbered from 1 in the file, so row 2 begins with 3. Six
        // letters leave three cells to block: the mask is 1 for the number, 100000 for the word,
        // 111 for the rest.
        QTest::newRow("short word") << 2 << QByteArray("buxoro") << QByteArray("100000") << QByteArray("3buxoro###")
                                    << QByteArray("1100000111");
        // Nine letters and the number fill all ten characters, so neither line gets any padding.
        QTest::newRow("nine cells, no padding") << 1 << QByteArray("samarqand") << QByteArray("100010000")
                                                << QByteArray("2samarqand") << QByteArray("1100010000");
        // No letter is marked as given, yet the apostrophe at index 2 is: 00000 becomes 00100, and
        // the mask reads 1, 00100, 1111.
        QTest::newRow("apostrophe always given") << 0 << QByteArray("to'rt") << QByteArray("00000")
                                                 << QByteArray("1to'rt####") << QByteArray("1001001111");
        QTest::newRow("capital always given") << 6 << QByteArray("Nukus") << QByteArray("00000")
                                              << QByteArray("7Nukus####") << QByteArray("1100001111");
        // With no word there is nothing to fill in, so the mask is ten 1s; a 0 here would open a
        // cell that has no letter.
        QTest::newRow("empty row all blocked") << 3 << QByteArray() << QByteArray() << QByteArray("4#########")
                                               << QByteArray("1111111111");
        // Four marks for a two-letter word are cut to 01. Kept whole, they would run over the
        // blocked cells and make the mask disagree with the answer row.
        QTest::newRow("marks longer than the word cut") << 4 << QByteArray("ot") << QByteArray("0111")
                                                        << QByteArray("5ot#######") << QByteArray("1011111111");
    }
    void rows()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, answers);
        QFETCH(QByteArray, mask);
        QCOMPARE(QByteArray::fromStdString(answerRow(row, word.toStdString())), answers);
        // fittedGiven first brings the marks to the word's length and adds the apostrophes and
        // capitals; maskRow gets only the marks, so their length tells it where the blocked cells
        // begin.
        QCOMPARE(QByteArray::fromStdString(maskRow(fittedGiven(word.toStdString(), given.toStdString()))), mask);
    }

    void proposed_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("given");

        // Grade 5 gets the most help: four letters give nothing, five give the first letter, and
        // at eight or nine the one at index 4 is given too. Higher grades start at longer words,
        // grade 6 at six and grade 7 at eight.
        QTest::newRow("5: four letters, none") << 5 << QByteArray("uchi") << QByteArray("0000");
        QTest::newRow("5: five, the first") << 5 << QByteArray("nukus") << QByteArray("10000");
        QTest::newRow("5: six, the first") << 5 << QByteArray("termiz") << QByteArray("100000");
        // The apostrophe takes a cell, so bo'luvchi fills nine. The rule gives indexes 0 and 4,
        // and the apostrophe at index 2 comes on top: 101010000.
        QTest::newRow("5: seven, first and middle") << 5 << QByteArray("bo'luvchi") << QByteArray("101010000");
        QTest::newRow("5: eight, middle index 4") << 5 << QByteArray("toshkent") << QByteArray("10001000");
        QTest::newRow("5: nine, middle index 4") << 5 << QByteArray("samarqand") << QByteArray("100010000");
        QTest::newRow("6: five, none") << 6 << QByteArray("kasrs") << QByteArray("00000");
        QTest::newRow("6: six, the first") << 6 << QByteArray("foizli") << QByteArray("100000");
        // Unlike in grade 5, a word of nine gets no middle letter here.
        QTest::newRow("6: nine, the first only") << 6 << QByteArray("koordinat") << QByteArray("100000000");
        QTest::newRow("7: seven, none") << 7 << QByteArray("tenglik") << QByteArray("0000000");
        QTest::newRow("7: eight, the first") << 7 << QByteArray("funksiya") << QByteArray("10000000");
        // Seven cells are too few for a first letter in grade 7, so the two 1s, at indexes 2 and
        // 4, come from the apostrophes alone.
        QTest::newRow("7: apostrophe besides") << 7 << QByteArray("to'g'ri") << QByteArray("0010100");
        // Four letters earn nothing by length in grade 6; the 1 comes from the capital.
        QTest::newRow("capital besides the rule") << 6 << QByteArray("Amir") << QByteArray("1000");
        QTest::newRow("empty word") << 5 << QByteArray() << QByteArray();
    }
    void proposed()
    {
        QFETCH(int, grade);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, given);
        QCOMPARE(QByteArray::fromStdString(proposedGiven(word.toStdString(), grade)), given);
    }

    // The shipped sets give at least what the rule proposes (a few rows give a first letter besides, to
    // tell a word from a look-alike); none gives less.
    void shippedSetsGiveWhatIsProposed()
    {
        // rows counts the rows visited and same those whose marks equal the proposal exactly; both
        // are judged after the loops.
        int rows = 0, same = 0;
        for (const Subject& subject : Subjects) {
            for (const int grade : Grades) {
                const SetReading reading = readSet(readSetFolder(std::string(DATA_DIR "/") + setFolderFor(subject.id, grade)).bytes);
                for (const StageDraft& stage : reading.draft.stages) {
                    for (const WordRow& row : stage.rows) {
                        const std::string proposal = proposedGiven(row.word, grade);
                        // The sizes must agree before the loop below, which indexes both strings
                        // by the proposal's length.
                        QCOMPARE(proposal.size(), row.given.size());
                        // A one-way check: where the proposal has 1 the set must have 1, but a 1
                        // in the set over a 0 in the proposal is allowed.
                        for (std::size_t i = 0; i < proposal.size(); ++i)
                            QVERIFY2(proposal[i] == '0' || row.given[i] == '1',
                                     qPrintable(QString::fromStdString(row.word + " " + row.given)));
                        // Pressing "Harflarni taklif qilish" on a shipped set changes nothing.
                        QCOMPARE(withProposed(row.word, row.given, grade), row.given);
                        ++rows;
                        // The comparison adds 1 when true and 0 when false.
                        same += proposal == row.given;
                    }
                }
            }
        }
        // Without this count, sets that were read with too few rows, or not at all, could let the
        // checks in the loops pass with nothing compared.
        QCOMPARE(rows, static_cast<int>(Subjects.size() * Grades.size()) * StageCount * RowCount);
        // The one-way check would also accept sets that give every letter, so at least nine rows
        // in ten must match the rule exactly. The division is in whole numbers: of 21 rows, 18 are
        // enough.
        QVERIFY2(same >= rows * 9 / 10, qPrintable(QString::number(same)));
    }

    // The proposal adds the rule's letters and never takes one the teacher gave.
    void proposalOnlyAdds_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("nothing given: the rule") << 6 << QByteArray("vulqon") << QByteArray("000000") << QByteArray("100000");
        QTest::newRow("an extra letter stays") << 7 << QByteArray("gradus") << QByteArray("110000") << QByteArray("110000");
        // The two sets of marks are joined cell by cell: the rule's 10001000 and the given
        // 00000011 make 10001011.
        QTest::newRow("extra and rule together") << 5 << QByteArray("toshkent") << QByteArray("00000011")
                                                 << QByteArray("10001011");
        // Marks shorter than the word are filled with 0 first: 01 becomes 01000, and the rule's
        // first letter makes it 11000.
        QTest::newRow("marks shorter than the word") << 5 << QByteArray("nukus") << QByteArray("01") << QByteArray("11000");
        // Length earns no first letter here, so the leading 1 is the teacher's own and has to
        // survive while the two apostrophes are added.
        QTest::newRow("apostrophe given besides") << 7 << QByteArray("to'g'ri") << QByteArray("1000000")
                                                  << QByteArray("1010100");
    }
    void proposalOnlyAdds()
    {
        QFETCH(int, grade);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, after);
        QCOMPARE(QByteArray::fromStdString(withProposed(word.toStdString(), given.toStdString(), grade)), after);
    }

    // Lines from a word processor or a spreadsheet become rows: word, separator, clue.
    void pastedWordList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("clues");

        // The blank line between the two rows must not become an empty row, and no CR may stay at
        // the end of a clue.
        QTest::newRow("en dash, CR LF, blank line") << QStringLiteral("vulqon \u2013 Otashin tog'\r\n\r\nbo'g'oz \u2013 Tor suv yo'li\r\n")
                                                   << QStringList{"vulqon", "bo'g'oz"}
                                                   << QStringList{"Otashin tog'", "Tor suv yo'li"};
        // The tab has to win over the hyphens in the same line; otherwise the word would become
        // "iqlim Ob" or the clue would be cut at its dash.
        QTest::newRow("spreadsheet tab, dash inside the clue") << QStringLiteral("iqlim\tOb-havo - ko'p yillik\ncho'l\tQum")
                                                              << QStringList{"iqlim", "cho'l"}
                                                              << QStringList{"Ob-havo - ko'p yillik", "Qum"};
        // List numbers are dropped in front of the clue as well as the word, in both the "1." and
        // the "2)" form. A colon separates with or without a space after it.
        QTest::newRow("colon, list numbers dropped") << QStringLiteral("1. Toshkent: 2. Poytaxt\n2) daryo:Suv oqimi")
                                                    << QStringList{"Toshkent", "daryo"} << QStringList{"Poytaxt", "Suv oqimi"};
        // A hyphen separates even without spaces around it. A line with no separator is kept as a
        // word with an empty clue, so a bare list of words can be pasted too.
        QTest::newRow("hyphen, em dash, no separator") << QStringLiteral("orol-Suv bilan o'ralgan\nqit'a \u2014 Katta quruqlik\nyarimorol")
                                                      << QStringList{"orol", "qit'a", "yarimorol"}
                                                      << QStringList{"Suv bilan o'ralgan", "Katta quruqlik", ""};
        QTest::newRow("nothing") << QStringLiteral(" \n\n") << QStringList{} << QStringList{};
        // The column titles must be dropped, or they would take the first row of the board.
        QTest::newRow("spreadsheet header, CR LF") << QStringLiteral("So'z\tSavol\r\nvulqon\tOtashin tog'\r\n")
                                                  << QStringList{"vulqon"} << QStringList{"Otashin tog'"};
        // The title is recognised with another apostrophe character and with both names in one
        // cell, split by a slash that is no separator elsewhere in this table.
        QTest::newRow("header in one cell, other apostrophe") << QStringLiteral("So\u02BBz / Savol\niqlim - Ob-havo")
                                                             << QStringList{"iqlim"} << QStringList{"Ob-havo"};
        QTest::newRow("header Javob, Savol") << QStringLiteral("Javob\tSavol\norol\tSuv bilan o'ralgan")
                                            << QStringList{"orol"} << QStringList{"Suv bilan o'ralgan"};
        // With a number column the word is in the second cell, so the bare 1 and 2 have to go
        // before the word and clue are taken.
        QTest::newRow("number column with its header") << QStringLiteral("№\tSo'z\tSavol\n1\tvulqon\tOtashin tog'\n2\tcho'l\tQum")
                                                      << QStringList{"vulqon", "cho'l"} << QStringList{"Otashin tog'", "Qum"};
        // A header must match as a whole word: savolnoma merely begins like one. Savol itself
        // stays too when it is an answer on a later line.
        QTest::newRow("a first word is no header") << QStringLiteral("savolnoma\tSo'rovlar varag'i\nSavol\tSo'roq")
                                                  << QStringList{"savolnoma", "Savol"} << QStringList{"So'rovlar varag'i", "So'roq"};
    }
    void pastedWordList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QStringList, clues);
        QStringList gotWords, gotClues;
        // Words and clues are gathered in separate lists, so a missing or extra row shows as a
        // difference in length as well as in text.
        for (const PastedRow& row : parseWordList(text)) {
            gotWords << row.word;
            gotClues << row.clue;
        }
        QCOMPARE(gotWords, words);
        QCOMPARE(gotClues, clues);
        // The index counts from 0 and the printed number from 1, so index 3 gives "4.".
        QCOMPARE(numberedClue(3, "Poytaxt"), QStringLiteral("4. Poytaxt"));
    }

    // Uzbek Cyrillic to Latin: the letters that depend on their place, the digraphs' capitals, the signs.
    void cyrillicToLatin_data()
    {
        QTest::addColumn<QString>("cyrillic");
        QTest::addColumn<QString>("latin");
        // The letter е becomes ye at a word's start and plain e after a consonant, so келди turns
        // into keldi, not kyeldi.
        QTest::newRow("е at a word's start, after a consonant, after a vowel") << "ер келди оила" << "yer keldi oila";
        QTest::newRow("е after a vowel") << "шоир поезд" << "shoir poyezd";
        // ц gives s at the start of a word but ts after a vowel, so one fixed replacement for the
        // letter would get one of these two words wrong.
        QTest::newRow("ц at the start and after a vowel") << "цирк милиция" << "sirk militsiya";
        QTest::newRow("ё ю я") << "ёз юлдуз дарё" << "yoz yulduz daryo";
        QTest::newRow("ў ғ қ ҳ") << "ўғил қишлоқ ҳаво" << "o'g'il qishloq havo";
        QTest::newRow("hard sign, soft sign dropped") << "маъно льдина" << "ma'no ldina";
        // The second letter of sh follows the case of the word around it: Ш gives Sh before a
        // small letter and SH in a word all in capitals.
        QTest::newRow("capital digraph") << "Шаҳар ШАҲАР Чўл" << "Shahar SHAHAR Cho'l";
        // Mixed text must pass through with only its Cyrillic changed, so a pasted line keeps the
        // separator that parseWordList looks for.
        QTest::newRow("Latin, digits and a separator stay") << "вулқон - Otashin tog' 1" << "vulqon - Otashin tog' 1";
    }
    void cyrillicToLatin()
    {
        QFETCH(QString, cyrillic);
        QFETCH(QString, latin);
        // The namespace is needed: inside the class the plain name finds this test slot, which
        // takes no arguments, and hides the function under test.
        QCOMPARE(krossword::cyrillicToLatin(cyrillic), latin);
        QCOMPARE(hasCyrillic(cyrillic), true);
        QCOMPARE(hasCyrillic(latin), false);
    }

    // The word bank's order: the alphabet's letters, then oʻ gʻ sh ch ng as letters of their own.
    void uzbekOrder_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("plain letters, capitals alike") << QStringList{"Yer", "kompas", "Quyosh", "ufq"}
                                                       << QStringList{"kompas", "Quyosh", "ufq", "Yer"};
        // Comparing by character code would put o'rik before olma, because the apostrophe comes
        // before the letters; here o' is one letter that follows z.
        QTest::newRow("o' after z, before g'") << QStringList{"g'isht", "o'rik", "zamin", "olma"}
                                               << QStringList{"olma", "zamin", "o'rik", "g'isht"};
        // sh follows every single letter, so shamol comes after tosh although s precedes t.
        // Between the two words in ch the next letter decides, a before o.
        QTest::newRow("sh and ch after the rest") << QStringList{"choy", "shamol", "sabzi", "tosh", "chang"}
                                                  << QStringList{"sabzi", "tosh", "shamol", "chang", "choy"};
        // After the same o, t comes before the letter sh, so ot leads. A word that is the
        // beginning of another comes first: osh, then oshiq.
        QTest::newRow("sh inside a word") << QStringList{"osh", "ot", "oshiq"} << QStringList{"ot", "osh", "oshiq"};
        // The two marks are different characters but count as the same letter o', so the next
        // letters decide, q before z.
        QTest::newRow("the marks of o' and g' alike") << QStringList{QStringLiteral("o\u02BBq"), "oq", QStringLiteral("o\u2019zbek")}
                                                      << QStringList{"oq", QStringLiteral("o\u02BBq"), QStringLiteral("o\u2019zbek")};
        // In tong the last letter is ng, not n, so the word comes after toch and toz.
        QTest::newRow("ng after ch") << QStringList{"tong", "toch", "toz"} << QStringList{"toz", "toch", "tong"};
    }
    void uzbekOrder()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, ordered);
        // std::sort needs a strict order, so the comparison must return false for equal words; a
        // "less or equal" here would be undefined behaviour.
        std::sort(words.begin(), words.end(), uzbekAlphabetLess);
        QCOMPARE(words, ordered);
    }

    // What the editor and the print take for a set, from an argument as typed or passed by a file manager.
    void setFolders_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("folder"); // below the scratch folder
        QTest::addColumn<bool>("isSet");

        QTest::newRow("set folder") << "savollar/3/6" << "savollar/3/6" << true;
        QTest::newRow("trailing slash") << "savollar/3/6/" << "savollar/3/6" << true;
        // An argument may name a file inside the set, as when a file manager opens one, and must
        // lead to the folder around it.
        QTest::newRow("a set file opens its folder") << "savollar/3/6/krs1.txt" << "savollar/3/6" << true;
        // One file of the set is enough: a damaged or unfinished set can still be opened.
        QTest::newRow("only the saying left") << "savollar/2/5" << "savollar/2/5" << true;
        // This folder exists and has a set below it, but no set file directly inside, so it
        // doesn't count.
        QTest::newRow("subject folder") << "savollar/3" << "savollar/3" << false;
        QTest::newRow("empty folder") << "bo'sh" << "bo'sh" << false;
        QTest::newRow("missing folder") << "savollar/3/9" << "savollar/3/9" << false;
    }
    void setFolders()
    {
        QFETCH(QString, argument);
        QFETCH(QString, folder);
        QFETCH(bool, isSet);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath("savollar/3/6") && QDir(scratch.path()).mkpath("savollar/2/5")
                && QDir(scratch.path()).mkpath("bo'sh"));
        QVERIFY(writeFile(scratch.filePath("savollar/3/6/krs1.txt"), cleanStage()));
        QVERIFY(writeFile(scratch.filePath("savollar/2/5/hikmat.txt"), "a\r\nb\r\nc\r\n"));
        const QString found = setFolderOf(scratch.filePath(argument));
        QCOMPARE(found, scratch.filePath(folder));
        QCOMPARE(holdsSet(found), isSet);
        // The message has to name the folder the way the system writes paths, with backslashes on
        // Windows. It is checked for real sets too, as it depends only on the path.
        QVERIFY(notASetText(found).contains(QDir::toNativeSeparators(found)));
    }

    // Another editor's or program's change shows by content, whatever the file times say.
    void changedOnDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("changed");

        QTest::newRow("written again, same bytes") << "same" << QStringList{};
        QTest::newRow("a clue of crossword 2") << "clue" << QStringList{"2-krossvord"};
        QTest::newRow("saying removed") << "removed" << QStringList{"hikmat"};
        QTest::newRow("missing file made") << "made" << QStringList{"3-krossvord"};
    }
    void changedOnDisk()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, changed);
        QTemporaryDir folder;
        SetDraft set = readSet(readSetFolder(DATA_DIR "/savollar/1/5").bytes).draft;
        QVERIFY(putDraft(folder.path(), set));
        // Crossword 3 is missing when the set is opened, which lets the "made" row create it. In
        // the other rows it is missing both times, and that must not be reported as a change.
        QVERIFY(QFile::remove(folder.filePath("krs3.txt")));
        const SetBytes opened = readSetFolder(folder.path().toStdString()).bytes;
        // The later writes get a different file time from the first ones, so a comparison by time
        // would wrongly report the row that writes the same bytes again.
        QTest::qWait(20);
        if (change == "same") {
            QVERIFY(writeFile(folder.filePath("krs1.txt"), bytesOf(folder.filePath("krs1.txt"))));
        } else if (change == "clue") {
            // The draft changes in memory, but only crossword 2 is written out, so just that file
            // may be reported.
            set.stages[1].rows[3].clue = "4. Boshqa muharrir yozgan izoh";
            QVERIFY(writeFile(folder.filePath("krs2.txt"), QByteArray::fromStdString(*draftBytes(set)[SetRole::Stage2])));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(folder.filePath("hikmat.txt")));
        } else {
            QVERIFY(writeFile(folder.filePath("krs3.txt"), cleanStage()));
        }
        // The comparison works on bytes alone. A file present on one side only counts as changed,
        // whether it was removed or made.
        QCOMPARE(changedFiles(opened, readSetFolder(folder.path().toStdString()).bytes), changed);
    }

    // A teacher's folder named outside Windows' ANSI code page: the bytes on disk are read all the same, so
    // another editor's change still shows (a narrow path read nothing there, and saw no change at all).
    void changedOnDiskUnderAnyName()
    {
        QTemporaryDir base;
        // The name mixes the turned comma with Cyrillic, so no single ANSI code page is likely to
        // hold it.
        const QString folder = base.filePath(QStringLiteral("Oʻqituvchi Учитель/toplamlar/tabiat"));
        for (const SetRole role : SetRoles) {
            const QString name = QString::fromLatin1(setFileName(role));
            QVERIFY(writeFile(folder + "/" + name, bytesOf(DATA_DIR "/savollar/1/5/" + name)));
        }
        // toStdString gives UTF-8, so readSetFolder has to take its narrow path as UTF-8 on every
        // system and not in the local code page.
        const SetBytes opened = readSetFolder(folder.toStdString()).bytes;
        // Two failed readings would compare as equal, so the first one must be shown to hold every
        // file before the change is made.
        for (const SetRole role : SetRoles)
            QVERIFY(opened[role]);
        QVERIFY(writeFile(folder + "/krs2.txt", cleanStage()));
        QCOMPARE(changedFiles(opened, readSetFolder(folder.toStdString()).bytes), QStringList{"2-krossvord"});
    }

    void roundTripIsByteIdentical()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        int files = 0;
        for (const Subject& subject : Subjects) {
            for (const int grade : Grades) {
                const QString shipped = QStringLiteral(DATA_DIR "/") + QString::fromStdString(setFolderFor(subject.id, grade));
                const QString copy = scratch.filePath(QStringLiteral("%1-%2").arg(subject.id).arg(grade));
                QVERIFY(QDir().mkpath(copy));
                const SetReading reading = readSet(readSetFolder(shipped.toStdString()).bytes);
                // A shipped set has to be read without any repair; a repaired row would be written
                // back differently and fail the byte comparison below.
                QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join('\n')));
                QVERIFY(putDraft(copy, reading.draft));
                for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"}) {
                    // Raw bytes are compared, so line ends, padding and the code page all count,
                    // not only the text.
                    QCOMPARE(bytesOf(copy + "/" + name), bytesOf(shipped + "/" + name));
                    ++files;
                }
                QCOMPARE(leftovers(copy).size(), 4);
                QVERIFY(readSet(readSetFolder(copy.toStdString()).bytes).draft == reading.draft);
            }
        }
        // Each set has its crosswords and one saying, hence StageCount + 1. The total shows that
        // the loops covered every subject and grade.
        QCOMPARE(files, static_cast<int>(Subjects.size() * Grades.size()) * (StageCount + 1));
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::addColumn<QByteArray>("firstAnswers"); // row 0 as the editor then writes it
        QTest::addColumn<QByteArray>("firstMask");
        QTest::addColumn<QByteArray>("lastClue");
        QTest::addColumn<QStringList>("problems"); // parts of the listed problems, in order

        QTest::newRow("in order") << cleanStage() << QByteArray("1abc######") << QByteArray("1000111111")
                                  << QByteArray("c7") << QStringList{};
        // The mark must be dropped before the rows are cut up, or its three bytes would push the
        // row number and letters out of place. It is reported once, and the rest reads as usual.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + cleanStage() << QByteArray("1abc######")
                                         << QByteArray("1000111111") << QByteArray("c7")
                                         << QStringList{"krs1.txt, 1-qator: fayl boshidagi BOM"};
        QByteArray utf8 = cleanStage();
        // Here the turned comma is two bytes, CA BB; the line must be decoded and then folded to
        // an ASCII apostrophe, just as typed text is.
        utf8.replace("c7\r\n", "O\xCA\xBBzbekiston poytaxti\r\n");
        // The row is 12 bytes long in UTF-8 but ten characters once decoded. Checking the length
        // before decoding would cut off part of the padding.
        utf8.replace("1abc", "1\xC3\xA9t\xC3\xA9");
        QTest::newRow("UTF-8 text") << utf8 << QByteArray("1\xE9t\xE9######") << QByteArray("1000111111")
                                    << QByteArray("O'zbekiston poytaxti")
                                    << QStringList{"krs1.txt, 1-qator: UTF-8", "krs1.txt, 21-qator: UTF-8"};
        QByteArray shortRows = cleanStage();
        // All seven mask rows are alike and replace changes every match, so the last answer row is
        // included in the search to hit the first mask only. Its "100" is completed from the word:
        // 0 for the third letter, then 1 for the six blocked cells.
        shortRows.replace("1abc######", "1abc").replace("7abc######\r\n1000111111", "7abc######\r\n100");
        QTest::newRow("short rows") << shortRows << QByteArray("1abc######") << QByteArray("1000111111")
                                    << QByteArray("c7")
                                    << QStringList{"1-qator: \"1abc\" o'rniga \"1abc######\"",
                                                   "8-qator: \"100\" o'rniga \"1000111111\""};
        QByteArray longRows = cleanStage();
        // The row has 12 characters. The x still falls within the first ten, but it follows a
        // blocked cell, so it becomes '#'; y and z are past the end and are cut.
        longRows.replace("1abc######", "1abc#####xyz");
        QTest::newRow("long row, letters after the blocked cells")
            << longRows << QByteArray("1abc######") << QByteArray("1000111111") << QByteArray("c7")
            << QStringList{"1-qator: \"1abc#####xyz\" o'rniga \"1abc######\""};
        QByteArray marks = cleanStage();
        // The row number is set from the row's position, so 9 turns back into 1. The unknown mark
        // x becomes 0, an open cell, and the line is listed twice: once for the new text and once
        // for the place of the mark, counted from 1.
        marks.replace("7abc######\r\n1000111111", "7abc######\r\n1x01111111").replace("1abc", "9abc");
        QTest::newRow("wrong row number, unknown mark") << marks << QByteArray("1abc######") << QByteArray("1001111111")
                                                         << QByteArray("c7")
                                                         << QStringList{"1-qator: \"9abc######\" o'rniga",
                                                                        "8-qator: \"1x01111111\" o'rniga \"1001111111\"",
                                                                        "8-qator: 2-belgi"};
        // Cutting before c5 leaves 7 answers, 7 masks and 4 clues: 18 lines. The missing clues are
        // read as empty, and one message covers them all.
        QByteArray missing = cleanStage().left(cleanStage().indexOf("c5"));
        QTest::newRow("missing lines") << missing << QByteArray("1abc######") << QByteArray("1000111111")
                                       << QByteArray() << QStringList{"krs1.txt: faylda 21 ta emas, 18 ta qator bor"};
        // Only the seven answer rows remain, so the masks are made from the words, with every
        // letter open. The count of lines is the single problem listed, not one for each rebuilt
        // row.
        QTest::newRow("only answers") << cleanStage().left(cleanStage().indexOf("1000")) << QByteArray("1abc######")
                                      << QByteArray("1000111111") << QByteArray()
                                      << QStringList{"krs1.txt: faylda 21 ta emas, 7 ta qator bor"};
        QTest::newRow("lines past the end") << cleanStage() + "extra\r\n" << QByteArray("1abc######")
                                            << QByteArray("1000111111") << QByteArray("c7")
                                            << QStringList{"krs1.txt: 21-qatordan keyingi"};
        QTest::newRow("LF only reads the same") << cleanStage().replace("\r\n", "\n") << QByteArray("1abc######")
                                                << QByteArray("1000111111") << QByteArray("c7") << QStringList{};
    }
    void damaged()
    {
        QFETCH(QByteArray, stage);
        QFETCH(QByteArray, firstAnswers);
        QFETCH(QByteArray, firstMask);
        QFETCH(QByteArray, lastClue);
        QFETCH(QStringList, problems);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeFile(folder.filePath("krs1.txt"), stage));
        // The other files are in order, so every problem listed must come from krs1.txt.
        QVERIFY(writeFile(folder.filePath("krs2.txt"), cleanStage()));
        QVERIFY(writeFile(folder.filePath("krs3.txt"), cleanStage()));
        QVERIFY(writeFile(folder.filePath("hikmat.txt"), "a\r\nb\r\nc\r\n"));
        const QStringList before = leftovers(folder.path());

        const SetReading reading = readSet(readSetFolder(folder.path().toStdString()).bytes);
        const QByteArrayList lines = firstStageLines(reading.draft);
        QCOMPARE(lines[0], firstAnswers);
        // Index 7 is the first mask row and index 20 the seventh clue, as firstStageLines lays
        // them out.
        QCOMPARE(lines[7], firstMask);
        QCOMPARE(lines[20], lastClue);
        // The count is compared first: it catches problems that weren't expected and keeps the
        // index in the loop below within the list.
        QCOMPARE(reading.problems.size(), problems.size());
        for (int i = 0; i < problems.size(); ++i)
            QVERIFY2(reading.problems[i].contains(problems[i]), qPrintable(reading.problems[i]));
        // Reading changed nothing on disk.
        QCOMPARE(bytesOf(folder.filePath("krs1.txt")), stage);
        QCOMPARE(leftovers(folder.path()), before);
    }

    void missingFilesReadEmpty()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("krs2.txt"), cleanStage()));
        const SetReading reading = readSet(readSetFolder(folder.path().toStdString()).bytes);
        // Three of the four files are missing. The problems come in file order, so index 2 is the
        // saying, after crosswords 1 and 3.
        QCOMPARE(reading.problems.size(), 3);
        QCOMPARE(reading.problems[0], QStringLiteral("krs1.txt: fayl yo'q yoki uni o'qib bo'lmadi, bo'sh deb olindi"));
        QVERIFY(reading.problems[2].startsWith("hikmat.txt: fayl yo'q"));
        QCOMPARE(reading.draft.stages[1].rows[0].word, std::string("abc"));
        // A missing file reads as seven empty rows, which are still written with their number and
        // nine blocked cells.
        QCOMPARE(firstStageLines(reading.draft)[0], QByteArray("1#########"));
        QCOMPARE(leftovers(folder.path()), QStringList{"krs2.txt"});
    }

    void savedFileIsTheGameFormat()
    {
        QTemporaryDir folder;
        SetDraft draft;
        // No mark is given for the apostrophe, so the saved mask below also shows that writing a
        // draft adds it.
        draft.stages[0].rows[0] = {"to'rt", "00000", "Ikki juft"};
        draft.saying = {"Bir", "ikki", "uch"};
        QVERIFY(putDraft(folder.path(), draft));
        const QByteArray stage = bytesOf(folder.filePath("krs1.txt"));
        QVERIFY(stage.startsWith("1to'rt####\r\n2#########\r\n"));
        QCOMPARE(stage.count("\r\n"), 21);
        // Equal counts of CR LF and of LF alone mean that no line ends in a bare LF.
        QCOMPARE(stage.count('\n'), 21);
        // The line end in front ties the match to a whole line. The second row has no word, so its
        // mask is all 1s.
        QVERIFY(stage.contains("\r\n1001001111\r\n1111111111\r\n"));
        // The first clue is followed by six empty ones, each still a line of its own; leaving them
        // out would make the file shorter than 21 lines.
        QVERIFY(stage.endsWith("Ikki juft\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
        QCOMPARE(bytesOf(folder.filePath("hikmat.txt")), QByteArray("Bir\r\nikki\r\nuch\r\n"));
        QCOMPARE(leftovers(folder.path()), (QStringList{"hikmat.txt", "krs1.txt", "krs2.txt", "krs3.txt"}));
        // The game reads it back as written.
        const LoadedStage loaded = loadStage(folder.path().toStdString(), 1);
        // loadStage counts crosswords from 1, so its stage 1 is stages[0] of the draft.
        QCOMPARE(loaded.stage.maskRows[0], std::string("1001001111"));
        QCOMPARE(loaded.stage.clues[0], std::string("Ikki juft"));
    }
};

QTEST_GUILESS_MAIN(TestSetDraft)
#include "tst_setdraft.moc"
