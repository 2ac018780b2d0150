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
#include "platform/FontFaces.h"
#include "text/CodePage.h"
#include "text/Fonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace krossword {

namespace {

// The parameter is wide enough that an unsigned char passed in prints as its decimal code, not as
// a character; shown relies on this.
std::string number(std::size_t value) { return std::to_string(value); }

// A byte of the file as a teacher recognises it: the character in quotes, or its code where it shows nothing.
std::string shown(unsigned char byte)
{
    // The byte goes through the code page as a text of length one, and at(0) needs that conversion
    // to give at least one character. The letter x comes back as 'x' in quotes; a byte that
    // converts to a control character, say 9, comes back as "(kod 9)".
    const QString text = CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    if (!text.at(0).isPrint())
        return "(kod " + number(byte) + ")";
    return "'" + text.toStdString() + "'";
}

// "3-belgi 'x', 7-belgi 'y'": character positions count from 1, as in an editor.
std::string listPositions(const std::string& row, const std::vector<int>& columns)
{
    // The columns are indexes from 0 into this same row and are not checked against its length, so
    // a caller must pass the row the finding was made on.
    std::string list;
    for (const int col : columns) {
        if (!list.empty())
            list += ", ";
        // The cast to unsigned char comes before the call so that a byte above 127 keeps its value
        // where char is signed. Column 2 of "abx" gives "3-belgi 'x'".
        list += number(static_cast<std::size_t>(col) + 1) + "-belgi "
            + shown(static_cast<unsigned char>(row[static_cast<std::size_t>(col)]));
    }
    return list;
}

// Findings on one file of the set: a crossword's (stage 1..3) or the saying's.
struct Report {
    // The folder and the findings are held by reference, so a Report must not outlive them;
    // checkStage and checkSaying make theirs as a local for the length of one file.
    const std::string& folder;
    int stage;
    std::vector<Finding>& findings;

