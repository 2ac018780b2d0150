// The Uzbek Latin alphabet's order, letter by letter with its digraphs as single letters.
#include "UzbekAlphabet.h"

#include "editor/model/WordRules.h"

#include <QList>

#include <algorithm>

namespace krossword {

namespace {

// Each letter's place: the 24 single letters in order, then c and w, then oʻ gʻ sh ch ng and the sign;
// anything else after them, by its code.
QList<int> places(const QString& word)
{
    static const QString singles = QStringLiteral("abdefghijklmnopqrstuvxyzcw");
    const int digraphs = int(singles.size());
    const QString text = word.toLower();
    QList<int> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if ((c == u'o' || c == u'g') && apostropheMark(next)) {
            result << digraphs + (c == u'o' ? 0 : 1);
            ++i;
        } else if ((c == u's' || c == u'c') && next == u'h') {
            result << digraphs + (c == u's' ? 2 : 3);
            ++i;
        } else if (c == u'n' && next == u'g') {
            result << digraphs + 4;
            ++i;
        } else if (apostropheMark(c)) {
            result << digraphs + 5;
        } else if (const qsizetype at = singles.indexOf(c); at >= 0) {
            result << int(at);
        } else {
            result << digraphs + 6 + c.unicode();
        }
    }
    return result;
}

} // namespace

bool uzbekAlphabetLess(const QString& a, const QString& b)
{
    const QList<int> left = places(a), right = places(b);
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

} // namespace krossword
