// A set folder as four files in memory, and putting one in place whole: staged beside its place, then renamed.
#pragma once

#include "editor/model/SetDraft.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace SetFolder {

// The four files of a set by name (krs1.txt, krs2.txt, krs3.txt, hikmat.txt), bytes as on disk.
using Files = std::map<QString, QByteArray>;

QStringList fileNames();

// The set's files as they are on disk; false with the reason where one cannot be read.
bool read(const QString& folder, Files& files, QString& problem);

// The files the game's format gives a draft (a blank draft: a blank set).
Files fromDraft(const krossword::SetDraft& draft);

// Whether the bytes are a set in the game's format as they stand: read with the game's reader, nothing to
// repair. Where not, problem says the first thing that would have to be repaired.
bool isWholeSet(const Files& files, QString& problem);

// Puts the files at target as one step that other programs see whole or not at all: they are written into
// a folder beside target, which then takes target's place (an old target is moved aside first and removed
// after). Nothing but those files is in the new folder; false with the reason, and target as it was.
bool place(const QString& target, const Files& files, QString& problem);

// Removes a set folder the same way: moved aside in one step, then deleted.
bool remove(const QString& target, QString& problem);

} // namespace SetFolder
