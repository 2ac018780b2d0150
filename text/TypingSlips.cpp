// The typing slips: Uzbek Cyrillic to Latin, letter by letter with the two letters that depend on their
// place; look-alike letters; Caps Lock.
#include "TypingSlips.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace krossword {

// The range also holds signs that are not letters, such as the thousands sign U+0482; callers that
// want letters ask isLetter() as well.
bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x052F;
}

namespace {

// Decides between "ye" and "e" and between "ts" and "s" for the letter that follows. The Latin
// vowels are there for words that mix both scripts.
bool isVowelOrSign(QChar c)
{
    static const QString vowels = QStringLiteral("аеёиоуўэюяъьaeiou");
    return vowels.contains(c.toLower());
}

// Small letters; a capital is looked up by its small letter.
const QHash<QChar, QString>& letters()
{
    // е and ц are missing because cyrillicToLatin settles them by their place before it looks
    // here. ь maps to an empty string and so disappears.
    static const QHash<QChar, QString> table = {
        {u'а', QStringLiteral("a")},  {u'б', QStringLiteral("b")},  {u'в', QStringLiteral("v")},
        {u'г', QStringLiteral("g")},  {u'д', QStringLiteral("d")},  {u'ё', QStringLiteral("yo")},
        {u'ж', QStringLiteral("j")},  {u'з', QStringLiteral("z")},  {u'и', QStringLiteral("i")},
        {u'й', QStringLiteral("y")},  {u'к', QStringLiteral("k")},  {u'л', QStringLiteral("l")},
        {u'м', QStringLiteral("m")},  {u'н', QStringLiteral("n")},  {u'о', QStringLiteral("o")},
        {u'п', QStringLiteral("p")},  {u'р', QStringLiteral("r")},  {u'с', QStringLiteral("s")},
        {u'т', QStringLiteral("t")},  {u'у', QStringLiteral("u")},  {u'ф', QStringLiteral("f")},
        {u'х', QStringLiteral("x")},  {u'ч', QStringLiteral("ch")}, {u'ш', QStringLiteral("sh")},
        {u'щ', QStringLiteral("sh")}, {u'ъ', QStringLiteral("'")},  {u'ы', QStringLiteral("i")},
        {u'ь', QString()},            {u'э', QStringLiteral("e")},  {u'ю', QStringLiteral("yu")},
        {u'я', QStringLiteral("ya")}, {u'ў', QStringLiteral("o'")}, {u'қ', QStringLiteral("q")},
        {u'ғ', QStringLiteral("g'")}, {u'ҳ', QStringLiteral("h")},
    };
    return table;
}

bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Where the word holding index starts and ends: letters and the apostrophes of o' and g'.
std::pair<qsizetype, qsizetype> wordAround(const QString& text, qsizetype index)
{
    // The apostrophe is taken in its ASCII form and as four typographic marks, so "oʻquv" is not
    // cut in two.
    const auto inWord = [](QChar c) { return c.isLetter() || c == u'\'' || c == u'ʻ' || c == u'ʼ' || c == u'’' || c == u'‘'; };
    // The range is half open and holds index itself without testing it; index must lie inside the
    // text. For "bu кitob" and index 3 it is 3 to 8.
    qsizetype start = index, end = index + 1;
    while (start > 0 && inWord(text[start - 1]))
        --start;
    while (end < text.size() && inWord(text[end]))
        ++end;
    return {start, end};
}

} // namespace

// Gives a null QChar when no Latin letter looks the same. Capitals have entries of their own
// because the shapes differ by case: В looks like B, while small в has no entry.
QChar latinLookAlike(QChar cyrillic)
{
    static const QHash<QChar, QChar> table = {
        {u'а', u'a'}, {u'е', u'e'}, {u'к', u'k'}, {u'о', u'o'}, {u'р', u'p'}, {u'с', u'c'}, {u'у', u'y'},
        {u'х', u'x'}, {u'і', u'i'}, {u'ј', u'j'}, {u'ѕ', u's'}, {u'А', u'A'}, {u'В', u'B'}, {u'Е', u'E'},
        {u'К', u'K'}, {u'М', u'M'}, {u'Н', u'H'}, {u'О', u'O'}, {u'Р', u'P'}, {u'С', u'C'}, {u'Т', u'T'},
        {u'У', u'Y'}, {u'Х', u'X'}, {u'І', u'I'}, {u'Ј', u'J'}, {u'Ѕ', u'S'}, {u'ԁ', u'd'}, {u'ԛ', u'q'},
        {u'ԝ', u'w'},
    };
    return table.value(cyrillic);
}

// Marks and digits are passed over, so "O'ZBEK" counts as capitals. A single capital letter does
// not: it may just begin a name.
bool allCapitals(const QString& word)
{
    qsizetype letters = 0;
    for (const QChar c : word) {
        if (!c.isLetter())
            continue;
        if (!c.isUpper())
            return false;
        ++letters;
    }
    return letters >= 2;
}

bool hasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isCyrillic(c) && c.isLetter(); });
}

// Works from the original text, looking one character back and one ahead. "поезд" becomes
// "poyezd", "милиция" "militsiya" and "цирк" "sirk".
QString cyrillicToLatin(const QString& text)
{
    QString latin;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isCyrillic(c)) {
            latin += c;
            continue;
        }
        const QChar small = c.toLower();
        const bool wordStart = i == 0 || !text[i - 1].isLetter();
        const bool afterVowel = !wordStart && isVowelOrSign(text[i - 1]);
        QString letter;
        if (small == u'е')
            letter = wordStart || afterVowel ? QStringLiteral("ye") : QStringLiteral("e");
        else if (small == u'ц')
            letter = afterVowel ? QStringLiteral("ts") : QStringLiteral("s");
        else
            letter = letters().value(small, QString(c));
        if (c.isUpper() && !letter.isEmpty()) {
            // A capital digraph: "Sh" in "Шаҳар", "SH" in "ШАҲАР".
            const bool capitalsWord = i + 1 < text.size() && text[i + 1].isUpper();
            letter = capitalsWord ? letter.toUpper() : letter.left(1).toUpper() + letter.mid(1);
        }
        latin += letter;
    }
    return latin;
}

// The Latin for the one Cyrillic letter at index. In a word that already has Latin letters it is
// taken for a look-alike: с in "сhoy" gives "c", not "s". Without a look-alike, as for ш in
// "шahar", it is transliterated.
QString latinForLetter(const QString& text, qsizetype index)
{
    const auto [start, end] = wordAround(text, index);
    const QString word = text.mid(start, end - start);
    if (std::any_of(word.begin(), word.end(), isLatinLetter)) {
        const QChar alike = latinLookAlike(text[index]);
        if (!alike.isNull())
            return QString(alike);
    }
    // What the letter adds is the difference between the word up to and with it and the word
    // before it: for е in "поезд", "poye" less "po" leaves "ye". Cutting by length works because
    // the next letter can change the case of a digraph but not its size.
    return cyrillicToLatin(word.left(index - start + 1)).mid(cyrillicToLatin(word.left(index - start)).size());
}

QString latinLetters(const QString& text)
{
    QString latin;
    // Each letter is judged in the untouched text. Judged in the partly converted one, "сабр"
    // would look mixed after its first letter, and р would become "p" instead of "r".
    for (qsizetype i = 0; i < text.size(); ++i)
        latin += isCyrillic(text[i]) && text[i].isLetter() ? latinForLetter(text, i) : QString(text[i]);
    return latin;
}

} // namespace krossword
