// krossword-check's command line: its options, its help, the set folders it walks and the summary it ends with.
// The options are read by QCommandLineParser; what the command says stays its own, in Uzbek.
#include "CheckCommand.h"
#include "SetChecker.h"
#include "SetFolderNames.h"
#include "WordFindings.h"

#include "crossword/Board.h"
#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <sstream>

namespace krossword {

namespace {

enum ExitStatus : int { Clean = 0, Faults = 1, BadUsage = 2 };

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
        const bool parsed = parser.parse({QStringLiteral("krossword-check"), text});
        const QStringList names = parser.optionNames();
        const bool folder = names.isEmpty() && parser.positionalArguments().size() == 1;
        const bool option = names.size() == 1
            && text == (names[0].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + names[0];
        if (!parsed || !(folder || option)) {
            command.unknownOption = argument;
            return command;
        }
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
    const std::span<const AllowedTerm> terms = allowedTerms();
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
    std::istringstream words(text);
    std::string out;
    std::string line;
    for (std::string word; words >> word;) {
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
    const auto example = [&](std::string_view file, int line, std::string_view where) {
        std::string text = "  " + findingPlace({Severity::Error, setFilePath(folder, file), line, {}});
        text.resize(std::max(text.size() + 1, LineColumn), ' ');
        return text + std::string(where) + "\n";
    };
    const std::string_view stage2 = setFileName(SetRole::Stage2);
    return example(stage2, 4, "krs2.txt ning 4-satri") + example(stage2, 11, "krs2.txt ning 11-satri (4 + 7)")
        + example(stage2, 18, "krs2.txt ning 18-satri (4 + 14)")
        + example(setFileName(SetRole::Saying), 2, "hikmat.txt ning 2-satri");
}

// The help calls the catalogue's sets "to'qqizala" (all nine): another count needs its own word there.
static_assert(Subjects.size() * Grades.size() == 9);

std::string helpText()
{
    const std::vector<std::string> folders = catalogueSetFolders();
    std::string subjectNames;
    for (const Subject& subject : Subjects) {
        std::string name(subject.name);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        subjectNames += (subjectNames.empty() ? "" : ", ") + name;
    }
    return R"(Foydalanish: krossword-check [--strict] [--help] [TO'PLAM_PAPKASI...]

)" + wrapped("Krossword o'yinining savol to'plamlarini tekshiradi. To'plam papkasi berilmasa, joriy papkadagi "
                    + folders.front() + " ... " + folders.back() + " to'qqizala to'plam tekshiriladi. Fayllar "
                    "o'yinning o'zi o'qiganidek o'qiladi.") + R"(
  --strict   ogohlantirishlar ham xato hisoblanadi (chiqish kodi 1)
  --help     shu yordamni ko'rsatadi

)" + wrapped("To'plam papkasi: savollar/<fan>/<sinf>, fan " + subjectRange("-") + " (" + subjectNames
                    + "), sinf " + gradeRange("-") + "; o'yin boshqa papkani o'qimaydi.") + R"(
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
  - papka berilmagan, joriy papkada esa savollar papkasi yo'q;
  - papka )" + setFolderPattern() + R"( emas, yo'q yoki papka o'rnida fayl;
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
    if (folders.empty()) {
        // Started in the wrong folder: one line says so, not a finding for each file of every set.
        std::error_code error;
        if (!std::filesystem::is_directory(SetsRoot, error)) {
            out << formatFinding({Severity::Error, std::string(SetsRoot), 0,
                                  "bu papkada savollar papkasi yo'q: krossword-check ni savollar papkasi turgan "
                                  "papkada ishga tushiring yoki to'plam papkasini bering (masalan, "
                                      + exampleFolder() + ")"})
                << "\n";
            return Faults;
        }
        folders = catalogueSetFolders();
    }

    const SetChecker checker;
    std::size_t errors = 0;
    std::size_t warnings = 0;
    for (const std::string& folder : folders) {
        for (const Finding& finding : checker.checkSet(folder)) {
            out << formatFinding(finding) << "\n";
            ++(finding.severity == Severity::Error ? errors : warnings);
        }
    }
    out << folders.size() << " ta to'plam tekshirildi: " << errors << " xato, " << warnings << " ogohlantirish\n";
    return errors > 0 || (command.strict && warnings > 0) ? Faults : Clean;
}

} // namespace krossword
