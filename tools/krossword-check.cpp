// krossword-check: checks puzzle set folders for teachers; see --help.
#include "SetChecker.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>

int main(int argc, char* argv[])
{
    // Font metrics need a platform; a terminal without a display still gets one.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The checker's output is its own lines only: Qt's notes (a missing XDG_RUNTIME_DIR as root, font
    // configuration) mean nothing to a teacher. Only a fatal one, which ends the program, is shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    QGuiApplication application(argc, argv);
    return krossword::runCheck(arguments, std::cout, std::cerr);
}
