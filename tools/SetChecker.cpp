// The set checker: reads puzzle set folders with the game's own reader and reports what breaks them.
#include "SetChecker.h"
#include "WordFindings.h"

#include "crossword/Board.h"
#include "crossword/Layout.h"
#include "toolkit/CodePage.h"
#include "toolkit/Fonts.h"

#include <QFontMetrics>

#include <array>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace krossword {

namespace {

// Reads puzzle set folders and reports, in Uzbek, what would make the game fail, show garbage or
// leave a crossword that cannot be solved. runCheck turns arguments into folders, prints what
// SetChecker::checkSet returns for each and derives the exit code. checkSet stops at a folder the
// game would not read; otherwise each file is loaded, its lines counted and its encoding checked,
// and its content is examined only when the encoding holds. The helpers share a Report, which ties
// one file's path to the list of findings they append to. Widths are measured in the layout's
// caption font.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string number(std::size_t value) { return std::to_string(value); }

// A byte of the file as a teacher recognises it: the character in quotes, or its code where it shows nothing.
std::string shown(unsigned char byte)
{
    const QString text = CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    // A tab, byte 9, becomes "(kod 9)", while a space counts as printable and is shown in quotes.
    if (!text.at(0).isPrint())
        return "(kod " + number(byte) + ")";
    // toStdString gives UTF-8, so messages are UTF-8 although the files they quote hold one byte
    // per character.
    return "'" + text.toStdString() + "'";
}

// "3-belgi 'x', 7-belgi 'y'": character positions count from 1, as in an editor.
std::string listPositions(const std::string& row, const std::vector<int>& columns)
{
    std::string list;
    for (const int col : columns) {
        if (!list.empty())
            list += ", ";
        // The index is not checked, so each column has to lie inside the row; checkRow collects
        // only columns for which rowChar gave a character.
        list += number(static_cast<std::size_t>(col) + 1) + "-belgi "
            + shown(static_cast<unsigned char>(row[static_cast<std::size_t>(col)]));
    }
    return list;
}

// Position (from 0) of the first byte that starts a well-formed UTF-8 sequence of two to four bytes.
std::optional<std::size_t> firstUtf8Sequence(std::string_view line)
{
    const auto continuation = [&](std::size_t at) {
        // The bounds test comes first, so a sequence cut off by the end of the line counts as
        // incomplete and nothing is read past it.
        return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        // Stays 0 for ASCII and for bytes that cannot lead a sequence: 0x80 to 0xC1 and 0xF5
        // upwards.
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        // A lead byte alone proves nothing, since a single-byte accented letter can have the same
        // value. 0xE9 followed by a plain letter fails here, while C3 A9 passes and its position
        // is returned.
        bool whole = length > 0;
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = continuation(i + k);
        if (whole)
            return i;
    }
    return std::nullopt;
}

// True where a pupil can type the byte and the game stores it as typed, so an open cell can be right.
bool typeable(unsigned char answer)
{
    const QString character = CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&answer), 1));
    // Two conditions: the character has to come back from CodePage::fromTyped as the same byte,
    // and typedCellText has to give exactly that byte as the cell's text.
    return CodePage::fromTyped(character.at(0)) == answer && typedCellText(answer) == std::string(1, char(answer));
}

// True where an ordinary keyboard gives the character: printable ASCII, or a letter of the code page (the
// national layouts have those). No layout gives the code page's typographic quotes, dashes and symbols.
bool onKeyboard(unsigned char answer)
{
    if (answer >= 0x20 && answer < 0x7F)
        return true;
    // Only bytes outside printable ASCII get here: an accented letter passes, the curly quotes
    // 0x91 and 0x92 do not.
    return CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&answer), 1)).at(0).isLetter();
}

bool upperCase(unsigned char answer)
{
    return CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&answer), 1)).at(0).isUpper();
}

// Holds references only, so the path and the list must outlive it; checkStage and checkSaying each
// make one on the stack from their own parameters.
struct Report {
    const std::string& path;
    std::vector<Finding>& findings;

    void error(int line, std::string message) { findings.push_back({Severity::Error, path, line, std::move(message)}); }
    void warning(int line, std::string message)
    {
        findings.push_back({Severity::Warning, path, line, std::move(message)});
    }
};

