// The subjects and grades the game offers: their ids, their Uzbek names, the folders their sets are in, the
// letters a grade gives away, where the menu shows them, and the subject terms a clue may print.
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

// A control's top-left on the menu's client area, in pixels.
struct MenuPlace {
    int x;
    int y;
};

struct Subject {
    int id;
    std::string_view name;
    // Its picture over its menu column: a file of the game's pictures, the top-left of its 80 x 80 box, and
    // whether it is stretched over the box (else drawn at its own size, only its top-left showing).
    std::string_view picture;
    MenuPlace picturePlace;
    bool pictureStretched;
    // The spaces before its name in the menu's line of subject names, which stand each name over its column.
    int headerGap;
    // Its menu column of grade labels, a place for each grade of GradeRules, in that order.
    std::array<MenuPlace, GradeRules.size()> gradePlaces;
};

// In the menu's order: a column of grade labels each.
inline constexpr std::array<Subject, 3> Subjects{{
    {1, "Matematika", "maths@2x.jpg", {228, 24}, true, 0, {{{168, 176}, {168, 288}, {168, 408}}}},
    {2, "Ingliz tili", "english@2x.jpg", {452, 24}, true, 7, {{{416, 176}, {416, 288}, {416, 400}}}},
    {3, "Geografiya", "geography@2x.jpg", {668, 24}, false, 6, {{{656, 184}, {656, 288}, {656, 392}}}},
}};
// Every set of the catalogue, a grade of a subject each: the menu's grade labels.
inline constexpr std::size_t SetCount = Subjects.size() * GradeRules.size();

// A subject term that a clue may print although it is the answer of a row: the term on its own (within is
// empty; in other rows' clues only), or inside one longer word (within; in any clue). Lower case. They are
// the mathematics sets' terms, and the checker allows them in every set.
struct AllowedTerm {
    std::string_view answer;
    std::string_view within;
    std::string_view reason;
};
inline constexpr std::array<AllowedTerm, 5> AllowedTerms{{
    {"kasr", "", "kasrlar mavzusida surat, maxraj, to'g'ri, noto'g'ri va aralash kasr \"kasr\" so'zi bilan "
                 "ta'riflanadi, boshqa so'z yo'q"},
    {"tenglama", "", "chiziqli tenglama va tenglamalar sistemasi atamalarining o'zi \"tenglama\" so'zini talab "
                     "qiladi"},
    {"burchak", "uchburchak", "ko'pburchaklarning nomi \"burchak\" so'zini o'z ichiga oladi, boshqa nomi yo'q"},
    {"burchak", "to'rtburchak", "ko'pburchaklarning nomi \"burchak\" so'zini o'z ichiga oladi, boshqa nomi yo'q"},
    {"burchak", "ko'pburchak", "ko'pburchaklarning nomi \"burchak\" so'zini o'z ichiga oladi, boshqa nomi yo'q"},
}};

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
