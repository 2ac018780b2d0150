// A set folder's bytes as the editor reads them whole, and whether bytes are a set in the game's format.
#pragma once

#include "crossword/PuzzleSet.h"
#include "editor/model/SetDraft.h"

#include <QString>
#include <QStringList>

namespace SetFolder {

// The set's files as they are on disk, every one read whole (toplam.json too, where it is there); false
// with which file could not be read and why, in Uzbek, where one could not.
bool read(const QString& folder, krossword::SetBytes& bytes, QString& problem);

// Why a file of a set could not be read, for the teacher: "krs1.txt faylini boshqa dastur ushlab turibdi".
QString faultText(const krossword::FileFault& fault);
// A text as above for each file of the set as read that could not be read, toplam.json too; a missing set
// file only where missingCounts.
QStringList faultTexts(const krossword::SetFolderRead& read, bool missingCounts);

// Whether the bytes are a set in the game's format as they stand and a pupil can solve it: all four files,
// nothing the editor's reading would repair, no open cell whose letter no key gives. Where not, problem says
// the first thing that is wrong, as it is in the files.
bool isWholeSet(const krossword::SetBytes& bytes, QString& problem);

// Whether two sets have the same four files (their descriptions aside).
bool sameFiles(const krossword::SetBytes& a, const krossword::SetBytes& b);

} // namespace SetFolder
