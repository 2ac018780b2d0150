// A windowed program started from a terminal writes its messages to that terminal's console.
#include "platform/Console.h"

#include <cstdio>

#include <windows.h>

namespace Console {

void attachToParent()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The standard streams were opened before there was a console: point them at it.
    std::FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
}

} // namespace Console