// Loads a whole file, every line of it. A file the game cannot open is said in Uzbek: the system's own
// text, in English, tells a teacher less than what to do.
std::optional<LineBuffer> readAll(Report& report)
{
    try {
        // Only a failure to open is turned into a finding; any other exception leaves this
        // function.
        return loadLines(report.path);
    } catch (const FileOpenError&) {
        const std::string name = std::filesystem::path(report.path).filename().string();
        std::error_code error;
        // The overload with an error code does not throw, so a failed look at the file still ends
        // in a finding.
        const std::filesystem::file_status status = std::filesystem::status(report.path, error);
        std::string message;
        // Existence is tested before kind, so what reaches the last branch is there and is no
        // directory, yet could not be opened.
        if (!std::filesystem::exists(status))
            message = name + " fayli yo'q: o'yin bu sinf tanlanganda xato beradi; faylni shu papkaga qo'ying";
        else if (std::filesystem::is_directory(status))
            message = name + " fayl emas, papka: o'yin bu sinf tanlanganda xato beradi";
        else
            message = name + " faylini o'qib bo'lmadi (o'qishga ruxsat yo'q bo'lsa kerak): o'yin bu sinf "
                             "tanlanganda xato beradi";
        report.error(0, std::move(message));
        return std::nullopt;
    }
}

// The findings that do not depend on what the lines mean: missing and extra lines.
void checkLines(const LineBuffer& lines, std::size_t wanted, const std::string& wantedWhat, bool missingIsError,
                Report& report)
{
    const std::size_t count = lines.lineCount();
    if (count < wanted) {
        // With 21 wanted, 20 lines give "21-qator yo'q" and 19 give "20-21-qatorlar yo'q". The
        // finding is placed on the first missing line.
        const std::string missing = count + 1 == wanted
            ? number(wanted) + "-qator yo'q"
            : number(count + 1) + "-" + number(wanted) + "-qatorlar yo'q";
        std::string message = "faylda " + number(wanted) + " ta emas, " + number(count) + " ta qator bor: " + missing
            + " (" + wantedWhat + ")";
        // Stage files pass true, since missing rows or clues break the crossword; the saying
        // passes false, since its missing lines are merely shown empty.
        if (missingIsError)
            report.error(static_cast<int>(count) + 1, std::move(message));
        else
            report.warning(static_cast<int>(count) + 1, message + "; o'yin ularni bo'sh ko'rsatadi");
    }

    std::size_t lastFilled = 0;
    for (std::size_t i = wanted; i < count; ++i)
        if (!lines.line(i).empty())
            lastFilled = i + 1;
    if (lastFilled > wanted)
        report.warning(static_cast<int>(wanted) + 1,
                       number(wanted) + "-qatordan keyin yana " + number(lastFilled - wanted)
                           + " ta qator bor: o'yin ularni o'qimaydi");
}

// A file saved with a byte-order mark or as UTF-8: once for each, since every odd byte the game would show
// follows from it. Returns whether the text is single-byte as the game reads it, so its content is worth
// checking byte by byte.
bool checkEncoding(const LineBuffer& lines, std::size_t wanted, Report& report)
{
    bool plain = true;
    if (lines.line(0).starts_with(ByteOrderMark)) {
        report.error(1, "fayl BOM (EF BB BF baytlari) bilan boshlanadi: o'yin ularni 1-qator boshidagi 3 ta "
                        "belgi deb o'qiydi, qatorning qolgani 3 belgi o'ngga suriladi va kataklarda g'alati "
                        "belgilar chiqadi; faylni BOMsiz, Windows-1252 (ANSI) kodlashda saqlang");
        plain = false;
    }
    // Lines past the wanted ones are left out, because the game does not read them and they cannot
    // spoil what it shows.
    for (std::size_t i = 0; i < std::min(lines.lineCount(), wanted); ++i) {
        std::string_view line = lines.line(i);
        // The mark is itself a well-formed three-byte sequence, so without skipping it every file
        // that has one would be reported as UTF-8 too.
        const std::size_t skipped = i == 0 && line.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
        // The position found is relative to the text after the mark, so the message adds the mark
        // back: index 4 behind it is character 3 + 4 + 1 = 8 of the line.
        if (const auto at = firstUtf8Sequence(line.substr(skipped))) {
            report.error(static_cast<int>(i) + 1,
                         "fayl UTF-8 kodlashda saqlangan; uni Windows-1252 (ANSI) kodlashda saqlang: o'yin bir "
                         "baytni bir belgi deb o'qiydi va har bir o', g' kabi harfni ikki-uch g'alati belgi qilib "
                         "ko'rsatadi (birinchisi shu qatorning " + number(skipped + *at + 1) + "-belgisida)");
            // The first sequence settles it for the whole file, so the search ends here.
            // Look-alike letters are still sought, with the flag telling checkLookAlikes that the
            // text is UTF-8.
            checkLookAlikes(lines, wanted, true, report.path, report.findings);
            return false;
        }
    }
    // A file with a mark but no UTF-8 sequence skips this check and still returns false, so its
    // rows are not examined.
    if (plain)
        checkLookAlikes(lines, wanted, false, report.path, report.findings);
    return plain;
}

