// krossword-check's command line: its options, its help, the set folders it walks and the summary it ends with.
#pragma once

#include "SetChecker.h"

#include <ostream>
#include <string>
#include <vector>

namespace krossword {

// The whole command: arguments without the program name, findings and the summary to out, usage
// errors to err. Returns the exit status: 0 clean, 1 errors (or warnings with --strict), 2 bad usage.
// Needs a QGuiApplication unless the arguments are only --help or bad.
int runCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What the command finds in these set folders, in the order it prints them; with no folder, in the
// catalogue's folders below the working directory, or the one finding that it has none.
std::vector<Finding> checkFolders(const std::vector<std::string>& folders);

} // namespace krossword