    // For the checker's own rules: the severity comes from the kind's row in the table.
    void add(FindingKind kind, SetPlace place, std::string message)
    {
        findings.push_back({kind, kindInfo(kind).severity, folder, place, std::move(message)});
    }
    // For format findings, which arrive with a severity already decided; sayAll passes it through
    // unchanged.
    void add(FindingKind kind, Severity severity, SetPlace place, std::string message)
    {
        findings.push_back({kind, severity, folder, place, std::move(message)});
    }
};

std::string missingFile(const std::string& name)
{
    return name + " fayli yo'q: o'yin bu sinf tanlanganda xato beradi; faylni shu papkaga qo'ying";
}

// A file the game cannot open is said in Uzbek: the system's own text, in English, tells a teacher less
// than what to do.
std::pair<FindingKind, std::string> unreadableFile(const FileFault& fault)
{
    // The role decides the name, so the message shows the bare file name while the folder is
    // printed in front of it by findingPlace.
    const std::string name(setFileName(fault.role));
    std::error_code error;
    switch (fault.fault) {
    case ReadFault::Missing:
        return {FindingKind::MissingFile, missingFile(name)};
    case ReadFault::NotAFile:
        // With an error code the test does not throw. If the path cannot be examined it counts as
        // no directory, and the more general wording below is used.
        if (std::filesystem::is_directory(FileSystem::pathOf(fault.path), error))
            return {FindingKind::NotAFile, name + " fayl emas, papka: o'yin bu sinf tanlanganda xato beradi"};
        return {FindingKind::NotAFile, name + " oddiy fayl emas: o'yin bu sinf tanlanganda xato beradi"};
    case ReadFault::Locked:
        return {FindingKind::LockedFile,
                name + " faylini boshqa dastur band qilgan: uni yoping; o'yin bu sinf tanlanganda xato beradi"};
    case ReadFault::TooLarge:
        return {FindingKind::TooLargeFile, name + " fayli juda katta (to'plam fayli bir necha yuz bayt bo'ladi): "
                                                  "o'yin bu sinf tanlanganda xato beradi"};
    // Both leave the switch for the general message at the end, which offers missing permission as
    // the likely cause, not as a certainty.
    case ReadFault::NoPermission:
    case ReadFault::Other:
        break;
    }
    return {FindingKind::UnreadableFile, name + " faylini o'qib bo'lmadi (o'qishga ruxsat yo'q bo'lsa kerak): o'yin "
                                                "bu sinf tanlanganda xato beradi"};
}

// What a format finding means to a teacher, with the row's own characters where it names cells.
std::string formatMessage(const FormatFinding& found, const StageText& stage)
{
    // The meaning of found.count depends on the kind: the lines present for MissingLines, the
    // surplus lines for ExtraLines, the length of the row for short and long rows, and an offset
    // from 0 for Utf8.
    const bool saying = found.stage == SayingStage;
    const std::size_t wanted = saying ? SayingLineCount : StageLineCount;
    // A row below zero is raised to 0 because the two references are bound before the switch, also
    // for findings that concern no row. Those branches do not read them.
    const auto row = static_cast<std::size_t>(std::max(found.row, 0));
    const std::string& answers = stage.answerRows[row];
    const std::string& mask = stage.maskRows[row];
    // The count must be above ColCount, or the subtraction would not give a surplus. A row of 13
    // characters, against the 10 the text names, leaves 3 that the game does not read.
    const auto tooLong = [&](const std::string& what) {
        return what + " 10 belgidan uzun: keyingi " + number(found.count - ColCount) + " ta belgini o'yin o'qimaydi";
    };
    switch (found.kind) {
    case FormatKind::MissingLines: {
        // The first missing line is the one after the last present. For a saying of 3 lines, a
        // count of 2 gives "3-qator yo'q" and a count of 1 gives "2-3-qatorlar yo'q".
        const std::string missing = found.count + 1 == wanted
            ? number(wanted) + "-qator yo'q"
            : number(found.count + 1) + "-" + number(wanted) + "-qatorlar yo'q";
        const std::string message = "faylda " + number(wanted) + " ta emas, " + number(found.count) + " ta qator bor: "
            + missing + (saying ? " (hikmatning 3 qismi)" : " (1-7 javob, 8-14 niqob, 15-21 savol qatorlari)");
        // A finding below error severity also says what the player will see, namely that the game
        // shows the missing lines empty.
        return found.severity == Severity::Error ? message : message + "; o'yin ularni bo'sh ko'rsatadi";
    }
    case FormatKind::ExtraLines:
        return number(wanted) + "-qatordan keyin yana " + number(found.count) + " ta qator bor: o'yin ularni o'qimaydi";
    case FormatKind::ByteOrderMark:
        return "fayl BOM (EF BB BF baytlari) bilan boshlanadi: o'yin ularni 1-qator boshidagi 3 ta belgi deb "
               "o'qiydi, qatorning qolgani 3 belgi o'ngga suriladi va kataklarda g'alati belgilar chiqadi; faylni "
               "BOMsiz, Windows-1252 (ANSI) kodlashda saqlang";
    // The count is the offset of the first badly shown letter in its line, so 1 is added to get
    // the position an editor shows.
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
    // The answer is named from column 0 of the answer row, because the mask's own character is
    // known to be '0' here.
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
        return "krossvordda o'quvchi yozadigan katak yo'q: so'zlarni yozing yoki berilgan harflarni kamaytiring";
    }
    return {};
}

// Turns format findings into checker findings, working out the place from the line number in the
// file. The stage supplies the characters that messages quote, so it must be the text the findings
// were made on, or an empty one if no message quotes a row.
void sayAll(const std::vector<FormatFinding>& found, const StageText& stage, Report& report)
{
    for (const FormatFinding& one : found)
        report.add(kindOfFormat(one), one.severity, placeOfLine(one.stage, one.line), formatMessage(one, stage));
}

// The file's lines and encoding, then the Cyrillic letters in it where its text is worth reading: UTF-8, or
// single bytes. Returns whether the text is single bytes, so its content is worth checking byte by byte.
bool checkFileText(const LineBuffer& lines, int stage, Report& report)
{
    const TextCheck text = checkText(lines, stage);
    // The lines have not been split into rows yet, so an empty stage is passed; the findings of
    // checkText have to be ones whose messages quote no cells.
    sayAll(text.findings, StageText{}, report);
    // Limits the search for look-alike letters to the lines the game reads; surplus lines are left
    // to ExtraLines.
    const std::size_t wanted = stage == SayingStage ? SayingLineCount : StageLineCount;
    if (text.utf8 || text.singleBytes)
        checkLookAlikes(lines, wanted, text.utf8, report.folder, stage, report.findings);
    // UTF-8 text has had its look-alike letters searched by now, but false stops the callers
    // before their cell and width rules, where one letter of several bytes would count as several
    // characters.
    return text.singleBytes;
}

// Judges by the width FontFaces::widestOnAnySystem returns for the local measurement. cutAdvice
// makes the same call, so the test for a caption that is too long and the advice on shortening it
// agree.
int captionWidth(const QFont& labelFont, const std::string& bytes)
{
    return FontFaces::widestOnAnySystem(QFontMetrics(labelFont).horizontalAdvance(CodePage::toUnicode(bytes)));
}

// ": oxiridan N ta belgini qisqartiring": the fewest characters to take off the end of a caption that
// starts at x = left so that it ends at x = limit at the latest.
std::string cutAdvice(const QFont& labelFont, const std::string& bytes, int left, int limit)
{
    // The callers have already found the whole caption too wide, and the search depends on that.
    // Characters are counted after conversion to Unicode.
    const QString caption = CodePage::toUnicode(bytes);
    const QFontMetrics metrics(labelFont);
    // A longer start is never narrower, so the longest start that fits is found by halving.
    qsizetype fits = 0;
    // From here on a start of length fits is taken to fit and one of length tooWide is known not
    // to. Nothing measures the empty start, so a label whose left edge is already past the limit
    // would be told to drop its whole caption.
    qsizetype tooWide = caption.size();
    while (tooWide - fits > 1) {
        // The bounds are at least 2 apart, so the middle lies strictly between them and the loop
        // ends. With 5 characters of which 3 fit, the middles are 2, 3 and 4; the bounds close at
        // 3 and 4, and the advice is to cut 2.
        const qsizetype middle = fits + (tooWide - fits) / 2;
        (left + FontFaces::widestOnAnySystem(metrics.horizontalAdvance(caption.left(middle))) <= limit ? fits : tooWide) = middle;
    }
    return ": oxiridan " + number(static_cast<std::size_t>(caption.size() - fits)) + " ta belgini qisqartiring";
}

// A clue is seen whole up to the question-mark picture where its label passes under that picture, and up to
// the client area's right edge elsewhere; past that edge the label widens the window.
void checkClues(const StageText& stage, const QFont& labelFont, Report& report)
{
    const QRect& questionPicture = layout::Image4;
    // The height comes from the local font and serves only to tell whether a label reaches down to
    // the picture.
    const int labelHeight = QFontMetrics(labelFont).height();
    for (int clue = 0; clue < ClueCount; ++clue) {
        const auto i = static_cast<std::size_t>(clue);
        const QPoint place = layout::ClueLabels[i];
        const int right = place.x() + captionWidth(labelFont, stage.clues[i]);
        // Two vertical spans overlap when each starts above the other's end. The picture covers
        // 208 to 289: a label at 272 overlaps it, one at 296 does not, and the one at 200 does as
        // soon as it is taller than 8.
        const bool underPicture = place.y() < questionPicture.y() + questionPicture.height()
            && place.y() + labelHeight > questionPicture.y();
        // The limit is x = 920 under the picture and 1049 elsewhere. A clue starting at 320
        // therefore has 600 pixels beside the picture and 729 below it.
        const int limit = underPicture ? questionPicture.x() : layout::ClientWidth;
        // A caption ending exactly on the limit still fits, the same comparison cutAdvice makes.
        if (right <= limit)
            continue;
        const std::string cut = cutAdvice(labelFont, stage.clues[i], place.x(), limit);
        // The index counts from 0; placeText adds 1 when it prints the row.
        const SetPlace where{PlacePart::Clue, report.stage, clue};
        if (underPicture)
            report.add(FindingKind::ClueUnderPicture, where,
                       "savol uzun: oxiri o'ngdagi so'roq belgisi rasmi ostida qolib, ko'rinmaydi" + cut);
        else
            report.add(FindingKind::ClueOffWindow, where, "savol uzun: oyna chetidan chiqib, oynani kengaytiradi" + cut);
    }
}

// The game reads only the catalogue's set folders, and the editor named sets beside their description:
// anything else given as a set folder is one finding on the folder itself, not four on its files.
std::optional<std::pair<FindingKind, std::string>> folderProblem(const std::string& setFolder)
{
    std::error_code error;
    // The status is read once, and both the existence and the directory test below answer from it.
    // The error code keeps a path that cannot be read from throwing.
    const std::filesystem::file_status status = std::filesystem::status(FileSystem::pathOf(setFolder), error);
    const bool named = std::filesystem::exists(FileSystem::pathOf(setFilePath(setFolder, AboutFileName)), error);
    std::vector<std::string> parts;
    // Normalising works on the text of the path alone: "./a//1/7/" becomes a, 1, 7 and an empty
    // last part for the closing slash, which is skipped so that the grade stays last.
    for (const std::filesystem::path& part : FileSystem::pathOf(setFolder).lexically_normal())
        if (!part.empty())
            parts.push_back(FileSystem::utf8Of(part));
    const std::size_t n = parts.size();
    // Only the last three parts count, so a set may lie below any parent folder. The length test
    // has to come first, since n - 3 would wrap round for a shorter path.
    const bool gradeFolder
        = n >= 3 && parts[n - 3] == SetsRoot && subjectOfFolder(parts[n - 2]) && gradeOfFolder(parts[n - 1]);
    // The shape is judged before existence, so a mistyped path is answered with the shape that is
    // expected and not just with the news that it is absent.
    if (!gradeFolder && !named)
        return {{FindingKind::NotASetFolder,
                 "to'plam papkasi emas: o'yin faqat " + setFolderPattern() + " papkalarini o'qiydi (fan "
                     + subjectRange("-") + ", sinf " + gradeRange("-") + "; masalan, " + exampleFolder()
                     + "), muharrir esa ichida " + std::string(AboutFileName) + " bo'lgan nomli to'plamlarni"}};
    // A folder holding a description exists, so this and the next test matter for paths accepted
    // by their shape.
    if (!std::filesystem::exists(status))
        return {{FindingKind::NoSuchFolder,
                 "bunday papka yo'q: o'yin bu sinf tanlanganda \"Cannot open file\" xatosini ko'rsatadi"}};
    if (!std::filesystem::is_directory(status))
        return {{FindingKind::FolderIsAFile, "papka emas, fayl: to'plam papkasini bering (masalan, " + exampleFolder()
                                                 + "), uning ichida krs1.txt, krs2.txt, krs3.txt va hikmat.txt bo'ladi"}};
    return std::nullopt;
}

} // namespace