// Characters after the tenth never reach the grid.
void checkRowLength(const std::string& row, const std::string& what, int line, Report& report)
{
    // Counted in bytes, which are characters here: a row of 12 is reported as having 2 that are
    // not read.
    if (row.size() > static_cast<std::size_t>(ColCount))
        report.warning(line, what + " 10 belgidan uzun: keyingi " + number(row.size() - ColCount)
                                 + " ta belgini o'yin o'qimaydi");
}

// One row of the grid: its answer line and its mask line, as far as the file has them. Returns whether the
// mask opens any cell.
bool checkRow(int row, const StageText& stage, std::size_t lineCount, Report& report)
{
    const std::string& answers = stage.answerRows[static_cast<std::size_t>(row)];
    const std::string& mask = stage.maskRows[static_cast<std::size_t>(row)];
    // Line numbers start at 1, so a line is there when its number is at most the count. Lines that
    // are missing altogether were reported by checkLines and must not turn up again as short rows.
    const auto present = [&](int line) { return static_cast<std::size_t>(line) <= lineCount; };

    if (present(answerLine(row))) {
        if (answers.size() < static_cast<std::size_t>(ColCount))
            report.error(answerLine(row), "javob qatori 10 belgidan qisqa (" + number(answers.size())
                                              + " ta belgi): qolgan kataklarning javobi yo'q, krossvordni "
                                                "yechib bo'lmaydi");
        checkRowLength(answers, "javob qatori", answerLine(row), report);
    }
    // Without a mask line no cell of the row is known to be open, and there is nothing to compare
    // the answers with.
    if (!present(maskLine(row)))
        return false;
    if (mask.size() < static_cast<std::size_t>(ColCount))
        report.error(maskLine(row), "niqob qatori 10 belgidan qisqa (" + number(mask.size())
                                        + " ta belgi): qolgan kataklar bo'sh qoladi, krossvordni yechib "
                                          "bo'lmaydi");
    checkRowLength(mask, "niqob qatori", maskLine(row), report);

    bool anyOpen = false;
    // Columns are gathered by kind first, so a row yields one finding per kind with all its
    // positions instead of one finding per cell.
    std::vector<int> badMask, untypeable, offKeyboard, blocked, capitals;
    for (int col = 0; col < ColCount; ++col) {
        // Empty once the mask has ended, which ends the loop; the short mask has its own finding
        // above.
        const std::optional<char> kind = rowChar(mask, col);
        if (!kind)
            break;
        if (*kind != '0' && *kind != '1')
            badMask.push_back(col);
        // Only open cells matter from here on: a given cell is filled in by the game, so its
        // answer need not be typed.
        if (*kind != '0')
            continue;
        // Set before the answer is looked at, so an open cell whose answer is missing still counts
        // as open.
        anyOpen = true;
        const std::optional<char> answer = rowChar(answers, col);
        // The answer row is short or absent, which has been reported already.
        if (!answer)
            continue;
        const auto byte = static_cast<unsigned char>(*answer);
        // The cursor never reaches column 0: an open cell there stays the space loading gave it.
        if (col == 0) {
            // A space is already the right answer for such a cell, so only another character makes
            // the crossword unsolvable.
            if (*answer != ' ')
                report.error(maskLine(row), "1-belgi '0': birinchi ustunga kursor bormaydi, bu katak "
                                            "bo'sh qoladi, javobi esa " + shown(byte)
                                                + "; krossvordni yechib bo'lmaydi (niqobda '1' bo'lsin)");
        } else if (!typeable(byte)) {
            // The branches form one chain, so a cell lands in one list at most: a capital that
            // cannot be typed is reported as untypeable and not as a capital as well.
            untypeable.push_back(col);
        } else if (!onKeyboard(byte)) {
            offKeyboard.push_back(col);
        } else if (*answer == '#') {
            // '#' is printable ASCII and passes both tests before this one, so it needs a branch
            // of its own.
            blocked.push_back(col);
        } else if (upperCase(byte)) {
            // The mildest case, a warning and not an error: the cell can be solved, but takes the
            // Shift key.
            capitals.push_back(col);
        }
    }
    // Faults of the mask are placed on the mask line and faults of the answer on the answer line,
    // so the finding leads to the line that needs editing.
    if (!badMask.empty())
        report.error(maskLine(row), "niqob belgisi faqat '0' (ochiq katak) yoki '1' (berilgan katak) "
                                    "bo'ladi: " + listPositions(mask, badMask)
                                        + "; bunday katak bo'sh qoladi, krossvordni yechib bo'lmaydi");
    if (!untypeable.empty())
        report.error(answerLine(row), "ochiq katak javobini o'quvchi yoza olmaydi: "
                                          + listPositions(answers, untypeable) + "; krossvordni yechib bo'lmaydi");
    if (!offKeyboard.empty())
        report.error(answerLine(row), "ochiq katak javobi klaviaturada yo'q belgi: "
                                          + listPositions(answers, offKeyboard)
                                          + "; o'quvchi uni yoza olmaydi (o' va g' da oddiy apostrof ' bo'lsin)");
    // Lists the mask and not the answers, so the characters quoted are the '0's on the very line
    // the finding names.
    if (!blocked.empty())
        report.error(maskLine(row), "ochiq katak ('0') javobi '#': " + listPositions(mask, blocked)
                                        + "; o'quvchi '#' yozishi kerak bo'ladi. Qator noto'g'ri sanalganga o'xshaydi: "
                                          "yopiq katak niqobda '1' bo'lsin, so'z harflari '0' larga to'g'ri "
                                          "kelsin");
    if (!capitals.empty())
        report.warning(answerLine(row), "ochiq katak javobi bosh harf: " + listPositions(answers, capitals)
                                            + "; o'quvchi Shift bosib yozishi kerak bo'ladi");
    return anyOpen;
}

