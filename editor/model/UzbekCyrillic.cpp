// Uzbek Cyrillic to Latin, letter by letter with the two letters that depend on their place.
#include "UzbekCyrillic.h"

#include <QHash>

#include <algorithm>

namespace krossword {

namespace {

// Turns Uzbek Cyrillic text into Latin in one pass, and tells whether a text holds a Cyrillic
// letter. Characters outside U+0400 to U+04FF are copied; the rest are looked up in one table by
// their small letter, except е and ц, which depend on the character before them. The capital is
// put back last. Neighbours are read from the source text, not from the Latin built so far.
bool isCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

bool isVowelOrSign(QChar c)
{
    // The Latin vowels serve text that mixes both scripts. The signs count too, so the е of
    // "объект" becomes "ye": "ob'yekt".
    static const QString vowels = QStringLiteral("аеёиоуўэюяъьaeiou");
    return vowels.contains(c.toLower());
}

// Small letters; a capital is looked up by its small letter.
const QHash<QChar, QString>& letters()
{
    // The empty entry for ь is a hit that drops the letter; a letter with no entry falls back to
    // itself in cyrillicToLatin.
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

} // namespace

bool hasCyrillic(const QString& text)
{
    // isLetter leaves out the block's signs and combining marks, such as U+0482.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isCyrillic(c) && c.isLetter(); });
}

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
        // "поезд" gives "poyezd" because е follows a vowel; "цирк" gives "sirk", but "конституция"
        // gives "konstitutsiya".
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

} // namespace krossword
