// The subjects and grades the game offers: their ids, their Uzbek names, and the folders their sets are in.
#pragma once

#include <array>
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
inline constexpr std::array<int, 3> Grades{5, 6, 7};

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

// The id a subject's or a grade's folder name stands for, where the catalogue has one.
std::optional<int> subjectOfFolder(std::string_view name);
std::optional<int> gradeOfFolder(std::string_view name);

// Every set folder, subject by subject and grade by grade: savollar/1/5, savollar/1/6 ... savollar/3/7.
std::vector<std::string> catalogueSetFolders();

} // namespace krossword
