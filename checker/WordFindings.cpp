// What a set's words and clues say, as a teacher reads them.
#include "WordFindings.h"

#include "crossword/Catalogue.h"
#include "text/CodePage.h"
#include "text/TypingSlips.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace krossword {

namespace {

// The shortest answer looked for inside other words or with an ending: shorter ones stand by chance in too many.
constexpr qsizetype ShortestInside = 3;

QString text(const std::string& bytes) { return CodePage::toUnicode(bytes); }

std::string quoted(const QString& word) { return "\"" + word.toStdString() + "\""; }

std::string number(long long value) { return std::to_string(value); }

// Letters and the apostrophe of o' and g' make up a word.
bool wordChar(QChar c) { return c.isLetter() || c == u'\''; }

void warn(FindingKind kind, const std::string& folder, SetPlace place, std::string message,
          std::vector<Finding>& findings)
{
    findings.push_back({kind, kindInfo(kind).severity, folder, place, std::move(message)});
}

// The clue's own number, "3." at its start, or nothing.
std::optional<int> clueNumber(const QString& clue)
{
    const QString trimmed = clue.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed.at(digits).isDigit())
        ++digits;
    if (digits == 0 || digits > 2 || digits >= trimmed.size() || trimmed.at(digits) != u'.')
        return std::nullopt;
    return trimmed.left(digits).toInt();
}

// What the clue says after its number.
QString clueBody(const QString& clue)
{
    const QString trimmed = clue.trimmed();
    if (!clueNumber(trimmed))
        return trimmed;
    return trimmed.mid(trimmed.indexOf(u'.') + 1).trimmed();
}

bool allowed(const QString& answer, const QString& word, qsizetype at, bool ownClue)
{
    for (const AllowedTerm& term : AllowedTerms) {
        if (answer != QString::fromUtf8(term.answer.data(), qsizetype(term.answer.size())))
            continue;
        const QString within = QString::fromUtf8(term.within.data(), qsizetype(term.within.size()));
        if (within.isEmpty() ? !ownClue && at == 0 : word.startsWith(within) && within.indexOf(answer) == at)
            return true;
    }
    return false;
}

// The word of the clue that holds the answer, where it does so outside the allowed terms. An answer counts
// at a word's start with any ending ("Yerning" holds "Yer"), a common word also inside a word ("birhadning"
// holds "had"), a name (a capital) only at a word's start ("baland" does not hold "And").
std::optional<QString> holdingWord(const QString& answer, bool name, const QString& clue, bool ownClue)
{
    const QString lowerClue = clue.toLower();
    for (qsizetype at = lowerClue.indexOf(answer); at >= 0; at = lowerClue.indexOf(answer, at + 1)) {
        qsizetype start = at;
        while (start > 0 && wordChar(lowerClue.at(start - 1)))
            --start;
        qsizetype end = at + answer.size();
        while (end < lowerClue.size() && wordChar(lowerClue.at(end)))
            ++end;
        const bool wordStart = start == at;
        // A two-cell answer ("oy") is looked for only as a word of its own: "oyna" does not hold it.
        if (answer.size() < ShortestInside ? !wordStart || end != at + answer.size() : !wordStart && name)
            continue;
        if (allowed(answer, lowerClue.mid(start, end - start), at - start, ownClue))
            continue;
        return clue.mid(start, end - start);
    }
    return std::nullopt;
}

// "3-belgi 'о' — kirill harfi: lotin 'o' harfini yozing" for one letter and the Latin to write for it.
std::string namedCyrillic(qsizetype position, QChar letter, const QString& latin)
{
    return number(position + 1) + "-belgi '" + QString(letter).toStdString() + "' — kirill harfi: lotin '"
        + latin.toStdString() + "' harfini yozing";
}

// The Cyrillic letter a Windows-1251 save made of a byte, where it is one that looks Latin: a byte that in
// Windows-1252 is an accented letter no Uzbek or English word has.
std::optional<QChar> savedAsCyrillic(unsigned char byte)
{
    if (byte < 0xC0)
        return std::nullopt;
    const QChar letter(char16_t(0x0410 + (byte - 0xC0)));
    if (latinLookAlike(letter).isNull())
        return std::nullopt;
    return letter;
}

} // namespace

std::string rowWord(const std::string& answerRow)
{
    if (answerRow.size() < 2)
        return {};
    const std::string cells = answerRow.substr(1);
    return cells.substr(0, cells.find('#'));
}