// Every row of the grid. Returns whether any cell is open.
bool checkRows(const StageText& stage, std::size_t lineCount, Report& report)
{
    bool anyOpen = false;
    // checkRow must stay on the left of ||: the other way round, the first row with an open cell
    // would end the evaluation and later rows would go unchecked.
    for (int row = 0; row < RowCount; ++row)
        anyOpen = checkRow(row, stage, lineCount, report) || anyOpen;
    return anyOpen;
}

int captionWidth(const QFont& labelFont, const std::string& bytes)
{
    // Decoded before measuring, since the width belongs to the characters drawn and not to the
    // bytes of the file.
    return QFontMetrics(labelFont).horizontalAdvance(CodePage::toUnicode(bytes));
}

// ": oxiridan N ta belgini qisqartiring": the fewest characters to take off the end of a caption that
// starts at x = left so that it ends at x = limit at the latest.
std::string cutAdvice(const QFont& labelFont, const std::string& bytes, int left, int limit)
{
    const QString caption = CodePage::toUnicode(bytes);
    const QFontMetrics metrics(labelFont);
    // A longer start is never narrower, so the longest start that fits is found by halving.
    qsizetype fits = 0;
    // The whole caption is known not to fit, because callers come here only after measuring it
    // past the limit. Throughout the loop, fits characters are taken to fit and tooWide are too
    // many.
    qsizetype tooWide = caption.size();
    // For 10 characters of 10 pixels from left 0 to limit 72, the middles are 5 (50, fits), 7 (70,
    // fits) and 8 (80, too wide). That leaves fits at 7, and the advice is to cut 3.
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        (left + metrics.horizontalAdvance(caption.left(middle)) <= limit ? fits : tooWide) = middle;
    }
    return ": oxiridan " + number(static_cast<std::size_t>(caption.size() - fits)) + " ta belgini qisqartiring";
}

// A clue is seen whole up to the question-mark picture where its label passes under that picture, and up to
// the client area's right edge elsewhere; past that edge the label widens the window.
void checkClues(const StageText& stage, const QFont& labelFont, Report& report)
{
    const QRect& questionPicture = layout::Image4;
    const int labelHeight = QFontMetrics(labelFont).height();
    for (int clue = 0; clue < ClueCount; ++clue) {
        const auto i = static_cast<std::size_t>(clue);
        const QPoint place = layout::ClueLabels[i];
        const int right = place.x() + captionWidth(labelFont, stage.clues[i]);
        // Tests for vertical overlap: the label starts above the picture's bottom edge and ends
        // below its top edge. A label that merely touches either edge is not under it.
        const bool underPicture = place.y() < questionPicture.y() + questionPicture.height()
            && place.y() + labelHeight > questionPicture.y();
        const int limit = underPicture ? questionPicture.x() : layout::ClientWidth;
        // Ending exactly on the limit still counts as seen whole, and cutAdvice uses the same
        // comparison.
        if (right <= limit)
            continue;
        const std::string cut = cutAdvice(labelFont, stage.clues[i], place.x(), limit);
        if (underPicture)
            report.warning(clueLine(clue), "savol uzun: oxiri o'ngdagi so'roq belgisi rasmi ostida qolib, "
                                           "ko'rinmaydi" + cut);
        else
            report.warning(clueLine(clue), "savol uzun: oyna chetidan chiqib, oynani kengaytiradi" + cut);
    }
}

