// krossword-print SETFOLDER -o FILE.pdf [options]: worksheets of a set for a lesson without computers.
#include "editor/model/SetDraft.h"
#include "editor/worksheet/Worksheet.h"
#include "translations/QtUzbek.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <iostream>

namespace {

// Turns a command line into a PDF of printable pages. readArguments fills the set folder, the
// output name and the PrintOptions; main then settles which folder is meant, reads its files,
// parses them into a draft and hands draft, title and options to writeWorksheetPdf. Help and the
// final message go to standard output, warnings and errors to standard error. The exit code is 0
// for success or help, 2 for a command line that cannot be used, and 1 where the folder holds no
// set or the PDF is not written.
const char* const Usage =
    "Foydalanish: krossword-print TO'PLAM_PAPKASI -o FAYL.pdf [--faqat-varaqlar | --faqat-javoblar]\n"
    "                             [--mavzu MATN] [--topshiriq MATN] [--sozlar-banki]\n"
    "                             [--ikkitadan] [--katta-jadval]\n"
    "To'plamning uch krossvordini o'quvchi varaqlari (har biri bir A4 sahifa) va\n"
    "o'qituvchi uchun javoblar sahifasi qilib PDF faylga yozadi.\n"
    "  --faqat-varaqlar  faqat o'quvchi varaqlari\n"
    "  --faqat-javoblar  faqat javoblar sahifasi\n"
    "  --mavzu MATN      har sahifa sarlavhasi ostidagi mavzu qatori\n"
    "  --topshiriq MATN  savollar ustidagi topshiriq qatori\n"
    "  --sozlar-banki    har varaqda yettita javob o'zbek alifbosi tartibida\n"
    "  --ikkitadan       bir A4 varaqqa (yotiq) ikkitadan: o'rtasidan qirqiladi\n"
    "  --katta-jadval    kataklari kattaroq jadval (5-sinf uchun)\n";

// The options after the folder; false where they do not make a command.
bool readArguments(const std::vector<std::string>& arguments, std::string& folder, std::string& output,
                   krossword::PrintOptions& options)
{
    // The two --faqat options match only while both kinds of page are still on, so a second one,
    // the same or the other, falls through to return false and at least one kind is left to print.
    // A second folder is refused too, while a repeated -o replaces the earlier name.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // ++i steps over an option's value so that it is not read as the folder. An -o at the very
        // end matches no branch and is refused. The value is taken whatever it looks like: "-o
        // --mavzu" names the output file --mavzu.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "-o" && hasValue)
            output = arguments[++i];
        else if (argument == "--mavzu" && hasValue)
            options.topic = QString::fromStdString(arguments[++i]);
        else if (argument == "--topshiriq" && hasValue)
            options.instructions = QString::fromStdString(arguments[++i]);
        else if (argument == "--faqat-varaqlar" && options.key && options.worksheets)
            options.key = false;
        else if (argument == "--faqat-javoblar" && options.key && options.worksheets)
            options.worksheets = false;
        else if (argument == "--sozlar-banki")
            options.wordBank = true;
        else if (argument == "--ikkitadan")
            options.twoPerSheet = true;
        else if (argument == "--katta-jadval")
            options.largeBoard = true;
        else if (folder.empty() && !argument.starts_with('-'))
            folder = argument;
        else
            return false;
    }
    // An empty argument, as from an unset shell variable in quotes, counts as not given.
    return !folder.empty() && !output.empty();
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a platform; a terminal without a display still gets one.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor loads the platform plugin, so the variable above must be set before it.
    QGuiApplication application(argc, argv);
    QtUzbek::install();
    // Qt's arguments, in UTF-8: on Windows argv is in the ANSI code page, which loses most users' names.
    std::vector<std::string> arguments;
    for (const QString& argument : application.arguments().mid(1))
        arguments.push_back(argument.toStdString());
    // Help is recognised only as the first argument; after a folder, -h is an unknown option and
    // ends with code 2.
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h")) {
        std::cout << Usage;
        return 0;
    }
    std::string folder, output;
    krossword::PrintOptions options;
    if (!readArguments(arguments, folder, output, options)) {
        std::cerr << Usage;
        return 2;
    }

    const QString setFolder = krossword::setFolderOf(QString::fromStdString(folder));
    if (!krossword::holdsSet(setFolder)) {
        std::cerr << "krossword-print: " << krossword::notASetText(setFolder).toStdString() << "\n";
        return 1;
    }
    const krossword::SetFolderRead read = krossword::readSetFolder(setFolder.toStdString());
    const krossword::SetReading reading = krossword::readSet(read.bytes);
    // Problems found in the set do not stop the run: each is printed as a warning and the draft
    // goes to the PDF all the same.
    for (const QString& problem : reading.problems)
        std::cerr << "krossword-print: ogohlantirish: " << problem.toStdString() << "\n";
    QString problem;
    // A set without an about file passes nullopt, leaving titleOfSet only the folder to work from.
    if (!krossword::writeWorksheetPdf(QString::fromStdString(output), reading.draft,
                                      krossword::titleOfSet(setFolder.toStdString(),
                                                            read.bytes.about ? krossword::parseAbout(*read.bytes.about)
                                                                             : std::nullopt),
                                      options, problem)) {
        std::cerr << "krossword-print: " << problem.toStdString() << "\n";
        return 1;
    }
    // The full path shows where a relative output name ended up.
    std::cout << "PDF yozildi: " << QFileInfo(QString::fromStdString(output)).absoluteFilePath().toStdString() << "\n";
    return 0;
}