void checkStageWords(const StageFile& stage, std::vector<Finding>& findings)
{
    const auto atWord = [&](int row) { return SetPlace{PlacePart::Word, stage.stage, row}; };
    const auto atClue = [&](int row) { return SetPlace{PlacePart::Clue, stage.stage, row}; };
    std::array<QString, RowCount> words;
    std::array<QString, ClueCount> clues;
    for (int row = 0; row < RowCount; ++row) {
        words[std::size_t(row)] = text(rowWord(stage.text.answerRows[std::size_t(row)]));
        clues[std::size_t(row)] = text(stage.text.clues[std::size_t(row)]);
    }

    for (int row = 0; row < RowCount; ++row) {
        const QString& word = words[std::size_t(row)];
        const QString& clue = clues[std::size_t(row)];
        const bool hasClue = !clueBody(clue).isEmpty();
        if (!word.isEmpty() && !hasClue)
            warn(FindingKind::WordWithoutClue, stage.folder, atClue(row), "so'z " + quoted(word) + " bor, savoli yo'q: o'quvchi nimani yozishini "
                                            "bilmaydi; savolni yozing", findings);
        if (word.isEmpty() && hasClue)
            warn(FindingKind::ClueWithoutWord, stage.folder, atWord(row), "savol bor, so'zi yo'q: qatorga so'z yozing yoki savolni o'chiring",
                 findings);
        if (!clue.trimmed().isEmpty()) {
            const std::optional<int> said = clueNumber(clue);
            if (!said)
                warn(FindingKind::ClueWithoutNumber, stage.folder, atClue(row), "savol \"" + number(row + 1) + ".\" raqami bilan boshlanmaydi: "
                                                "o'quvchi savol qaysi qatorniki ekanini bilmaydi; boshiga \""
                                                + number(row + 1) + ". \" yozing", findings);
            else if (*said != row + 1)
                warn(FindingKind::ClueWithOtherNumber, stage.folder, atClue(row), "savol \"" + number(*said) + ".\" bilan boshlanadi, bu esa "
                                                + number(row + 1) + "-qator: \"" + number(row + 1) + ".\" yozing",
                     findings);
        }
        if (allCapitals(word))
            warn(FindingKind::CapsLockWord, stage.folder, atWord(row), "so'z butunlay bosh harflarda: " + quoted(word)
                                              + " (Caps Lock yoqilib qolgan bo'lsa kerak); bosh harfli katak doim "
                                                "beriladi, o'quvchiga yozadigan katak qolmaydi. "
                                              + quoted(word.toLower()) + " deb yozing, nomda faqat birinchi harf "
                                                "bosh harf bo'ladi", findings);
    }

    // An answer printed in a clue gives its row away: all seven clues are on the screen at once.
    for (int row = 0; row < RowCount; ++row) {
        const QString& word = words[std::size_t(row)];
        if (word.size() < 2 || allCapitals(word))
            continue;
        const bool name = word.at(0).isUpper();
        const QString answer = word.toLower();
        for (int other = 0; other < ClueCount; ++other) {
            const bool own = other == row;
            const std::optional<QString> holder = holdingWord(answer, name, clueBody(clues[std::size_t(other)]), own);
            if (!holder)
                continue;
            const std::string where = *holder == word || holder->toLower() == answer
                ? std::string()
                : " (" + quoted(*holder) + " so'zida)";
            if (own)
                warn(FindingKind::AnswerInOwnClue, stage.folder, atClue(other), "shu qatorning javobi " + quoted(word) + " o'z savolida turibdi"
                                                  + where + ": savol javobni aytib qo'yadi; savolni boshqacha "
                                                  "yozing", findings);
            else
                warn(FindingKind::AnswerInOtherClue, stage.folder, atClue(other), number(row + 1) + "-qatorning javobi " + quoted(word)
                                                  + " bu savolda turibdi" + where
                                                  + ": jadvaldagi yetti savol birga ko'rinadi, o'quvchi javobni "
                                                  "shu yerdan o'qib oladi; savolni boshqacha yozing", findings);
        }
    }
}

void checkRepeatedWords(const std::vector<StageFile>& stages, std::vector<Finding>& findings)
{
    struct Seen {
        QString word;
        int stage;
        int row;
    };
    std::vector<Seen> seen;
    for (const StageFile& stage : stages)
        for (int row = 0; row < RowCount; ++row) {
            const QString word = text(rowWord(stage.text.answerRows[std::size_t(row)]));
            if (word.isEmpty())
                continue;
            const auto first = std::find_if(seen.begin(), seen.end(),
                                            [&](const Seen& s) { return s.word.toLower() == word.toLower(); });
            if (first != seen.end())
                warn(FindingKind::RepeatedWord, stage.folder, {PlacePart::Word, stage.stage, row},
                     "so'z " + quoted(word) + " " + number(first->stage) + "-krossvord, "
                                                  + number(first->row + 1) + "-qatorda ham bor: bitta to'plamda "
                                                  "bir so'z ikki marta so'ralmasin; boshqa so'z tanlang", findings);
            else
                seen.push_back({word, stage.stage, row});
        }
}

void checkLookAlikes(const LineBuffer& lines, std::size_t wanted, bool utf8, const std::string& folder, int stage,
                     std::vector<Finding>& findings)
{
    for (std::size_t i = 0; i < std::min(lines.lineCount(), wanted); ++i) {
        const std::string& bytes = lines.line(i);
        std::string named;
        const auto add = [&](const std::string& one) { named += (named.empty() ? "" : "; ") + one; };
        if (utf8) {
            const QString line = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
            for (qsizetype k = 0; k < line.size(); ++k)
                if (isCyrillic(line.at(k)))
                    add(namedCyrillic(k, line.at(k), latinForLetter(line, k)));
            if (!named.empty())
                warn(FindingKind::CyrillicLetter, folder, placeOfLine(stage, int(i) + 1), named, findings);
            continue;
        }
        for (std::size_t k = 0; k < bytes.size(); ++k)
            if (const std::optional<QChar> letter = savedAsCyrillic(static_cast<unsigned char>(bytes[k])))
                add(namedCyrillic(qsizetype(k), *letter, latinLookAlike(*letter)) + " (o'yinda '"
                    + text(bytes.substr(k, 1)).toStdString() + "' bo'lib ko'rinadi)");
        if (!named.empty())
            warn(FindingKind::CyrillicCodePage, folder, placeOfLine(stage, int(i) + 1), "fayl kirill (Windows-1251) kodlashida saqlangan bo'lsa kerak: "
                                       + named, findings);
    }
}

} // namespace krossword
