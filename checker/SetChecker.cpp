// The set checker: reads puzzle set folders, or a set held in memory, with the game's own reader and
// reports what breaks them: the set format's findings in a teacher's words, and the rules of captions,
// words and folders.
#include "SetChecker.h"
#include "SetFolderNames.h"
#include "WordFindings.h"

#include "crossword/Board.h"
#include "crossword/Catalogue.h"
#include "board/Layout.h"
#include "platform/FileSystem.h"
#include "text/CodePage.h"
#include "text/Fonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace krossword {

namespace {

std::string number(std::size_t value) { return std::to_string(value); }

// A byte of the file as a teacher recognises it: the character in quotes, or its code where it shows nothing.
std::string shown(unsigned char byte)
{
    const QString text = CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    if (!text.at(0).isPrint())
        return "(kod " + number(byte) + ")";
    return "'" + text.toStdString() + "'";
}

// "3-belgi 'x', 7-belgi 'y'": character positions count from 1, as in an editor.
std::string listPositions(const std::string& row, const std::vector<int>& columns)
{
    std::string list;
    for (const int col : columns) {
        if (!list.empty())
            list += ", ";
        list += number(static_cast<std::size_t>(col) + 1) + "-belgi "
            + shown(static_cast<unsigned char>(row[static_cast<std::size_t>(col)]));
    }
    return list;
}

struct Report {
    const std::string& path;
    std::vector<Finding>& findings;

