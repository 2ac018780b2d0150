// A word list pasted from a word processor or a spreadsheet.
#include "WordList.h"

#include <QRegularExpression>

namespace krossword {

namespace {

QString withoutListNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\s*[.)]\\s*"));
    return QString(text).remove(number).trimmed();
}

} // namespace

std::vector<PastedRow> parseWordList(const QString& text)
{
    // The first separator ends the word: a dash inside the clue stays in it.
    static const QRegularExpression separator(QStringLiteral("\\t|\\s*[:\u2013\u2014\u2212-]\\s*"));
    std::vector<PastedRow> rows;
    for (const QString& rawLine : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = withoutListNumber(rawLine);
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch split = separator.match(line);
        if (!split.hasMatch()) {
            rows.push_back({line, {}});
            continue;
        }
        rows.push_back({line.left(split.capturedStart()).trimmed(), withoutListNumber(line.mid(split.capturedEnd()))});
    }
    return rows;
}

QString numberedClue(int row, const QString& clue)
{
    return clue.isEmpty() ? QString() : QStringLiteral("%1. %2").arg(row + 1).arg(clue);
}

} // namespace krossword
