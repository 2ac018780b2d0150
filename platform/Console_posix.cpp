// On Linux every program's standard output is the terminal it was started from, if any.
#include "platform/Console.h"

namespace Console {
void attachToParent() {}
} // namespace Console