    void error(int line, std::string message) { findings.push_back({Severity::Error, path, line, std::move(message)}); }
    void warning(int line, std::string message)
    {
        findings.push_back({Severity::Warning, path, line, std::move(message)});
    }
};

std::string missingFile(const std::string& name)
{
    return name + " fayli yo'q: o'yin bu sinf tanlanganda xato beradi; faylni shu papkaga qo'ying";
}

// A file the game cannot open is said in Uzbek: the system's own text, in English, tells a teacher less
// than what to do.
std::string unreadableFile(const FileFault& fault)
{
    const std::string name(setFileName(fault.role));
    std::error_code error;
    switch (fault.fault) {
    case ReadFault::Missing:
        return missingFile(name);
    case ReadFault::NotAFile:
        if (std::filesystem::is_directory(FileSystem::pathOf(fault.path), error))
            return name + " fayl emas, papka: o'yin bu sinf tanlanganda xato beradi";
        break;
    case ReadFault::Locked:
        return name + " faylini boshqa dastur band qilgan: uni yoping; o'yin bu sinf tanlanganda xato beradi";
    case ReadFault::TooLarge:
        return name + " fayli juda katta (to'plam fayli bir necha yuz bayt bo'ladi): o'yin bu sinf tanlanganda "
                      "xato beradi";
    case ReadFault::NoPermission:
    case ReadFault::Other:
        break;
    }
    return name + " faylini o'qib bo'lmadi (o'qishga ruxsat yo'q bo'lsa kerak): o'yin bu sinf tanlanganda xato "
                  "beradi";
}

// What a format finding means to a teacher, with the row's own characters where it names cells.
std::string formatMessage(const FormatFinding& found, const StageText& stage)
{
    const bool saying = found.stage == SayingStage;
    const std::size_t wanted = saying ? SayingLineCount : StageLineCount;
    const auto row = static_cast<std::size_t>(std::max(found.row, 0));
    const std::string& answers = stage.answerRows[row];
    const std::string& mask = stage.maskRows[row];
    const auto tooLong = [&](const std::string& what) {
        return what + " 10 belgidan uzun: keyingi " + number(found.count - ColCount) + " ta belgini o'yin o'qimaydi";
    };
    switch (found.kind) {
    case FormatKind::MissingLines: {
        const std::string missing = found.count + 1 == wanted
            ? number(wanted) + "-qator yo'q"
            : number(found.count + 1) + "-" + number(wanted) + "-qatorlar yo'q";
        const std::string message = "faylda " + number(wanted) + " ta emas, " + number(found.count) + " ta qator bor: "
            + missing + (saying ? " (hikmatning 3 qismi)" : " (1-7 javob, 8-14 niqob, 15-21 savol qatorlari)");
        return found.severity == Severity::Error ? message : message + "; o'yin ularni bo'sh ko'rsatadi";
    }
    case FormatKind::ExtraLines:
        return number(wanted) + "-qatordan keyin yana " + number(found.count) + " ta qator bor: o'yin ularni o'qimaydi";
    case FormatKind::ByteOrderMark:
        return "fayl BOM (EF BB BF baytlari) bilan boshlanadi: o'yin ularni 1-qator boshidagi 3 ta belgi deb "
               "o'qiydi, qatorning qolgani 3 belgi o'ngga suriladi va kataklarda g'alati belgilar chiqadi; faylni "
               "BOMsiz, Windows-1252 (ANSI) kodlashda saqlang";
    case FormatKind::Utf8:
        return "fayl UTF-8 kodlashda saqlangan; uni Windows-1252 (ANSI) kodlashda saqlang: o'yin bir baytni bir "
               "belgi deb o'qiydi va har bir o', g' kabi harfni ikki-uch g'alati belgi qilib ko'rsatadi (birinchisi "
               "shu qatorning " + number(found.count + 1) + "-belgisida)";
    case FormatKind::ShortAnswer:
        return "javob qatori 10 belgidan qisqa (" + number(found.count)
            + " ta belgi): qolgan kataklarning javobi yo'q, krossvordni yechib bo'lmaydi";
    case FormatKind::LongAnswer:
        return tooLong("javob qatori");
    case FormatKind::ShortMask:
        return "niqob qatori 10 belgidan qisqa (" + number(found.count)
            + " ta belgi): qolgan kataklar bo'sh qoladi, krossvordni yechib bo'lmaydi";
    case FormatKind::LongMask:
        return tooLong("niqob qatori");
    case FormatKind::OpenColumn0:
        return "1-belgi '0': birinchi ustunga kursor bormaydi, bu katak bo'sh qoladi, javobi esa "
            + shown(static_cast<unsigned char>(answers[0])) + "; krossvordni yechib bo'lmaydi (niqobda '1' bo'lsin)";
    case FormatKind::BadMaskCharacter:
        return "niqob belgisi faqat '0' (ochiq katak) yoki '1' (berilgan katak) bo'ladi: "
            + listPositions(mask, found.columns) + "; bunday katak bo'sh qoladi, krossvordni yechib bo'lmaydi";
    case FormatKind::UntypeableAnswer:
        return "ochiq katak javobini o'quvchi yoza olmaydi: " + listPositions(answers, found.columns)
            + "; krossvordni yechib bo'lmaydi";
    case FormatKind::OffKeyboard:
        return "ochiq katak javobi klaviaturada yo'q belgi: " + listPositions(answers, found.columns)
            + "; o'quvchi uni yoza olmaydi (o' va g' da oddiy apostrof ' bo'lsin)";
    case FormatKind::OpenHash:
        return "ochiq katak ('0') javobi '#': " + listPositions(mask, found.columns)
            + "; o'quvchi '#' yozishi kerak bo'ladi. Qator noto'g'ri sanalganga o'xshaydi: yopiq katak niqobda '1' "
              "bo'lsin, so'z harflari '0' larga to'g'ri kelsin";
    case FormatKind::CapitalAnswer:
        return "ochiq katak javobi bosh harf: " + listPositions(answers, found.columns)
            + "; o'quvchi Shift bosib yozishi kerak bo'ladi";
    case FormatKind::NoOpenCell:
        return "krossvordda birorta ochiq katak ('0') yo'q: o'quvchi hech narsa yozmaydi";
    }
    return {};
}

void sayAll(const std::vector<FormatFinding>& found, const StageText& stage, Report& report)
{
    for (const FormatFinding& one : found)
        report.findings.push_back({one.severity, report.path, one.line, formatMessage(one, stage)});
}

// The file's lines and encoding, then the Cyrillic letters in it where its text is worth reading: UTF-8, or
// single bytes. Returns whether the text is single bytes, so its content is worth checking byte by byte.
bool checkFileText(const LineBuffer& lines, int stage, Report& report)
{
    const TextCheck text = checkText(lines, stage);
    sayAll(text.findings, StageText{}, report);
    const std::size_t wanted = stage == SayingStage ? SayingLineCount : StageLineCount;
    if (text.utf8 || text.singleBytes)
        checkLookAlikes(lines, wanted, text.utf8, report.path, report.findings);
    return text.singleBytes;
}

int captionWidth(const QFont& labelFont, const std::string& bytes)
{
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
    qsizetype tooWide = caption.size();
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
        const bool underPicture = place.y() < questionPicture.y() + questionPicture.height()
            && place.y() + labelHeight > questionPicture.y();
        const int limit = underPicture ? questionPicture.x() : layout::ClientWidth;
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

// The game reads only the catalogue's set folders: anything else given as a set folder is one finding on
// the folder itself, not four on its files.
std::optional<std::string> folderProblem(const std::string& setFolder)
{
    std::vector<std::string> parts;
    for (const std::filesystem::path& part : FileSystem::pathOf(setFolder).lexically_normal())
        if (!part.empty())
            parts.push_back(FileSystem::utf8Of(part));
    const std::size_t n = parts.size();
    if (n < 3 || parts[n - 3] != SetsRoot || !subjectOfFolder(parts[n - 2]) || !gradeOfFolder(parts[n - 1]))
        return "to'plam papkasi emas: o'yin faqat " + setFolderPattern() + " papkalarini o'qiydi (fan "
            + subjectRange("-") + ", sinf " + gradeRange("-") + "; masalan, " + exampleFolder() + ")";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(FileSystem::pathOf(setFolder), error);
    if (!std::filesystem::exists(status))
        return "bunday papka yo'q: o'yin bu sinf tanlanganda \"Cannot open file\" xatosini ko'rsatadi";
    if (!std::filesystem::is_directory(status))
        return "papka emas, fayl: to'plam papkasini bering (masalan, " + exampleFolder()
            + "), uning ichida krs1.txt, krs2.txt, krs3.txt va hikmat.txt bo'ladi";
    return std::nullopt;
}

} // namespace

std::string findingPlace(const Finding& finding)
{
    const std::filesystem::path path = FileSystem::pathOf(finding.path);
    const std::string name = FileSystem::utf8Of(path.filename());
    const std::string line = std::to_string(finding.line);
    std::string place;
    if (name == setFileName(SetRole::Saying)) {
        place = finding.line > 0 ? "hikmat, " + line + "-qator" : "hikmat";
    } else {
        int stage = 0;
        for (int s = 1; s <= 3; ++s)
            if (name == setFileName(stageRole(s)))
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
    const std::string folder = FileSystem::utf8Of(path.parent_path());
    return folder.empty() ? place : folder + ", " + place;
}

std::string formatFinding(const Finding& finding)
{
    return findingPlace(finding) + (finding.severity == Severity::Error ? ": xato: " : ": ogohlantirish: ")
        + finding.message;
}

SetChecker::SetChecker()
{
    m_labelFont = Fonts::font(layout::CaptionFont);
}

std::vector<Finding> SetChecker::checkSet(const std::string& setFolder) const
{
    if (std::optional<std::string> problem = folderProblem(setFolder))
        return {{Severity::Error, setFolder, 0, std::move(*problem)}};
    const SetFolderRead read = readSetFolder(setFolder);
    return checkEach([&](SetRole role, std::vector<Finding>& findings) {
        const std::string path = setFilePath(setFolder, setFileName(role));
        if (const std::optional<std::string>& bytes = read.bytes[role])
            return FileLines{path, LineBuffer(*bytes)};
        for (const FileFault& fault : read.faults)
            if (fault.role == role)
                findings.push_back({Severity::Error, path, 0, unreadableFile(fault)});
        return FileLines{path, std::nullopt};
    });
}

std::vector<Finding> SetChecker::checkBytes(const SetBytes& bytes) const
{
    return checkEach([&bytes](SetRole role, std::vector<Finding>& findings) {
        const std::string name(setFileName(role));
        if (!bytes[role]) {
            findings.push_back({Severity::Error, name, 0, missingFile(name)});
            return FileLines{name, std::nullopt};
        }
        return FileLines{name, LineBuffer(*bytes[role])};
    });
}

std::vector<Finding> SetChecker::checkEach(const ReadFile& read) const
{
    std::vector<Finding> findings;
    std::vector<StageFile> stages;
    for (int stage = 1; stage <= 3; ++stage) {
        const FileLines file = read(stageRole(stage), findings);
        if (!file.lines)
            continue;
        if (std::optional<StageText> text = checkStage(stage, file.path, *file.lines, findings))
            stages.push_back({file.path, stage, std::move(*text)});
    }
    checkRepeatedWords(stages, findings);
    if (const FileLines saying = read(SetRole::Saying, findings); saying.lines)
        checkSaying(saying.path, *saying.lines, findings);
    return findings;
}

std::optional<StageText> SetChecker::checkStage(int number, const std::string& path, const LineBuffer& lines,
                                                std::vector<Finding>& findings) const
{
    Report report{path, findings};
    if (!checkFileText(lines, number, report))
        return std::nullopt;

    StageText stage = stageFromLines(lines);
    sayAll(checkGrid(stage, number, lines.lineCount()), stage, report);
    checkClues(stage, m_labelFont, report);
    // A file short of lines already says so once; its missing clues are not each a finding.
    if (lines.lineCount() >= static_cast<std::size_t>(StageLineCount))
        checkStageWords({path, number, stage}, findings);
    return stage;
}

void SetChecker::checkSaying(const std::string& path, const LineBuffer& lines, std::vector<Finding>& findings) const
{
    Report report{path, findings};
    if (!checkFileText(lines, SayingStage, report))
        return;

    const SayingText saying = sayingFromLines(lines);
    for (std::size_t i = 0; i < saying.size(); ++i) {
        const int left = layout::SayingLabels[i].x();
        const int right = left + captionWidth(m_labelFont, saying[i]);
        if (right > layout::ClientWidth)
            report.warning(static_cast<int>(i) + 1,
                           "hikmat qatori uzun: oyna chetidan chiqib, oynani kengaytiradi"
                               + cutAdvice(m_labelFont, saying[i], left, layout::ClientWidth));
    }
}

} // namespace krossword
