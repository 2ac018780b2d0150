// Which stage files the game refuses to play: those whose format findings mean a wrong grid on the board or
// a stage no pupil can solve. Everything else plays as it is read, odd bytes and missing clues included.
#pragma once

#include "SetFiles.h"

#include <optional>
#include <string>

namespace krossword {

// Why the lines of stage file number stage (1..3) cannot be played, as the reason of a file-open message
// ("Line 3 is UTF-8, not single bytes"); nothing where the stage can be played.
std::optional<std::string> unplayableReason(const LineBuffer& lines, int stage);

} // namespace krossword
