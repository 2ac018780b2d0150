// krossword-print SETFOLDER -o FILE.pdf: worksheets of a set for a lesson without computers.
#include "SetDraft.h"
#include "Worksheet.h"


#include <QGuiApplication>

#include <iostream>

namespace {

const char* const Usage = "Foydalanish: krossword-print TO'PLAM_PAPKASI -o FAYL.pdf\n"
                          "To'plamning uch krossvordini o'quvchi varaqlari (har biri bir A4 sahifa) va\n"
                          "o'qituvchi uchun javoblar sahifasi qilib PDF faylga yozadi.\n";

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a platform; a terminal without a display still gets one.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Copied before QGuiApplication is built, since Qt removes the options it knows from argv. A
    // Qt option such as -platform is therefore treated below as an unknown one.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string folder, output;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            std::cout << Usage;
            return 0;
        }
        // -o takes the next argument whatever it looks like. As the last argument it has no value,
        // so it falls through to the final branch, which empties both strings and leads to the
        // usage text.
        if (arguments[i] == "-o" && i + 1 < arguments.size())
            output = arguments[++i];
        else if (folder.empty() && !arguments[i].starts_with('-'))
            folder = arguments[i];
        else
            folder = output = {};
    }
    // Exit code 2 means wrong arguments and 1 a PDF that could not be written.
    if (folder.empty() || output.empty()) {
        std::cerr << Usage;
        return 2;
    }

    // Built after the platform variable is set, because the constructor reads it.
    QGuiApplication application(argc, argv);
    const krossword::SetReading reading = krossword::readSet(folder);
    // Reading problems are only warnings: readSet still returns a draft, with empty lines for a
    // missing file.
    for (const QString& problem : reading.problems)
        std::cerr << "krossword-print: ogohlantirish: " << problem.toStdString() << "\n";
    QString problem;
    if (!krossword::writeWorksheetPdf(QString::fromStdString(output), reading.draft,
                                      krossword::titleOfFolder(QString::fromStdString(folder)), problem)) {
        std::cerr << "krossword-print: " << problem.toStdString() << "\n";
        return 1;
    }
    return 0;
}
