// krossword-check's command line: its options, its help, the set folders it walks and the summary it ends with.
// The options are read by QCommandLineParser; what the command says stays its own, in Uzbek.
#include "CheckCommand.h"
#include "SetChecker.h"
#include "SetFolderNames.h"

#include "crossword/Board.h"
#include "crossword/Catalogue.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>

namespace krossword {

namespace {

// runCheck hands these back as a plain int, which an unscoped enum allows without a cast. The end
// of the help text lists the same three numbers with their meanings, so a changed value must be
// changed there too.
enum ExitStatus : int { Clean = 0, Faults = 1, BadUsage = 2 };

// What readArguments leaves for runCheck. Reading stops at the first help or unknown option, so
// help and unknownOption are never both set; strict and folders then hold only what stood before
// it, and runCheck does not use them.
struct Command {
    bool help = false;
    bool strict = false;
    std::vector<std::string> folders;
    std::optional<std::string> unknownOption;
};

// The arguments in their order, each parsed on its own: the first help or unknown option decides, wherever
// it stands. An option counts only as written here (-h, --help, --strict): the parser would also take "--h",
// compacted ones ("-hh") and "--" as the end of options, and the command has always refused those.
Command readArguments(const std::vector<std::string>& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption strict(QStringLiteral("strict"));
    parser.addOptions({help, strict});
    Command command;
    for (const std::string& argument : arguments) {
        const QString text = QString::fromStdString(argument);
        // The parser takes the first entry for the program's name, so one has to stand before the
        // argument. Each call drops the results of the one before, which lets a single parser
        // serve the whole loop.
        const bool parsed = parser.parse({QStringLiteral("krossword-check"), text});
        const QStringList names = parser.optionNames();
        // A plain word gives no option name and one positional argument. "--" gives neither, so it
        // is no folder and ends up refused below.
        const bool folder = names.isEmpty() && parser.positionalArguments().size() == 1;
        // The option is spelled again from the name the parser found and compared with what was
        // typed. "--h" gives the name "h", spelled "-h", which differs; "-hh" gives two names and
        // fails on the count.
        const bool option = names.size() == 1
            && text == (names[0].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + names[0];
        if (!parsed || !(folder || option)) {
            command.unknownOption = argument;
            return command;
        }
        // Both spellings belong to one option, so this holds for -h and --help alike. Returning
        // here leaves later arguments unread, even an unknown option.
        if (parser.isSet(help)) {
            command.help = true;
            return command;
        }
        if (parser.isSet(strict))
            command.strict = true;
        else
            command.folders.push_back(argument);
    }
    return command;
}

// "      kasr: reason" lines; the words one term may stand inside share its line.
std::string allowedTermsText()
{
    std::string text;
    const std::span<const AllowedTerm> terms = AllowedTerms;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const AllowedTerm& term = terms[i];
        if (i > 0 && terms[i - 1].answer == term.answer)
            continue;
        text += "      " + std::string(term.answer);
        std::string within;
        for (std::size_t k = i; k < terms.size() && terms[k].answer == term.answer; ++k)
            if (!terms[k].within.empty())
                within += (within.empty() ? "" : ", ") + std::string(terms[k].within);
        if (!within.empty())
            text += " (" + within + " ichida)";
        text += ": " + std::string(term.reason) + "\n";
    }
    return text;
}

// Greedy lines of at most width characters, each ended.
std::string wrapped(const std::string& text, std::size_t width = 80)
{
    // Reading word by word turns any run of spaces or line breaks into a single space, so the
    // caller's own spacing is lost.
    std::istringstream words(text);
    std::string out;
    std::string line;
    for (std::string word; words >> word;) {
        // The 1 is the space before the word. At width 80 a line of 70 bytes still takes a word of
        // 9 (70 + 1 + 9 = 80), but one of 10 starts a new line. A word longer than the width is
        // not split and stands on a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line + "\n";
}

// "  savollar/1/7, 2-krossvord, 4-qator so'zi     krs2.txt ning 4-satri": places as findings name them, beside
// the line of the file each stands for.
std::string placeExamples()
{
    constexpr std::size_t LineColumn = 47;
    const std::string folder = setFolderFor(Subjects.front().id, Grades.back());
    const auto example = [&](int stage, int line, std::string_view where) {
        std::string text = "  " + folder + ", " + placeText(placeOfLine(stage, line));
        text.resize(std::max(text.size() + 1, LineColumn), ' ');
        return text + std::string(where) + "\n";
    };
    return example(2, 4, "krs2.txt ning 4-satri") + example(2, 11, "krs2.txt ning 11-satri (4 + 7)")
        + example(2, 18, "krs2.txt ning 18-satri (4 + 14)") + example(SayingStage, 2, "hikmat.txt ning 2-satri");
}

// "  - text" wrapped at 80 characters, its later lines under the text.
std::string bullet(const std::string& text)
{
    std::string out;
    std::string line = "  -";
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (line.size() + 1 + word.size() > 80) {
            out += line + "\n";
            line = "   ";
        }
        line += " " + word;
    }
    return out + line + "\n";
}

// Every kind of the severity, a bullet each in the kinds' order, the list ended by a full stop.
std::string kindsText(Severity severity)
{
    std::vector<FindingKind> kinds;
    for (const KindInfo& kind : findingKinds())
        if (kind.severity == severity)
            kinds.push_back(kind.kind);
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string help = kindHelp(kinds[i]);
        // A line that leads into a list of its own ends in its colon.
        text += bullet(help.ends_with(':') ? help : help + (i + 1 < kinds.size() ? ";" : "."));
        if (kinds[i] == FindingKind::AnswerInOtherClue)
            text += allowedTermsText();
    }
    return text;
}

// The help calls the catalogue's sets "to'qqizala" (all nine): another count needs its own word there.
static_assert(Subjects.size() * Grades.size() == 9);

std::string helpText()
{
    // Folder names, subjects and grades come from the catalogue and follow it; the counts and line
    // numbers written inside the literals below do not, and have to be kept in step by hand.
    const std::vector<std::string> folders = catalogueSetFolders();
    std::string subjectNames;
    for (const Subject& subject : Subjects) {
        std::string name(subject.name);
        // The unsigned char parameter matters: tolower is undefined for a negative value, which a
        // plain char can hold for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        subjectNames += (subjectNames.empty() ? "" : ", ") + name;
    }
    // Everything in the raw literals is printed as it stands, indentation and line breaks
    // included. A wrapped passage ends its own last line, so the line break that opens the next
    // literal makes the blank line after it.
    return R"(Foydalanish: krossword-check [--strict] [--help] [TO'PLAM_PAPKASI...]

)" + wrapped("Krossword o'yinining savol to'plamlarini tekshiradi. To'plam papkasi berilmasa, joriy papkadagi "
                    + folders.front() + " ... " + folders.back() + " to'qqizala to'plam tekshiriladi. Fayllar "
                    "o'yinning o'zi o'qiganidek o'qiladi.") + R"(
  --strict   ogohlantirishlar ham xato hisoblanadi (chiqish kodi 1)
  --help     shu yordamni ko'rsatadi

)" + wrapped("To'plam papkasi: savollar/<fan>/<sinf>, fan " + subjectRange("-") + " (" + subjectNames
                    + "), sinf " + gradeRange("-") + "; o'yin boshqa papkani o'qimaydi. Muharrirning nomli "
                    "to'plami (ichida " + std::string(AboutFileName) + " bo'lgan papka) ham tekshiriladi.") + R"(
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
)" + placeExamples() + R"(Butun fayl yoki papkaga oid topilmada qator yo'q. Oxirida jami soni chiqadi.

Xatolar (o'yin xato beradi, krossvordni yechib bo'lmaydi yoki o'quvchi yoza olmaydi):
)" + kindsText(Severity::Error) + R"(
Ogohlantirishlar (o'yin ishlaydi, lekin ko'rinishi yoki o'ynalishi buziladi):
)" + kindsText(Severity::Warning) + R"(
Chiqish kodlari:
  0  xato yo'q (--strict bilan ogohlantirish ham yo'q)
  1  xato bor (--strict bilan ogohlantirish ham)
  2  noto'g'ri foydalanish
)";
}

} // namespace

int runCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const Command command = readArguments(arguments);
    if (command.unknownOption) {
        err << "krossword-check: noma'lum parametr: " << *command.unknownOption << "\n"
            << "Yordam uchun: krossword-check --help\n";
        return BadUsage;
    }
    if (command.help) {
        out << helpText();
        return Clean;
    }
    std::vector<std::string> folders = command.folders;
    const std::vector<Finding> findings = checkFolders(folders);
    std::size_t errors = 0;
    std::size_t warnings = 0;
    for (const Finding& finding : findings) {
        out << formatFinding(finding) << "\n";
        ++(finding.severity == Severity::Error ? errors : warnings);
    }
    // Started in the wrong folder: the one line says so, with nothing to count.
    if (findings.size() == 1 && findings.front().kind == FindingKind::NoSetsFolder)
        return Faults;
    if (folders.empty())
        folders = catalogueSetFolders();
    out << folders.size() << " ta to'plam tekshirildi: " << errors << " xato, " << warnings << " ogohlantirish\n";
    return errors > 0 || (command.strict && warnings > 0) ? Faults : Clean;
}

std::vector<Finding> checkFolders(const std::vector<std::string>& folders)
{
    if (folders.empty()) {
        // Started in the wrong folder: one finding says so, not one for each file of every set.
        std::error_code error;
        if (!std::filesystem::is_directory(SetsRoot, error))
            return {{FindingKind::NoSetsFolder, Severity::Error, std::string(SetsRoot), {},
                     "bu papkada savollar papkasi yo'q: krossword-check ni savollar papkasi turgan papkada ishga "
                     "tushiring yoki to'plam papkasini bering (masalan, " + exampleFolder() + ")"}};
        return checkFolders(catalogueSetFolders());
    }
    const SetChecker checker;
    std::vector<Finding> findings;
    for (const std::string& folder : folders) {
        std::vector<Finding> found = checker.checkSet(folder);
        findings.insert(findings.end(), found.begin(), found.end());
    }
    return findings;
}

} // namespace krossword
