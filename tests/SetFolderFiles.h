// What the set tests share: a set folder's four files, read as they are on disk.
#pragma once

#include "editor/sets/SetFolder.h"

// The files of a set folder; empty where it cannot be read, which every comparison then shows.
inline SetFolder::Files setOf(const QString& folder)
{
    SetFolder::Files files;
    QString problem;
    SetFolder::read(folder, files, problem);
    return files;
}
