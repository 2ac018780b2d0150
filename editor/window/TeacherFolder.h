// The teacher's own copy of the sets, made on first use, so that the shipped sets stay whole.
#pragma once

#include <QString>

namespace TeacherFolder {
// The set folder the editor opens without an argument: savollar/1/5 in the teacher's sets folder. On first
// use the shipped savollar/ and sound/ are copied there (from the installed data folder, else from a folder
// of sets the editor was started in), each set the teacher lacks, so that a partial savollar/ is completed
// and no set already there is overwritten. Empty, with the reason in problem, where that cannot be done.
QString prepare(QString& problem);
} // namespace TeacherFolder
