// The editor's state without a window: fields and their names, typing and refusing, toggling and the
// grade rule's letters, a pasted word list, the preview, the findings list and the history of states.
#include "editor/state/EditHistory.h"
#include "editor/state/EditorActions.h"
#include "editor/state/EditorState.h"
#include "editor/model/WordRules.h"

#include <QtTest>

using namespace krossword;

namespace {

// Crossword 1: "nukus" (first letter given), "to'rt", "Amir"; the rest empty. Saying "Bir", "ikki", "uch".
EditorState sample()
{
    SetDraft draft;
    draft.stages[0].rows[0] = {"nukus", "10000", "1. Shahar"};
    draft.stages[0].rows[1] = {"to'rt", "00100", "2. Son"};
    draft.stages[0].rows[2] = {"Amir", "1000", "3. Ism"};
    draft.saying = {"Bir", "ikki", "uch"};
    return stateOf(draft);
}

FieldId word(int stage, int row) { return {FieldKind::Word, stage, row}; }

FieldId fieldNamed(const QString& name)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(FieldCount); ++i)
        if (fieldName(fieldAt(i)) == name)
            return fieldAt(i);
    qFatal("no field %s", qPrintable(name));
}

QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

} // namespace

class TestEditorState : public QObject {
    Q_OBJECT

private slots:
    // The 45 fields in the pages' order (a crossword's rows: word, clue; then the saying), each with the
    // name a screen reader and the findings use, and the page it is on.
    void fields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::newRow("first word") << 0 << "1-krossvord, 1-so'z" << 0;
        QTest::newRow("its clue") << 1 << "1-krossvord, 1-savol" << 0;
        QTest::newRow("last clue of crossword 1") << 13 << "1-krossvord, 7-savol" << 0;
        QTest::newRow("first word of crossword 2") << 14 << "2-krossvord, 1-so'z" << 1;
        QTest::newRow("crossword 3, row 4") << 34 << "3-krossvord, 4-so'z" << 2;
        QTest::newRow("first saying line") << 42 << "Hikmat, 1-qator" << SayingTab;
        QTest::newRow("last saying line") << 44 << "Hikmat, 3-qator" << SayingTab;
    }
    void fields()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, page);
        const FieldId field = fieldAt(static_cast<std::size_t>(index));
        QCOMPARE(fieldName(field), name);
        QCOMPARE(pageOf(field), page);
        QCOMPARE(fieldIndex(field), static_cast<std::size_t>(index));
    }

    // A place of the set leads to the field that shows it; a word's mask to the word.
    void places_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field"); // empty: no field
        QTest::newRow("a word") << int(PlacePart::Word) << 1 << 0 << "1-krossvord, 1-so'z";
        QTest::newRow("a mask") << int(PlacePart::Mask) << 2 << 6 << "2-krossvord, 7-so'z";
        QTest::newRow("first clue") << int(PlacePart::Clue) << 3 << 0 << "3-krossvord, 1-savol";
        QTest::newRow("last clue") << int(PlacePart::Clue) << 3 << 6 << "3-krossvord, 7-savol";
        QTest::newRow("past the clues") << int(PlacePart::PastEnd) << 3 << 22 << "";
        QTest::newRow("the whole file") << int(PlacePart::File) << 1 << 0 << "";
        QTest::newRow("saying line") << int(PlacePart::SayingLine) << SayingStage << 1 << "Hikmat, 2-qator";
        QTest::newRow("past the saying") << int(PlacePart::SayingLine) << SayingStage << 3 << "";
        QTest::newRow("the set") << int(PlacePart::Set) << SayingStage << 0 << "";
    }
    void places()
    {
        QFETCH(int, part);
        QFETCH(int, stage);
        QFETCH(int, index);
        QFETCH(QString, field);
        const std::optional<FieldId> found = fieldOfPlace({PlacePart(part), stage, index});
        QCOMPARE(found ? fieldName(*found) : QString(), field);
        // The checker's places come from the format's lines: the same field either way.
        if (part != int(PlacePart::Set) && part != int(PlacePart::PastEnd)) {
            const int line = part == int(PlacePart::File) ? 0
                : part == int(PlacePart::SayingLine)      ? index + 1
                : part == int(PlacePart::Word)            ? answerLine(index)
                : part == int(PlacePart::Mask)            ? maskLine(index)
                                                          : clueLine(index);
            QCOMPARE(placeOfLine(stage, line), (SetPlace{PlacePart(part), stage, index}));
        }
    }

    // Texts typed into one field, in turn: what the draft keeps, what the field says is refused, and what the
    // board shows of the first row.
    void typing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("kept");     // the field's bytes in the draft
        QTest::addColumn<QByteArray>("given");    // the row's marks, for a word
        QTest::addColumn<QString>("refusal");     // a part of it; empty: kept
        QTest::addColumn<QByteArray>("firstRow"); // the preview's answers row 1

        QTest::newRow("a new word keeps the marks its cells can have")
            << "1-krossvord, 1-so'z" << QStringList{"olma"} << QByteArray("olma") << QByteArray("1000") << ""
            << QByteArray("1olma#####");
        QTest::newRow("an apostrophe is given")
            << "1-krossvord, 1-so'z" << QStringList{QStringLiteral("toʻp")} << QByteArray("to'p") << QByteArray("1010")
            << "" << QByteArray("1to'p#####");
        QTest::newRow("too long: the older word stays, the row shows empty")
            << "1-krossvord, 1-so'z" << QStringList{"matematika"} << QByteArray("nukus") << QByteArray("10000")
            << "10 katak" << QByteArray("1#########");
        QTest::newRow("refused, then mended")
            << "1-krossvord, 1-so'z" << QStringList{"ona tili", "ona"} << QByteArray("ona") << QByteArray("100") << ""
            << QByteArray("1ona######");
        QTest::newRow("a clue in the code page") << "1-krossvord, 1-savol" << QStringList{QStringLiteral("1. “Shahar”")}
                                                 << QByteArray("1. \x93Shahar\x94") << QByteArray("10000") << ""
                                                 << QByteArray("1nukus####");
        QTest::newRow("a clue out of it") << "1-krossvord, 1-savol" << QStringList{QStringLiteral("Şahar")}
                                          << QByteArray("1. Shahar") << QByteArray("10000") << "o'yin ko'rsata olmaydi"
                                          << QByteArray("1nukus####");
        QTest::newRow("a saying line") << "Hikmat, 2-qator" << QStringList{"ikkinchi"} << QByteArray("ikkinchi")
                                       << QByteArray() << "" << QByteArray("1nukus####");
    }
    void typing()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, given);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, firstRow);
        const FieldId id = fieldNamed(field);
        EditorState state = sample();
        for (const QString& text : typed)
            state = EditorActions::type(state, id, text);

        QCOMPARE(state.texts[fieldIndex(id)], typed.last());
        if (id.kind == FieldKind::Saying) {
            QCOMPARE(bytes(state.draft.saying[static_cast<std::size_t>(id.row)]), kept);
        } else {
            const WordRow& row = state.draft.stages[0].rows[static_cast<std::size_t>(id.row)];
            QCOMPARE(bytes(id.kind == FieldKind::Word ? row.word : row.clue), kept);
            QCOMPARE(bytes(row.given), given);
        }
        const QString& why = state.refusals[fieldIndex(id)];
        QVERIFY2(refusal.isEmpty() ? why.isEmpty() : why.contains(refusal), qPrintable(why));
        // A refused field stops printing, saving and the try-out, named as the teacher sees it.
        const std::optional<FieldId> stopped = firstRefused(state);
        QCOMPARE(stopped.has_value(), !refusal.isEmpty());
        if (stopped)
            QCOMPARE(fieldName(*stopped), field);
        QCOMPARE(bytes(previewOf(state, 0).answerRows[0]), firstRow);
        // Every other field is as it was.
        const EditorState before = sample();
        for (std::size_t i = 0; i < static_cast<std::size_t>(FieldCount); ++i)
            if (i != fieldIndex(id))
                QCOMPARE(state.texts[i], before.texts[i]);
    }

    // A click on a cell of the board: given and open swap within the word; an apostrophe or a capital
    // stays given and the teacher is told why.
    // The gate for saving, printing and the try-out is the first refused field in the pages' order, however
    // the refusals came, and opens only once every one is mended; the draft keeps the older texts meanwhile.
    void refusalsStopInThePagesOrder()
    {
        const EditorState before = sample();
        EditorState state = EditorActions::type(before, fieldNamed("Hikmat, 2-qator"), QStringLiteral("Şahar"));
        state = EditorActions::type(state, word(1, 3), QStringLiteral("Shimoliyroqlar"));
        state = EditorActions::type(state, word(0, 0), QStringLiteral("ona tili"));
        QCOMPARE(state.draft, before.draft);
        QCOMPARE(firstRefused(state), std::optional<FieldId>(word(0, 0)));
        state = EditorActions::type(state, word(0, 0), QStringLiteral("ona"));
        QCOMPARE(firstRefused(state), std::optional<FieldId>(word(1, 3)));
        state = EditorActions::type(state, word(1, 3), QStringLiteral("Shimoliy"));
        QCOMPARE(firstRefused(state), std::optional<FieldId>(fieldNamed("Hikmat, 2-qator")));
        state = EditorActions::type(state, fieldNamed("Hikmat, 2-qator"), QStringLiteral("Shahar"));
        QCOMPARE(firstRefused(state), std::nullopt);
    }

    void toggling_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("noted");
        QTest::newRow("given becomes open") << 0 << 1 << QByteArray("00000") << false;
        QTest::newRow("open becomes given") << 0 << 5 << QByteArray("10001") << false;
        QTest::newRow("the row number's column") << 0 << 0 << QByteArray("10000") << false;
        QTest::newRow("past the word") << 0 << 6 << QByteArray("10000") << false;
        QTest::newRow("an apostrophe stays") << 1 << 3 << QByteArray("00100") << true;
        QTest::newRow("a capital stays") << 2 << 1 << QByteArray("1000") << true;
        QTest::newRow("an empty row") << 5 << 1 << QByteArray() << false;
    }
    void toggling()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QByteArray, given);
        QFETCH(bool, noted);
        const EditorActions::Step step = EditorActions::toggleGiven(sample(), 0, col, row);
        QCOMPARE(bytes(step.state.draft.stages[0].rows[static_cast<std::size_t>(row)].given), given);
        QCOMPARE(!step.note.isEmpty(), noted);
        // The preview shows the marks as the game will.
        QCOMPARE(bytes(previewOf(step.state, 0).maskRows[static_cast<std::size_t>(row)]), bytes(maskRow(given.toStdString())));
    }

    // "Harflarni taklif qilish" only adds the rule's letters; "Qoidaga qaytarish" gives exactly them. Other
    // crosswords are not touched.
    void gradeRule_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("proposed");
        QTest::addColumn<QByteArray>("reset");
        QTest::newRow("nothing given") << 6 << QByteArray("vulqon") << QByteArray("000000") << QByteArray("100000")
                                       << QByteArray("100000");
        QTest::newRow("a letter besides the rule") << 7 << QByteArray("gradus") << QByteArray("110000")
                                                   << QByteArray("110000") << QByteArray("000000");
        QTest::newRow("grade 5, eight letters") << 5 << QByteArray("toshkent") << QByteArray("00000011")
                                                << QByteArray("10001011") << QByteArray("10001000");
    }
    void gradeRule()
    {
        QFETCH(int, grade);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, proposed);
        QFETCH(QByteArray, reset);
        EditorState state = sample();
        state.draft.stages[1].rows[3] = {word.toStdString(), given.toStdString(), "4. Savol"};
        const SetDraft before = state.draft;

        const EditorActions::Step step = EditorActions::proposeGiven(state, 1, grade);
        QCOMPARE(bytes(step.state.draft.stages[1].rows[3].given), proposed);
        QCOMPARE(step.note.isEmpty(), proposed != given);
        const EditorState back = EditorActions::resetGiven(state, 1, grade);
        QCOMPARE(bytes(back.draft.stages[1].rows[3].given), reset);
        for (const EditorState* after : {&step.state, &back}) {
            QVERIFY(after->draft.stages[0] == before.stages[0]);
            QVERIFY(after->draft.stages[2] == before.stages[2]);
        }
    }

    // A word list pasted from a crossword's row on goes on to the next crosswords: words and numbered clues
    // typed in, each kept word given the rule's letters, a refused word shown at its row; what does not fit
    // past crossword 3 is named.
    void pasting_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("count");    // words "so'za", "so'zb", ... pasted
        QTest::addColumn<QStringList>("refused"); // of those, typed as a word too long for a row
        QTest::addColumn<int>("fitting");
        QTest::addColumn<QString>("note");
        QTest::newRow("2 rows") << 1 << 0 << 2 << QStringList{} << 2 << "2 ta qator qo'yildi";
        QTest::newRow("21 rows from crossword 1, row 1") << 0 << 0 << 21 << QStringList{} << 21
                                                         << "21 ta qator qo'yildi (1-krossvord, 2-krossvord, 3-krossvord)";
        QTest::newRow("from crossword 2, row 5") << 1 << 4 << 21 << QStringList{} << 10
                                                 << "10 ta qator qo'yildi (2-krossvord, 3-krossvord); 11 tasi sig'madi: so'zk, ";
        QTest::newRow("30 rows") << 0 << 0 << 30 << QStringList{} << 21
                                 << "21 ta qator qo'yildi (1-krossvord, 2-krossvord, 3-krossvord); 9 tasi sig'madi: "
                                    "so'zv, so'zw, so'zx, so'zy, so'zz, so'z{, so'z|, so'z}, so'z~";
        QTest::newRow("past the last page") << 2 << 5 << 3 << QStringList{} << 2 << "2 ta qator qo'yildi; 1 tasi sig'madi: so'zc";
        QTest::newRow("a refused word") << 1 << 4 << 2 << QStringList{"so'za"} << 2 << "2 ta qator qo'yildi";
    }
    void pasting()
    {
        QFETCH(int, stage);
        QFETCH(int, firstRow);
        QFETCH(int, count);
        QFETCH(QStringList, refused);
        QFETCH(int, fitting);
        QFETCH(QString, note);
        std::vector<PastedRow> rows;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("so'z") + QChar(u'a' + i);
            rows.push_back({refused.contains(name) ? QStringLiteral("Shimoliyroqlar") : name, "Savol " + name});
        }
        const EditorState before = sample();
        const EditorActions::Pasted pasted = EditorActions::paste(before, stage, firstRow, rows, 6);
        QVERIFY2(pasted.note.startsWith(note), qPrintable(pasted.note));
        QCOMPARE(pasted.leftOut.size(), count - fitting);
        for (int i = 0; i < count - fitting; ++i)
            QCOMPARE(pasted.leftOut[i], rows[static_cast<std::size_t>(fitting + i)].word);
        for (int page = 0; page < StageCount; ++page) {
            for (int row = 0; row < RowCount; ++row) {
                const WordRow& got = pasted.state.draft.stages[static_cast<std::size_t>(page)].rows[static_cast<std::size_t>(row)];
                const int i = (page - stage) * RowCount + row - firstRow;
                if (i < 0 || i >= fitting) {
                    QVERIFY(got == before.draft.stages[static_cast<std::size_t>(page)].rows[static_cast<std::size_t>(row)]);
                    continue;
                }
                const PastedRow& put = rows[static_cast<std::size_t>(i)];
                QCOMPARE(pasted.state.texts[fieldIndex(word(page, row))], put.word);
                QCOMPARE(QString::fromStdString(got.clue), QStringLiteral("%1. %2").arg(row + 1).arg(put.clue));
                QCOMPARE(wordRefused(pasted.state, page, row), refused.contains(put.clue.mid(6)));
                QCOMPARE(bytes(got.given), bytes(proposedGiven(got.word, 6)));
            }
        }
    }

    // A typed word gets the grade rule's letters as a pasted one does: typed letter by letter, typed over
    // another word, and with the teacher's own mark kept while the word is only typed on.
    void typedWordGetsTheRule_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QStringList>("typed"); // into crossword 1's row 4 (empty), one text after another
        QTest::addColumn<int>("toggle");        // a cell clicked given after the first text (1..9), or 0
        QTest::addColumn<QByteArray>("given");
        QTest::newRow("grade 7, letter by letter") << 7 << QStringList{"p", "pe", "peri", "perimet", "perimetr"} << 0
                                                   << QByteArray("10000000");
        QTest::newRow("grade 6, over another word") << 6 << QStringList{"vulqon", "jazirama"} << 0 << QByteArray("10000000");
        QTest::newRow("grade 5: first and middle") << 5 << QStringList{"kompas", "kompasda"} << 0 << QByteArray("10001000");
        QTest::newRow("the teacher's mark kept while typing on") << 6 << QStringList{"iqlim", "iqlimi"} << 3
                                                                 << QByteArray("101000");
        QTest::newRow("the teacher's mark gone with the word") << 6 << QStringList{"iqlim", "shamol"} << 3
                                                               << QByteArray("100000");
        QTest::newRow("no grade: marks only") << 0 << QStringList{"perimetr"} << 0 << QByteArray("00000000");
    }
    void typedWordGetsTheRule()
    {
        QFETCH(int, grade);
        QFETCH(QStringList, typed);
        QFETCH(int, toggle);
        QFETCH(QByteArray, given);
        EditorState state = sample();
        for (const QString& text : typed) {
            state = EditorActions::type(state, word(0, 3), text, grade);
            if (toggle && text == typed.first())
                state = EditorActions::toggleGiven(state, 0, toggle, 3).state;
        }
        QCOMPARE(bytes(state.draft.stages[0].rows[3].given), given);
    }

    // The one-click fixes on small drafts: what a field holds after, the word's given letters by the grade
    // rule, the fields the fix leaves alone, and one undo taking the whole fix back.
    void fixes_data()
    {
        QTest::addColumn<int>("fix");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QByteArray>("given"); // the word's after, where the field is a word
        const int cyrillic = int(EditorActions::Fix::CyrillicLetters);
        const int caps = int(EditorActions::Fix::CapsLock);
        const int numbers = int(EditorActions::Fix::ClueNumbers);
        QTest::newRow("Cyrillic look-alike in a word") << cyrillic << "1-krossvord, 4-so'z" << QStringLiteral("s\u043En")
                                                       << "son" << QByteArray("000");
        QTest::newRow("Cyrillic p looks like p") << cyrillic << "2-krossvord, 1-so'z" << QStringLiteral("\u0440ahta")
                                                 << "pahta" << QByteArray("00000");
        QTest::newRow("a word wholly Cyrillic") << cyrillic << "1-krossvord, 5-so'z" << QStringLiteral("ўғил") << "o'g'il"
                                                << QByteArray("110100");
        QTest::newRow("Cyrillic in a clue") << cyrillic << "1-krossvord, 1-savol" << QStringLiteral("1. Ш\u0430har")
                                            << "1. Shahar" << QByteArray();
        QTest::newRow("Cyrillic in the saying") << cyrillic << "Hikmat, 2-qator" << QStringLiteral("ikki \u0441o'z")
                                                << "ikki co'z" << QByteArray();
        QTest::newRow("Caps Lock word") << caps << "1-krossvord, 4-so'z" << "KASR" << "kasr" << QByteArray("1000");
        QTest::newRow("Caps Lock with an apostrophe") << caps << "3-krossvord, 2-so'z" << "O'ZBEK" << "o'zbek"
                                                      << QByteArray("110000");
        QTest::newRow("clue without its number") << numbers << "1-krossvord, 4-savol" << "Kasrning nomi"
                                                 << "4. Kasrning nomi" << QByteArray();
        QTest::newRow("clue with another row's number") << numbers << "2-krossvord, 6-savol" << "2) Suv"
                                                        << "6. Suv" << QByteArray();
    }
    void fixes()
    {
        QFETCH(int, fix);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, fixed);
        QFETCH(QByteArray, given);
        const FieldId at = fieldNamed(field);
        EditHistory history;
        history.start(EditorActions::type(sample(), at, typed));
        const EditorState before = history.current();
        QVERIFY(EditorActions::canFix(before, EditorActions::Fix(fix)));
        history.push(EditorActions::fix(before, EditorActions::Fix(fix), 6));
        const EditorState& after = history.current();
        QCOMPARE(after.texts[fieldIndex(at)], fixed);
        QCOMPARE(after.refusals[fieldIndex(at)], QString());
        if (at.kind == FieldKind::Word)
            QCOMPARE(bytes(after.draft.stages[static_cast<std::size_t>(at.stage)].rows[static_cast<std::size_t>(at.row)].given),
                     given);
        for (std::size_t i = 0; i < static_cast<std::size_t>(FieldCount); ++i)
            if (i != fieldIndex(at))
                QCOMPARE(after.texts[i], before.texts[i]);
        QVERIFY(!EditorActions::canFix(after, EditorActions::Fix(fix)));
        history.undo();
        QVERIFY(history.current() == before);
    }

    // The findings list: refused fields first, then what reading the files repaired, then the checker's.
    void findingsList()
    {
        EditorState state = EditorActions::type(sample(), fieldNamed("Hikmat, 3-qator"), QStringLiteral("Şahar"));
        state = EditorActions::type(state, word(0, 4), "ona tili");
        state.findings = {{"1-krossvord, 2-savol — ogohlantirish: savol uzun", FieldId{FieldKind::Clue, 0, 1},
                           Severity::Warning}};
        const std::vector<ListedFinding> listed = listedFindings(state, {"krs2.txt, 1-qator: BOM"});
        QStringList texts;
        for (const ListedFinding& finding : listed)
            texts << finding.text.section(QStringLiteral(": "), 0, 0);
        QCOMPARE(texts, (QStringList{"1-krossvord, 5-so'z — xato, saqlanmaydi", "Hikmat, 3-qator — xato, saqlanmaydi",
                                     "Faylda", "1-krossvord, 2-savol — ogohlantirish"}));
        QVERIFY(listed[0].field == word(0, 4));
        QVERIFY(!listed[2].field);
        QVERIFY((listed[3].field == FieldId{FieldKind::Clue, 0, 1}));
        QCOMPARE(checkerErrors(state), 0);
    }

    // The history: a script of typing in fields ("t0:text" types into field 0), whole steps ("g"), saves
    // ("s"), undo ("u") and redo ("r"); then how many steps can be undone, whether one can be redone,
    // whether the state is the saved one, and what field 0 shows.
    void history_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("undoable");
        QTest::addColumn<bool>("redoable");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("shown");
        QTest::newRow("opened") << QStringList{} << 0 << false << true << "nukus";
        QTest::newRow("typing in one field is one step") << QStringList{"t0:n", "t0:no", "t0:non"} << 1 << false
                                                         << false << "non";
        QTest::newRow("another field makes a new step") << QStringList{"t0:a", "t1:b", "t0:ab"} << 3 << false << false
                                                        << "ab";
        QTest::newRow("the board makes a new step") << QStringList{"t0:a", "g", "t0:ab"} << 3 << false << false << "ab";
        QTest::newRow("a save ends the step") << QStringList{"t0:a", "s", "t0:ab"} << 2 << false << false << "ab";
        QTest::newRow("undone to the save") << QStringList{"t0:a", "s", "t0:ab", "u"} << 1 << true << true << "a";
        QTest::newRow("undo and redo") << QStringList{"t0:a", "t1:b", "u", "u", "r"} << 1 << true << false << "a";
        QTest::newRow("undone to the start") << QStringList{"t0:a", "u", "u"} << 0 << true << true << "nukus";
        QTest::newRow("a new step drops the undone ones") << QStringList{"t0:a", "t1:b", "u", "t0:ac"} << 1 << false
                                                           << false << "ac";
        QTest::newRow("the saved step dropped: never clean again") << QStringList{"t0:a", "s", "u", "t1:b", "u"} << 0
                                                                   << true << false << "nukus";
    }
    void history()
    {
        QFETCH(QStringList, script);
        QFETCH(int, undoable);
        QFETCH(bool, redoable);
        QFETCH(bool, clean);
        QFETCH(QString, shown);
        EditHistory history;
        history.start(sample());
        for (const QString& step : script) {
            if (step == "u") {
                history.undo();
            } else if (step == "r") {
                history.redo();
            } else if (step == "s") {
                history.setClean();
            } else if (step == "g") {
                history.push(EditorActions::toggleGiven(history.current(), 0, 1, 0).state);
            } else {
                const int field = step.mid(1, 1).toInt();
                history.push(EditorActions::type(history.current(), fieldAt(static_cast<std::size_t>(field)), step.mid(3)),
                             field + 1);
            }
        }
        QCOMPARE(history.canRedo(), redoable);
        QCOMPARE(history.isClean(), clean);
        QCOMPARE(history.current().texts[0], shown);
        int steps = 0;
        for (; history.canUndo(); ++steps)
            history.undo();
        QCOMPARE(steps, undoable);
        QVERIFY(history.current() == sample());
    }
};

QTEST_GUILESS_MAIN(TestEditorState)
#include "tst_editorstate.moc"