// Serves as a path part in folderProblem and as a directory relative to the working directory in
// runCheck.
constexpr const char* SetsRoot = "savollar";

// The game reads only savollar/<1..3>/<5..7>: anything else given as a set folder is one finding on the
// folder itself, not four on its files.
std::optional<std::string> folderProblem(const std::string& setFolder)
{
    std::vector<std::string> parts;
    // Normalising removes "." and resolves "..", and a trailing slash leaves an empty part that is
    // dropped, so "savollar/3/5/" and "savollar/./3/5" both pass.
    for (const std::filesystem::path& part : std::filesystem::path(setFolder).lexically_normal())
        if (!part.empty())
            parts.push_back(part.string());
    const auto digit = [](const std::string& part, char low, char high) {
        return part.size() == 1 && part[0] >= low && part[0] <= high;
    };
    const std::size_t n = parts.size();
    // The length test must come first, as n is unsigned and n - 3 would wrap for a shorter path.
    // Only the last three parts are compared, so an absolute path ending in savollar/3/5 is
    // accepted.
    if (n < 3 || parts[n - 3] != SetsRoot || !digit(parts[n - 2], '1', '3') || !digit(parts[n - 1], '5', '7'))
        return "to'plam papkasi emas: o'yin faqat savollar/<1..3>/<5..7> papkalarini o'qiydi (fan 1-3, sinf 5-7; "
               "masalan, savollar/3/5)";
    std::error_code error;
    // Looked at only after the shape of the path has passed, so a misnamed folder is told about
    // its name whether or not it exists.
    const std::filesystem::file_status status = std::filesystem::status(setFolder, error);
    if (!std::filesystem::exists(status))
        return "bunday papka yo'q: o'yin bu sinf tanlanganda \"Cannot open file\" xatosini ko'rsatadi";
    if (!std::filesystem::is_directory(status))
        return "papka emas, fayl: to'plam papkasini bering (masalan, savollar/3/5), uning ichida krs1.txt, "
               "krs2.txt, krs3.txt va hikmat.txt bo'ladi";
    return std::nullopt;
}

} // namespace

std::string findingPlace(const Finding& finding)
{
    const std::filesystem::path path(finding.path);
    const std::string name = path.filename().string();
    const std::string line = std::to_string(finding.line);
    std::string place;
    if (name == SayingFileName) {
        place = finding.line > 0 ? "hikmat, " + line + "-qator" : "hikmat";
    } else {
        // Stays 0 when the name is none of the three stage files, as for a finding on a folder;
        // the path is then returned as it is.
        int stage = 0;
        for (int s = 1; s <= 3; ++s)
            if (name == stageFileName(s))
                stage = s;
        if (stage == 0)
            return finding.path;
        place = std::to_string(stage) + "-krossvord";
        const int row = (finding.line - 1) % RowCount + 1;
        if (finding.line > 2 * RowCount + ClueCount)
            place += ", faylning " + line + "-satri";
        else if (finding.line > 2 * RowCount)
            place += ", " + std::to_string(finding.line - 2 * RowCount) + "-qator savoli";
        else if (finding.line > RowCount)
            place += ", " + std::to_string(row) + "-qator niqobi";
        else if (finding.line > 0)
            place += ", " + std::to_string(row) + "-qator so'zi";
    }
    const std::string folder = path.parent_path().string();
    // A bare file name has no folder to put in front.
    return folder.empty() ? place : folder + ", " + place;
}

std::string formatFinding(const Finding& finding)
{
    // The severity word sits between place and message, the form the help text promises.
    return findingPlace(finding) + (finding.severity == Severity::Error ? ": xato: " : ": ogohlantirish: ")
        + finding.message;
}

SetChecker::SetChecker()
{
    // Clue and saying widths are judged with this font, so it has to be the one the captions are
    // drawn in. Measuring with it needs a running QGuiApplication.
    m_labelFont = Fonts::font(layout::CaptionFont);
}

