// The subjects and grades the game offers.
#include "Catalogue.h"

#include "SetFiles.h"

namespace krossword {

std::string_view subjectName(int id)
{
    // A linear scan over three entries; if two shared an id, the first would win.
    for (const Subject& subject : Subjects)
        if (subject.id == id)
            return subject.name;
    // The views point at the names in Subjects, which last as long as the program, so a caller may
    // keep one.
    return {};
}

std::string gradeName(int grade)
{
    return std::to_string(grade) + "-sinf";
}

GradeRule gradeRule(int grade)
{
    for (const GradeRule& rule : GradeRules)
        if (rule.grade == grade)
            return rule;
    // The result carries the asked grade even here, so its grade field does not show that the
    // catalogue lacks it.
    return {grade, 0, 0};
}

std::optional<int> subjectOfFolder(std::string_view name)
{
    // The ids are written out and compared as text, so "1" matches but "01", "+1" and "1 " do not.
    for (const Subject& subject : Subjects)
        if (std::to_string(subject.id) == name)
            return subject.id;
    return std::nullopt;
}

std::optional<int> gradeOfFolder(std::string_view name)
{
    for (const int grade : Grades)
        if (std::to_string(grade) == name)
            return grade;
    return std::nullopt;
}

std::vector<std::string> catalogueSetFolders()
{
    std::vector<std::string> folders;
    for (const Subject& subject : Subjects)
        for (const int grade : Grades)
            folders.push_back(setFolderFor(subject.id, grade));
    return folders;
}

} // namespace krossword
