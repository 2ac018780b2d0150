// The subjects and grades the game offers: their ids, their Uzbek names, and the folders their sets are in.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krossword {

// Every set is savollar/<subject>/<grade>, each folder named by its id written out.
inline constexpr std::string_view SetsRoot = "savollar";

struct Subject {
    int id;
    std::string_view name;
};

// In the menu's order: a column of grade labels each.
inline constexpr std::array<Subject, 3> Subjects{{{1, "Matematika"}, {2, "Ingliz tili"}, {3, "Geografiya"}}};

// A grade and the letters its crosswords give away in a word as the shipped sets do, which the editor
// proposes: the first letter of a word of at least firstFrom cells, and the middle one of a word of at least
// middleFrom cells (0: never).
struct GradeRule {
    int grade;
    std::size_t firstFrom;
    std::size_t middleFrom;
};
inline constexpr std::array<GradeRule, 3> GradeRules{{{5, 5, 7}, {6, 6, 0}, {7, 8, 0}}};
// The grades alone, in the menu's order: a row of grade labels each.
inline constexpr std::array<int, GradeRules.size()> Grades = [] {
    std::array<int, GradeRules.size()> grades{};
    for (std::size_t i = 0; i < grades.size(); ++i)
        grades[i] = GradeRules[i].grade;
    return grades;
}();

// One set of the catalogue: a subject's id and a grade. Its folder is worked out where it is read.
struct SetId {
    int subject;
    int grade;
    bool operator==(const SetId&) const = default;
};
// The set a run starts with, before a grade is chosen.
inline constexpr SetId DefaultSet{1, 5};

// A subject's name by its id, empty for an id the catalogue lacks; a grade as the pupil reads it: "5-sinf".
std::string_view subjectName(int id);
std::string gradeName(int grade);
// A grade's rule; a grade the catalogue lacks gives nothing away.
GradeRule gradeRule(int grade);

// The id a subject's or a grade's folder name stands for, where the catalogue has one.
std::optional<int> subjectOfFolder(std::string_view name);
std::optional<int> gradeOfFolder(std::string_view name);

// Every set folder, subject by subject and grade by grade: savollar/1/5, savollar/1/6 ... savollar/3/7.
std::vector<std::string> catalogueSetFolders();

} // namespace krossword