std::vector<Finding> SetChecker::checkSet(const std::string& setFolder) const
{
    std::vector<Finding> findings;
    if (std::optional<std::string> problem = folderProblem(setFolder)) {
        findings.push_back({Severity::Error, setFolder, 0, std::move(*problem)});
        return findings;
    }
    // Collects just the stages that could be read as plain text, for the comparison between
    // crosswords below.
    std::vector<StageFile> stages;
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string path = setFilePath(setFolder, stageFileName(stage));
        if (std::optional<StageText> text = checkStage(stage, path, findings))
            stages.push_back({path, stage, std::move(*text)});
    }
    // Runs after the loop because a word may be repeated in another crossword; a stage that failed
    // to load or has the wrong encoding takes no part.
    checkRepeatedWords(stages, findings);
    // The saying is checked whatever became of the stages, so one run shows the faults of all four
    // files.
    checkSaying(setFilePath(setFolder, SayingFileName), findings);
    return findings;
}

// Gives the stage's text for the comparison across the set, or nothing when the file cannot be
// opened or its encoding is wrong. The parameter number hides the helper function of that name in
// this body.
std::optional<StageText> SetChecker::checkStage(int number, const std::string& path, std::vector<Finding>& findings) const
{
    Report report{path, findings};
    const std::optional<LineBuffer> lines = readAll(report);
    if (!lines)
        return std::nullopt;
    // A short file is reported but not given up: the rows it does have are still checked.
    checkLines(*lines, StageLineCount, "1-7 javob, 8-14 niqob, 15-21 savol qatorlari", true, report);
    // Stopping here keeps one wrong encoding from turning into a finding for every odd byte.
    if (!checkEncoding(*lines, StageLineCount, report))
        return std::nullopt;

    StageText stage = stageFromLines(*lines);
    const bool anyOpen = checkRows(stage, lines->lineCount(), report);
    // Judged only when all 14 answer and mask lines are there, since a missing mask line also
    // counts as having no open cell.
    if (!anyOpen && lines->lineCount() >= static_cast<std::size_t>(2 * RowCount))
        report.warning(0, "krossvordda birorta ochiq katak ('0') yo'q: o'quvchi hech narsa yozmaydi");
    checkClues(stage, m_labelFont, report);
    // A file short of lines already says so once; its missing clues are not each a finding.
    if (lines->lineCount() >= static_cast<std::size_t>(StageLineCount))
        checkStageWords({path, number, stage}, findings);
    return stage;
}

void SetChecker::checkSaying(const std::string& path, std::vector<Finding>& findings) const
{
    Report report{path, findings};
    const std::optional<LineBuffer> lines = readAll(report);
    if (!lines)
        return;
    // Passes false: fewer than three lines is a warning here.
    checkLines(*lines, SayingLineCount, "hikmatning 3 qismi", false, report);
    if (!checkEncoding(*lines, SayingLineCount, report))
        return;

    const SayingText saying = sayingFromLines(*lines);
    for (std::size_t i = 0; i < saying.size(); ++i) {
        const int left = layout::SayingLabels[i].x();
        const int right = left + captionWidth(m_labelFont, saying[i]);
        // No picture is considered for the saying, so the client area's right edge is the only
        // limit.
        if (right > layout::ClientWidth)
            report.warning(static_cast<int>(i) + 1,
                           "hikmat qatori uzun: oyna chetidan chiqib, oynani kengaytiradi"
                               + cutAdvice(m_labelFont, saying[i], left, layout::ClientWidth));
    }
}

namespace {

// "      kasr: reason" lines; the words one term may stand inside share its line.
std::string allowedTermsText()
{
    std::string text;
    const std::span<const AllowedTerm> terms = allowedTerms();
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const AllowedTerm& term = terms[i];
        // Entries for the same answer have to stand next to each other in allowedTerms(): the
        // first one prints the line for all of them and the rest are skipped here. Entries set
        // apart would give the answer a second line.
        if (i > 0 && terms[i - 1].answer == term.answer)
            continue;
        text += "      " + std::string(term.answer);
        std::string within;
        // Runs over the neighbours with the same answer and joins their non-empty words, so two
        // entries for one term come out as "term (a, b ichida)".
        for (std::size_t k = i; k < terms.size() && terms[k].answer == term.answer; ++k)
            if (!terms[k].within.empty())
                within += (within.empty() ? "" : ", ") + std::string(terms[k].within);
        if (!within.empty())
            text += " (" + within + " ichida)";
        // The reason is taken from the first entry of the group; those of the others are not
        // shown.
        text += ": " + std::string(term.reason) + "\n";
    }
    return text;
}

