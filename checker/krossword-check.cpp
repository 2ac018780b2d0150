// krossword-check: checks puzzle set folders for teachers; see --help.
#include "CheckCommand.h"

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
    QGuiApplication application(argc, argv);
    // Qt's arguments, in UTF-8: on Windows argv is in the ANSI code page, which loses most users' names.
    std::vector<std::string> arguments;
    for (const QString& argument : application.arguments().mid(1))
        arguments.push_back(argument.toStdString());
    return krossword::runCheck(arguments, std::cout, std::cerr);
}
