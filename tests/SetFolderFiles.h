// What the set tests share: a set folder's four files, read as they are on disk.
#pragma once

#include "editor/sets/SetFolder.h"

#include <QByteArray>

// The four files of a set folder, its description aside; empty where it cannot be read, which every
// comparison then shows.
inline krossword::SetBytes setOf(const QString& folder)
{
    krossword::SetBytes files;
    QString problem;
    SetFolder::read(folder, files, problem);
    files.about.reset();
    return files;
}

// One file of a set's bytes; empty where the set has none.
inline QByteArray fileOf(const krossword::SetBytes& set, krossword::SetRole role)
{
    const std::optional<std::string>& bytes = set[role];
    return bytes ? QByteArray(bytes->data(), qsizetype(bytes->size())) : QByteArray();
}