std::string helpText()
{
    // The list of allowed terms is generated between two raw strings, so the help follows the
    // table the checks use. A closing parenthesis directly followed by a double quote would end a
    // raw string, so the text must not contain that pair.
    return R"(Foydalanish: krossword-check [--strict] [--help] [TO'PLAM_PAPKASI...]

Krossword o'yinining savol to'plamlarini tekshiradi. To'plam papkasi berilmasa,
joriy papkadagi savollar/1/5 ... savollar/3/7 to'qqizala to'plam tekshiriladi.
Fayllar o'yinning o'zi o'qiganidek o'qiladi.

  --strict   ogohlantirishlar ham xato hisoblanadi (chiqish kodi 1)
  --help     shu yordamni ko'rsatadi

To'plam papkasi: savollar/<fan>/<sinf>, fan 1-3 (matematika, ingliz tili,
geografiya), sinf 5-7; o'yin boshqa papkani o'qimaydi.

Fayllar (har bir to'plam papkasida, Windows-1252 (ANSI) kodlashda, BOMsiz,
bir bayt bir belgi):
  krs1.txt, krs2.txt, krs3.txt   uchta krossvord, har biri 21 qator:
      1-7    javob qatorlari, har biri 10 belgi (1-belgi birinchi, qo'zg'almas ustun);
      8-14   niqob qatorlari, har biri 10 belgi: '1' berilgan katak, '0' ochiq katak
             (o'quvchi yozadi); '#' javobli berilgan katak kulrang bo'ladi;
      15-21  yetti savol qatori.
  hikmat.txt   hikmatning 3 qatori, har yechilgan krossvordda bittadan ochiladi.

Har bir topilma bitta qatorda chiqadi:  joy: xato|ogohlantirish: izoh
Joy to'plam papkasi, krossvord va qator bilan aytiladi, masalan:
  savollar/1/7, 2-krossvord, 4-qator so'zi     krs2.txt ning 4-satri
  savollar/1/7, 2-krossvord, 4-qator niqobi    krs2.txt ning 11-satri (4 + 7)
  savollar/1/7, 2-krossvord, 4-qator savoli    krs2.txt ning 18-satri (4 + 14)
  savollar/1/7, hikmat, 2-qator                hikmat.txt ning 2-satri
Butun fayl yoki papkaga oid topilmada qator yo'q. Oxirida jami soni chiqadi.

Xatolar (o'yin xato beradi, krossvordni yechib bo'lmaydi yoki o'quvchi yoza olmaydi):
  - papka berilmagan, joriy papkada esa savollar papkasi yo'q;
  - papka savollar/<1..3>/<5..7> emas, yo'q yoki papka o'rnida fayl;
  - fayl yo'q yoki o'qilmaydi (o'yin bu sinf tanlanganda xato beradi);
  - fayl boshida BOM (1-qator 3 belgi o'ngga suriladi);
  - fayl UTF-8 kodlashda saqlangan (o'yin har bir o', g' kabi harfni g'alati
    belgilar qilib ko'rsatadi); BOM yoki UTF-8 li faylning qatorlari alohida
    tekshirilmaydi: avval uni Windows-1252 (ANSI) kodlashda saqlang;
  - krossvord faylida 21 tadan kam qator;
  - javob yoki niqob qatori 10 belgidan qisqa;
  - niqobda '0' va '1' dan boshqa belgi;
  - birinchi ustunda javobi probel bo'lmagan ochiq katak (u yerga kursor bormaydi);
  - ochiq katak javobi '#' (qator noto'g'ri sanalgan);
  - ochiq katak javobi o'quvchi yoza olmaydigan belgi: boshqaruv belgilari yoki
    klaviaturada yo'q belgilar (egri qo'shtirnoq 0x91, 0x92, uzun tire va h.k.).

Ogohlantirishlar (o'yin ishlaydi, lekin ko'rinishi yoki o'ynalishi buziladi):
  - javob yoki niqob qatorida 10 dan ortiq belgi;
  - 21-qatordan (hikmat.txt da 3-qatordan) keyingi bo'sh bo'lmagan qatorlar;
  - hikmat.txt da 3 tadan kam qator;
  - 1-4-savollar o'ngdagi so'roq belgisi rasmi ostiga kiradi, 5-7-savollar yoki
    hikmat qatorlari oyna chetidan chiqadi (nechta belgini qisqartirish
    kerakligi aytiladi);
  - krossvordda ochiq katak yo'q;
  - ochiq katak javobi bosh harf (o'quvchi Shift bosishi kerak);
  - qatorda so'z bor, savoli yo'q (o'quvchi nimani yozishini bilmaydi) yoki
    savol bor, so'zi yo'q;
  - savol o'z raqami bilan ("3." kabi) boshlanmaydi yoki boshqa raqam bilan
    boshlanadi: o'quvchi savol qaysi qatorniki ekanini bilmaydi;
  - bitta so'z to'plamda ikki marta so'ralgan (bir yoki ikki krossvordda);
  - javob o'z savolida yoki shu krossvordning boshqa savolida turibdi: yetti
    savol ekranda birga ko'rinadi, o'quvchi javobni savoldan o'qib oladi.
    So'z qo'shimcha bilan ham topiladi ("Yerning" da "Yer"), oddiy so'z boshqa
    so'z ichida ham ("birhad" da "had"), nom esa faqat so'z boshida ("baland"
    da "And" emas), ikki katakli so'z faqat alohida so'z bo'lib ("oyna" da "oy"
    emas). Ruxsat etilgan atamalar (ularsiz savol yozib bo'lmaydi):
)" + allowedTermsText() + R"(  - so'z butunlay bosh harflarda (Caps Lock yoqilib qolgan): bosh harfli katak
    doim beriladi, o'quvchiga yozadigan katak qolmaydi;
  - kirill harfi (а, е, о, р, с, у, х kabi lotin harfiga o'xshaganlari ham):
    UTF-8 faylda kirill harfi, yoki Windows-1251 (kirill) kodlashida saqlangan
    faylda kirill harfidan chiqqan à, å, î, ð, ñ, ó, õ kabi belgilar; qaysi
    lotin harfini yozish kerakligi aytiladi.

Chiqish kodlari:
  0  xato yo'q (--strict bilan ogohlantirish ham yo'q)
  1  xato bor (--strict bilan ogohlantirish ham)
  2  noto'g'ri foydalanish
)";
}

} // namespace

int runCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    bool strict = false;
    std::vector<std::string> folders;
    for (const std::string& argument : arguments) {
        // Arguments are handled in order and the first decisive one wins: help before an unknown
        // option returns 0, after it the result is 2.
        if (argument == "--help" || argument == "-h") {
            out << helpText();
            return 0;
        }
        if (argument == "--strict") {
            // Only affects the exit code at the end; warnings are still printed as warnings.
            strict = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" does not come here but is taken as a folder name. Misuse goes to err, so
            // out carries nothing but findings, the summary and the help.
            err << "krossword-check: noma'lum parametr: " << argument << "\n"
                << "Yordam uchun: krossword-check --help\n";
            return 2;
        } else {
            folders.push_back(argument);
        }
    }
    if (folders.empty()) {
        // Started in the wrong folder: one line says so, not a finding for each of the 36 files.
        std::error_code error;
        // The error code overload does not throw, so a directory that cannot be examined is
        // handled as absent.
        if (!std::filesystem::is_directory(SetsRoot, error)) {
            out << formatFinding({Severity::Error, SetsRoot, 0,
                                  "bu papkada savollar papkasi yo'q: krossword-check ni savollar papkasi turgan "
                                  "papkada ishga tushiring yoki to'plam papkasini bering (masalan, savollar/3/5)"})
                << "\n";
            return 1;
        }
        // Three subjects by three grades give nine folders; one that is absent is then reported by
        // checkSet.
        for (int subject = 1; subject <= 3; ++subject)
            for (int grade = 5; grade <= 7; ++grade)
                folders.push_back(setFolderFor(subject, grade));
    }

    // One checker serves all folders, so the caption font is looked up once.
    const SetChecker checker;
    std::size_t errors = 0;
    std::size_t warnings = 0;
    for (const std::string& folder : folders) {
        for (const Finding& finding : checker.checkSet(folder)) {
            out << formatFinding(finding) << "\n";
            // The conditional picks the variable itself, not a copy of its value, so the increment
            // reaches the right counter.
            ++(finding.severity == Severity::Error ? errors : warnings);
        }
    }
    // Printed even when nothing was found; folders that failed folderProblem are included in the
    // number.
    out << folders.size() << " ta to'plam tekshirildi: " << errors << " xato, " << warnings << " ogohlantirish\n";
    // The ?: applies to the whole condition before it: any error gives 1, and warnings alone do so
    // only under --strict.
    return errors > 0 || (strict && warnings > 0) ? 1 : 0;
}

} // namespace krossword
