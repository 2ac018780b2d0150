// A .krossword file: sets that go to another computer in one file, a zip of set folders with a manifest.
#pragma once

#include "editor/sets/NamedSets.h"

#include <QString>
#include <QStringList>

#include <vector>

struct PackedSet {
    krossword::SetAbout about;
    // The set its grade plays where it comes from: installing it makes it the grade's set there too.
    bool forGrade = false;
    krossword::SetBytes files; // the four set files; the description is about
};

namespace SetPack {

inline constexpr const char* ManifestName = "krossword.json";
inline constexpr qint64 MaxPackBytes = 16 * 1024 * 1024;
// A set file is a few kilobytes; an entry larger than this, packed or unpacked, is not one.
inline constexpr qint64 MaxEntryBytes = 64 * 1024;

// The set in a folder, ready to pack: a named set with its description or a grade's set
// (savollar/<subject>/<grade>); false with the reason for anything else or a set that needs repair.
bool fromFolder(const QString& setFolder, PackedSet& set, QString& problem);

// "Barcha to'plamlarim": the grades' sets the teacher changed from the shipped ones, each for its grade;
// then every named set. Where forGrade (the export's "o'z sinfiga berilsin"), a named set goes to its
// grade on the other computer where no set of the pack goes there already (the first by name). False with
// the reason where a set cannot be packed.
bool allSets(const QString& teacherFolder, const QString& shippedFolder, bool forGrade, std::vector<PackedSet>& sets,
             QString& problem);

// Writes the sets into one file, replacing it in one step.
bool write(const QString& fileName, const std::vector<PackedSet>& sets, QString& problem);

// Reads a pack made elsewhere. Everything is checked before anything is used: a zip whose central
// directory is whole, the manifest, every entry a set file of a folder the manifest declares (no other
// name, no link, no folder outside), each within MaxEntryBytes, each set a set in the game's format that a
// pupil can solve. Any breach gives no sets and the reason: the set, the file or crossword, the row.
bool read(const QString& fileName, std::vector<PackedSet>& sets, QString& problem);

// Installs read sets into a data folder, one set at a time, each whole or not at all. Into a teacher's
// folder each set becomes a named set (one with the same name and the same files is left as it is; a
// different one of that name gets a new name), and a set its grade played is given to the grade, the
// teacher's own grade set kept as a named set; a grade's set that has no name but the grade's goes only
// to the grade. Into the machine-wide folder (machine) only the grades'
// sets go. Says what was done, a line each, and which folders now hold the sets, for each set in the
// file's order that went anywhere: the grade's folder for a set given to its grade, else the named set
// made or found the same. problem is set where a set could not be installed (the sets before it stay
// installed).
struct Installed {
    QStringList report;
    QStringList folders;
};
Installed install(const std::vector<PackedSet>& sets, const QString& dataFolder, bool machine,
                  const QString& shippedDataFolder, QString& problem);

} // namespace SetPack
