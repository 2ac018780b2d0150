// The catalogue's set folders as the checker names them, in its findings and in its help.
#include "SetFolderNames.h"

#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"

namespace krossword {

std::string subjectRange(std::string_view between)
{
    return std::to_string(Subjects.front().id) + std::string(between) + std::to_string(Subjects.back().id);
}

std::string gradeRange(std::string_view between)
{
    return std::to_string(Grades.front()) + std::string(between) + std::to_string(Grades.back());
}

std::string setFolderPattern()
{
    return std::string(SetsRoot) + "/<" + subjectRange("..") + ">/<" + gradeRange("..") + ">";
}

std::string exampleFolder() { return setFolderFor(Subjects.back().id, Grades.front()); }

} // namespace krossword