std::string placeText(const SetPlace& place)
{
    const std::string stage = std::to_string(place.stage) + "-krossvord";
    // Row indexes count from 0 and are shown from 1: the clue with index 3 in crossword 2 reads
    // "2-krossvord, 4-qator savoli".
    const std::string row = std::to_string(place.index + 1);
    switch (place.part) {
    // An empty text tells findingPlace to print the folder alone.
    case PlacePart::Set: return {};
    case PlacePart::File: return place.stage == SayingStage ? "hikmat" : stage;
    case PlacePart::Word: return stage + ", " + row + "-qator so'zi";
    case PlacePart::Mask: return stage + ", " + row + "-qator niqobi";
    case PlacePart::Clue: return stage + ", " + row + "-qator savoli";
    case PlacePart::SayingLine: return "hikmat, " + row + "-qator";
    case PlacePart::PastEnd: break;
    }
    // For lines past the end the index is already the line's number in the file, so nothing is
    // added.
    return stage + ", faylning " + std::to_string(place.index) + "-satri";
}

std::string findingPlace(const Finding& finding)
{
    const std::string place = placeText(finding.place);
    // A set held in memory has no folder and is named by the place alone; a finding on a whole set
    // has no place and is named by its folder. The comma appears when both are there.
    if (finding.folder.empty() || place.empty())
        return finding.folder.empty() ? place : finding.folder;
    return finding.folder + ", " + place;
}

