// krossword-check: checks puzzle set folders for teachers; see --help.
#include "SetChecker.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // Font metrics need a platform; a terminal without a display still gets one.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    QGuiApplication application(argc, argv);
    return krossword::runCheck(arguments, std::cout, std::cerr);
}
