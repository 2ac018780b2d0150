// The set the editor opens when it is given none. The teacher's folder holds only the teacher's own work:
// shipped and machine-wide sets are opened where they are, and a grade's set lands in the teacher's folder
// only when the teacher saves a change to it.
#pragma once

#include <QString>

namespace TeacherFolder {
// The first grade's set (savollar/1/5) where the game finds it: the teacher's, the machine-wide, the
// installed, else the working folder's. Nothing is copied. Empty, with the reason in problem, where no
// folder holds it.
QString prepare(QString& problem);
// Where a change to the grade set in setFolder is saved: the same grade's folder in the teacher's sets
// where setFolder is a grade's set of another folder (machine-wide or installed); setFolder itself otherwise.
QString saveTarget(const QString& setFolder);
} // namespace TeacherFolder
