// How the editor turns a typed word into a board row.
#include "WordRules.h"

#include "crossword/Catalogue.h"
#include "text/TypingSlips.h"
#include "text/CodePage.h"

namespace krossword {

// Turns typed text into Windows-1252 cells and cells into the two ten-character rows of a stage
// file. wordFromTyped adds the rules of a word to lineFromTyped, which converts the characters.
// Given marks run beside the word, one a cell, and fittedGiven brings them into line with it
// before maskRow writes them.
bool apostropheMark(QChar typed)
{
    const char16_t code = typed.unicode();
    return code == u'\'' || code == u'`' || code == 0x02BB || code == 0x02BC || code == 0x2018 || code == 0x2019;
}

namespace {

// Why a character cannot be kept, in the teacher's words: a Cyrillic letter (a keyboard left on the
// Cyrillic layout) names its Latin letter; anything else the game cannot show.
QString missingFromCodePage(const QString& typed, qsizetype index, const QString& character)
{
    if (hasCyrillic(character))
        return QStringLiteral("'%1' — kirill harfi: lotin '%2' harfini yozing").arg(character, latinForLetter(typed, index));
    return QStringLiteral("\"%1\" belgisini o'yin ko'rsata olmaydi: boshqa belgi yozing").arg(character);
}

} // namespace

Typed lineFromTyped(const QString& typed)
{
    Typed result;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar character = typed.at(i);
        // A character outside the basic plane takes two QChars; both go into the message so that
        // it is shown whole.
        if (character.isHighSurrogate() && i + 1 < typed.size()) {
            result.problem = missingFromCodePage(typed, i, typed.mid(i, 2));
            return result;
        }
        const std::optional<unsigned char> byte = CodePage::fromTyped(character);
        // Control characters have a byte but are refused: a line break kept here would split one
        // line of the file in two.
        if (!byte || *byte < 0x20 || *byte == 0x7F) {
            result.problem = missingFromCodePage(typed, i, QString(character));
            return result;
        }
        result.bytes += static_cast<char>(*byte);
    }
    return result;
}

Typed wordFromTyped(const QString& typed)
{
    QString cells;
    for (const QChar character : typed.trimmed()) {
        // isSpace also catches the no-break space, which Windows-1252 could hold.
        if (character.isSpace())
            return {{}, QStringLiteral("So'zda bo'sh joy bo'lmaydi: har katakka bitta harf")};
        // readSet ends a word at the first '#', so "a#b" would come back as "a".
        if (character == u'#')
            return {{}, QStringLiteral("'#' kulrang katak belgisi, so'zda bo'lmaydi")};
        cells += apostropheMark(character) ? QChar(u'\'') : character;
    }
    Typed result = lineFromTyped(cells);
    // Counted after conversion, a byte a cell: "o'quvchi" is 8 cells.
    if (result.problem.isEmpty() && result.bytes.size() > static_cast<std::size_t>(MaxWordCells))
        result.problem = QStringLiteral("So'z %1 katak: bir qatorga ko'pi bilan %2 katak sig'adi")
                             .arg(result.bytes.size())
                             .arg(MaxWordCells);
    return result;
}

bool alwaysGiven(char cell)
{
    if (cell == '\'')
        return true;
    return CodePage::toUnicode(std::string_view(&cell, 1)).at(0).isUpper();
}

std::string proposedGiven(const std::string& word, int grade)
{
    const std::size_t cells = word.size();
    std::string given(cells, '0');
    const auto give = [&](std::size_t index) {
        if (index < cells)
            given[index] = '1';
    };
    const GradeRule rule = gradeRule(grade);
    if (rule.firstFrom > 0 && cells >= rule.firstFrom)
        give(0);
    // Six cells give index 3, the fourth letter; seven give the same index, the exact middle.
    if (rule.middleFrom > 0 && cells >= rule.middleFrom)
        give(cells / 2);
    return fittedGiven(word, given);
}

std::string withProposed(const std::string& word, const std::string& given, int grade)
{
    std::string added = proposedGiven(word, grade);
    for (std::size_t i = 0; i < added.size() && i < given.size(); ++i)
        if (given[i] == '1')
            added[i] = '1';
    return added;
}

std::string fittedGiven(const std::string& word, const std::string& given)
{
    // Missing marks become open and surplus ones are dropped: "o'quv" with "1" gives "11000".
    std::string fitted(word.size(), '0');
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((i < given.size() && given[i] == '1') || alwaysGiven(word[i]))
            fitted[i] = '1';
    return fitted;
}

std::string answerRow(int row, const std::string& word)
{
    std::string text = std::to_string(row + 1) + word;
    // resize pads a short word and also cuts one longer than nine cells.
    text.resize(static_cast<std::size_t>(ColCount), '#');
    return text;
}

std::string maskRow(const std::string& given)
{
    // The marks must already be fitted to the word: a shorter string would turn the word's last
    // cells into given ones.
    std::string text = "1" + given;
    text.resize(static_cast<std::size_t>(ColCount), '1');
    return text;
}

} // namespace krossword
