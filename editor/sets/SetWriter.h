// The one writer of set folders. A save, a save under another name, an install, giving a set to a grade,
// restoring the shipped set, a rename and a removal all replace a whole set folder in one step, so that
// after a kill, a power cut or a full disk the folder holds the old set or the new one, whole.
#pragma once

#include "crossword/PuzzleSet.h"

#include <QString>

namespace SetWriter {

// Makes target hold this set: its files by role, and toplam.json where about holds bytes; a file without
// bytes is left out. Any other file an old target holds is kept. The new folder is written beside target,
// flushed to the disk, and only then takes target's place. False with the reason in Uzbek, naming the set
// as setName, where it could not: target is then as it was.
bool replace(const QString& target, const krossword::SetBytes& set, const QString& setName, QString& problem);

// Removes a set folder in one step: renamed aside, then deleted.
bool remove(const QString& target, const QString& setName, QString& problem);

// Whether this user may write a set into folder: the folder, or where it does not exist yet, its nearest
// existing parent, is a folder this user may write to.
bool mayWrite(const QString& folder);

// Whether a folder's name is one the writer gives a folder while it writes: never a set, in any list.
bool isStaging(const QString& folderName);

// What a write cut short left beside the sets in parent is finished or rolled back: a staged set that is
// whole takes an empty place, and is removed where the place holds a set; a set moved aside goes back
// where its place is empty. Nothing that holds the only whole copy of a set is removed.
void recover(const QString& parent);

} // namespace SetWriter
