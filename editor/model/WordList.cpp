// A word list pasted from a word processor or a spreadsheet.
#include "WordList.h"

#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace krossword {

namespace {

// A list's own number: "1.", "2)", or a spreadsheet's number column ("1" then a tab).
QString withoutListNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+ *(?:[.)]\\s*|\\t\\s*)"));
    return QString(text).remove(number).trimmed();
}

// A spreadsheet's header row ("So'z / Savol", "Javob", "№ ⇥ So'z ⇥ Savol"): column names, not a word.
bool isHeader(const QString& line)
{
    static const QSet<QString> words = {QStringLiteral("so'z"), QStringLiteral("so'zlar"), QStringLiteral("javob"),
                                        QStringLiteral("javoblar"), QStringLiteral("savol"), QStringLiteral("savollar"),
                                        QStringLiteral("izoh")};
    static const QSet<QString> numbers = {QStringLiteral("№"), QStringLiteral("#"), QStringLiteral("n"),
                                          QStringLiteral("t/r"), QStringLiteral("raqam")};
    static const QRegularExpression apostrophes(QStringLiteral("[\u02BB\u02BC\u2018\u2019`]"));
    static const QRegularExpression cells(QStringLiteral("\\t|\\s+[/\u2013\u2014-]\\s+|/|:"));
    bool named = false;
    for (QString cell : line.toLower().replace(apostrophes, QStringLiteral("'")).split(cells)) {
        cell = cell.trimmed();
        if (cell.isEmpty() || numbers.contains(cell))
            continue;
        if (!words.contains(cell))
            return false;
        named = true;
    }
    return named;
}

} // namespace

std::vector<PastedRow> parseWordList(const QString& text)
{
    // The first separator ends the word: a dash inside the clue stays in it.
    static const QRegularExpression separator(QStringLiteral("\\t|\\s*[:\u2013\u2014\u2212-]\\s*"));
    std::vector<PastedRow> rows;
    bool first = true;
    for (const QString& rawLine : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = withoutListNumber(rawLine);
        if (line.isEmpty())
            continue;
        if (std::exchange(first, false) && isHeader(rawLine))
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
