// The 27 crosswords that ship, each read as the game reads it: what the checker says about their words
// and clues, and the given letters of every row against the grade's rule.
#include "crossword/Board.h"
#include "crossword/Catalogue.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"
#include "editor/model/WordRules.h"
#include "checker/WordFindings.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <string_view>

using namespace krossword;

namespace {

// A row that gives one more letter than the grade's rule, because without it a second answer fits: the
// word's given marks, and the answer the extra letter rules out.
struct ExtraLetter {
    int subject;
    int grade;
    int stage;
    int row; // from 1, as the clue's number
    std::string_view word;
    std::string_view given;
    std::string_view ruledOut;
};

constexpr std::array<ExtraLetter, 10> ExtraLetters{{
    {1, 6, 2, 1, "kasr", "1000", "qism"},           // "Butunning ... teng ulushi"; row 7 calls 1/4 a qism
    {1, 7, 3, 1, "gradus", "100000", "daraja"},     // "Burchakni o'lchash birligi"
    {2, 5, 1, 6, "son", "100", "boy"},              // "O'g'il (farzand)"
    {2, 6, 2, 1, "hat", "100", "cap"},              // "Shlyapa"
    {2, 7, 2, 4, "station", "1000000", "railway"},  // "Vokzal, bekat"
    {2, 7, 2, 5, "hotel", "10000", "motel"},        // "Mehmonxona"
    {2, 7, 3, 6, "winner", "100000", "victor"},     // "G'olib"
    {3, 5, 2, 3, "vulqon", "100100", "vulkan"},     // the spelling of older books
    {3, 6, 2, 5, "Himolay", "1001000", "Himalay"},  // a common variant
    {3, 7, 1, 1, "Pomir", "11000", "Pamir"},        // the Russian and English spelling
}};

const ExtraLetter* extraLetter(int subject, int grade, int stage, int row)
{
    const auto found = std::find_if(ExtraLetters.begin(), ExtraLetters.end(), [&](const ExtraLetter& extra) {
        return extra.subject == subject && extra.grade == grade && extra.stage == stage && extra.row == row;
    });
    return found == ExtraLetters.end() ? nullptr : &*found;
}

// True where the other word shows the same letters in every given cell: a pupil could type it.
bool fits(std::string_view other, const std::string& word, std::string_view given)
{
    if (other.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (given[i] == '1' && other[i] != word[i])
            return false;
    return true;
}

} // namespace

class TestShippedSets : public QObject {
    Q_OBJECT

private slots:
    void stage_data();
    void stage();
};

void TestShippedSets::stage_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("stage");
    for (const Subject& subject : Subjects)
        for (const int grade : Grades)
            for (int stage = 1; stage <= 3; ++stage)
                QTest::addRow("%d/%d/krs%d", subject.id, grade, stage) << subject.id << grade << stage;
}

void TestShippedSets::stage()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, stage);
    const std::string folder = DATA_DIR "/" + setFolderFor(subject, grade);
    const std::string path = setFilePath(folder, setFileName(stageRole(stage)));
    const StageText text = parseSet(readSetFolder(folder).bytes).set.stages[static_cast<std::size_t>(stage - 1)];

    // No row half written, no clue without its number, no word in capitals, and no answer in a clue
    // outside the checker's allowed terms.
    std::vector<Finding> findings;
    checkStageWords({path, stage, text}, findings);
    QStringList said;
    for (const Finding& finding : findings)
        said << QString::fromStdString(formatFinding(finding));
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));

    for (int row = 0; row < RowCount; ++row) {
        const std::string word = rowWord(text.answerRows[std::size_t(row)]);
        const std::string rule = proposedGiven(word, grade);
        const ExtraLetter* extra = extraLetter(subject, grade, stage, row + 1);
        const std::string given = extra ? std::string(extra->given) : rule;
        const QByteArray where = QByteArray::number(row + 1) + "-qator " + QByteArray::fromStdString(word);
        QVERIFY2(text.maskRows[std::size_t(row)] == maskRow(given),
                 where + ": niqob " + QByteArray::fromStdString(text.maskRows[std::size_t(row)]) + ", kutilgani "
                     + QByteArray::fromStdString(maskRow(given)));
        if (!extra)
            continue;
        // The extra letter is what tells the two apart: by the rule alone the other answer would fit.
        QCOMPARE(extra->word, std::string_view(word));
        QVERIFY2(given != rule, where + ": the rule already gives these letters");
        QVERIFY2(fits(extra->ruledOut, word, rule), where + ": the other answer does not fit even by the rule");
        QVERIFY2(!fits(extra->ruledOut, word, given), where + ": the extra letter does not rule the other answer out");
    }
}

QTEST_GUILESS_MAIN(TestShippedSets)
#include "tst_shippedsets.moc"
