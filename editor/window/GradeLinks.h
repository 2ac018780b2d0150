// Which named set each grade was given with "Sinfga berish", so that a later save of that set reaches the
// pupils too, and the picker and the technician's command can say which set a grade plays.
#pragma once

#include "crossword/PuzzleSet.h"
#include "folders/DataFolders.h"

#include <QString>

#include <optional>

namespace GradeLinks {

// Remembers, in the teacher's folder, that the grade was given the named set in namedFolder.
void link(int subject, int grade, const QString& namedFolder);

// The named set the grade was given, while the teacher's grade set still holds exactly its files; nothing
// where the grade was given none, the set is gone, or either has changed since.
std::optional<QString> linkedSet(int subject, int grade);

// After the named set in namedFolder was saved from `before` to `after`: where its grade was given it and
// still plays `before`, the grade is given `after` too, and its title is returned ("Geografiya · 6-sinf").
// Empty where no grade follows the set; empty with the reason in problem where the grade could not be
// written (it then plays `before`, whole).
QString follow(const QString& namedFolder, const krossword::SetBytes& before, const krossword::SetBytes& after,
               QString& problem);

// The name of the named set the grade was given, where the game plays it from the teacher's folder and the
// grade still holds exactly its files.
std::optional<QString> givenName(const DataFolders::SetSource& source, int subject, int grade);

// Where the game plays the grade's set from, and the named set it was given while it still plays it:
// "o'z papkangizda — "Tabiat hodisalari"", "kompyuterning umumiy papkasida, /var/lib/krossword".
QString playedFrom(const DataFolders::SetSource& source, int subject, int grade);

// "krossword-editor --qaysi": a line for each grade of the catalogue, as the game started in the working
// folder would play it on this account.
QStringList playedByEveryGrade();

} // namespace GradeLinks