std::string formatFinding(const Finding& finding)
{
    return findingPlace(finding) + (finding.severity == Severity::Error ? ": xato: " : ": ogohlantirish: ")
        + finding.message;
}

SetChecker::SetChecker()
{
    // Clues and saying lines are drawn in the same caption font, so one font, made once, measures
    // them all. Making it needs a running QGuiApplication.
    m_labelFont = Fonts::font(layout::CaptionFont);
}

std::vector<Finding> SetChecker::checkSet(const std::string& setFolder) const
{
    // A path that is no set folder ends the check here with a single finding, before any file is
    // opened.
    if (std::optional<std::pair<FindingKind, std::string>> problem = folderProblem(setFolder))
        return {{problem->first, kindInfo(problem->first).severity, setFolder, {}, std::move(problem->second)}};
    const SetFolderRead read = readSetFolder(setFolder);
    // From here the files are judged as bytes, through the same check that checkBytes uses. The
    // description is looked at afterwards, so its finding comes last.
    std::vector<Finding> findings = check(setFolder, read.bytes, read.faults);
    // A named set whose description the editor cannot read shows under its folder's name, not its own.
    if (read.aboutFault || (read.bytes.about && !parseAbout(*read.bytes.about)))
        findings.push_back({FindingKind::BadDescription, kindInfo(FindingKind::BadDescription).severity, setFolder,
                            {}, std::string(AboutFileName) + " o'qilmaydi yoki noto'g'ri: muharrir to'plamni nomi "
                                                             "bilan emas, papkasi bilan ko'rsatadi"});
    return findings;
}

