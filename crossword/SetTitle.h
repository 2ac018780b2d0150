// What a set is called wherever it is named: the editor's window, the worksheets, the set picker and the
// commands. A grade's set by the catalogue, a named set by its description.
#pragma once

#include "PuzzleSet.h"

#include <optional>
#include <string>

namespace krossword {

// UTF-8 text: "Matematika", "5-sinf"; a named set's subject carries its name: "Geografiya: Tabiat hodisalari".
struct SetTitle {
    std::string subject;
    std::string grade; // empty where nothing names a grade
    int gradeNumber = 0;
    bool operator==(const SetTitle&) const = default;
};

// The title of the catalogue's set of a subject and grade.
SetTitle gradeSetTitle(int subject, int grade);

// A set without a description, by its folder's names: "savollar/1/5" is "Matematika", "5-sinf"; a folder
// that names no grade is titled by its own name.
SetTitle titleOfFolder(const std::string& setFolder);

// A named set by its subject, name and grade; a set without a description (or with one that cannot be
// read) by its folder.
SetTitle titleOfSet(const std::string& setFolder, const std::optional<SetAbout>& about);
// The same for the set folder as the one reader reads its description.
SetTitle titleOfSet(const std::string& setFolder);

} // namespace krossword
