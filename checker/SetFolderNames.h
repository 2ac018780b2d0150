// The catalogue's set folders as the checker names them, in its findings and in its help.
#pragma once

#include <string>
#include <string_view>

namespace krossword {

// "1..3", "5-7": the catalogue's first and last subject or grade, with what stands between them.
std::string subjectRange(std::string_view between);
std::string gradeRange(std::string_view between);

// "savollar/<1..3>/<5..7>"
std::string setFolderPattern();

// The set folder a message shows as its example.
std::string exampleFolder();

} // namespace krossword