std::vector<Finding> SetChecker::checkBytes(const SetBytes& bytes) const
{
    // Roles without bytes are turned into faults of the Missing kind, so a set in memory gets the
    // same findings as a folder lacking those files. The folder stays empty, and the description
    // is not judged on this path.
    std::vector<FileFault> missing;
    for (const SetRole role : SetRoles)
        if (!bytes[role])
            missing.push_back({role, ReadFault::Missing, std::string(setFileName(role)), {}});
    return check({}, bytes, missing);
}

std::vector<Finding> SetChecker::check(const std::string& folder, const SetBytes& bytes,
                                       const std::vector<FileFault>& faults) const
{
    std::vector<Finding> findings;
    // Gives the lines of a role, or reports why there are none. Bytes take precedence, and faults
    // are searched when there are no bytes. A role with neither is passed over in silence, so the
    // caller must supply a fault for a missing file.
    const auto readable = [&](SetRole role) -> std::optional<LineBuffer> {
        if (bytes[role])
            return LineBuffer(*bytes[role]);
        // The saying belongs to no crossword stage, so it falls back to SayingStage.
        const int stage = stageOfRole(role).value_or(SayingStage);
        for (const FileFault& fault : faults)
            if (fault.role == role) {
                auto [kind, message] = unreadableFile(fault);
                findings.push_back({kind, kindInfo(kind).severity, folder, {PlacePart::File, stage, 0}, std::move(message)});
            }
        return std::nullopt;
    };
    std::vector<StageFile> stages;
    for (int stage = 1; stage <= 3; ++stage) {
        const std::optional<LineBuffer> lines = readable(stageRole(stage));
        // One unreadable file does not stop the others from being checked.
        if (!lines)
            continue;
        // A stage whose text was not fit for checking by cell returns nothing and takes no part in
        // the comparison of words below.
        if (std::optional<StageText> text = checkStage(folder, stage, *lines, findings))
            stages.push_back({folder, stage, std::move(*text)});
    }
    // Runs after the loop because a word may be repeated in another crossword, so the stages have
    // to be collected first.
    checkRepeatedWords(stages, findings);
    if (const std::optional<LineBuffer> saying = readable(SetRole::Saying))
        checkSaying(folder, *saying, findings);
    return findings;
}

std::optional<StageText> SetChecker::checkStage(const std::string& folder, int number, const LineBuffer& lines,
                                                std::vector<Finding>& findings) const
{
    // Inside this method number is the stage's number and hides the helper function of the same
    // name.
    Report report{folder, number, findings};
    if (!checkFileText(lines, number, report))
        return std::nullopt;

    StageText stage = stageFromLines(lines);
    // The grid rules get the real line count as well, since the rows alone do not show whether a
    // line was absent or empty.
    sayAll(checkGrid(stage, number, lines.lineCount()), stage, report);
    checkClues(stage, m_labelFont, report);
    // A file short of lines already says so once; its missing clues are not each a finding.
    if (lines.lineCount() >= static_cast<std::size_t>(StageLineCount))
        checkStageWords({folder, number, stage}, findings);
    // A stage short of lines is returned too, so the words it does have are compared with the
    // other crosswords.
    return stage;
}

void SetChecker::checkSaying(const std::string& folder, const LineBuffer& lines, std::vector<Finding>& findings) const
{
    Report report{folder, SayingStage, findings};
    if (!checkFileText(lines, SayingStage, report))
        return;

    const SayingText saying = sayingFromLines(lines);
    // The saying counts as empty when all its lines hold nothing but spaces and tabs; one blank
    // line among others is not reported here.
    if (std::all_of(saying.begin(), saying.end(), [](const std::string& line) {
            return line.find_first_not_of(" \t") == std::string::npos;
        }))
        report.add(FindingKind::EmptySaying, {PlacePart::File, SayingStage, 0},
                   "hikmat bo'sh: krossvordlar yechilganda o'quvchiga hech narsa ochilmaydi; hikmatni uch qatorga yozing");
    for (std::size_t i = 0; i < saying.size(); ++i) {
        const int left = layout::SayingLabels[i].x();
        const int right = left + captionWidth(m_labelFont, saying[i]);
        // The labels start at 245, 248 and 240, so up to the edge at 1049 the lines have 804, 801
        // and 809 pixels; the same text may fit in one line and not in another.
        if (right > layout::ClientWidth)
            report.add(FindingKind::SayingOffWindow, {PlacePart::SayingLine, SayingStage, static_cast<int>(i)},
                       "hikmat qatori uzun: oyna chetidan chiqib, oynani kengaytiradi"
                           + cutAdvice(m_labelFont, saying[i], left, layout::ClientWidth));
    }
}

} // namespace krossword
