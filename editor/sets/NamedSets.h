// A teacher's named sets: any number per subject and grade, each a set folder in the game's format with a
// small description file beside the set files; and the sets the game's menu plays, one per grade.
#pragma once

#include "crossword/PuzzleSet.h"
#include "editor/sets/SetFolder.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

struct NamedSet {
    QString folder;
    krossword::SetAbout about;
};

namespace NamedSets {

// Below a data folder (the teacher's or the machine's): toplamlar/<folder>/ holds named sets, each with
// toplam.json; savollar/<subject>/<grade>/ holds the set the game plays for that grade.
inline constexpr const char* LibraryFolderName = "toplamlar";
inline constexpr const char* DescriptionFileName = "toplam.json";
QString libraryOf(const QString& dataFolder);
QString gradeFolder(const QString& dataFolder, int subject, int grade);

// "Geografiya · 6-sinf", and "Geografiya 6-sinf" where a name is wanted.
QString gradeTitle(int subject, int grade);
QString gradeSetName(int subject, int grade);

// A description held to the rules of every description (krossword::checkAbout): as it is kept (the name
// trimmed, the author and the date cut), or nothing with what is wrong in the teacher's words.
std::optional<krossword::SetAbout> checkedAbout(const krossword::SetAbout& about, QString& problem);

// A description as JSON (toplam.json, a pack's list of sets) and back from a pack's entry, which fromJson
// holds to the same rules.
QJsonObject toJson(const krossword::SetAbout& about);
std::optional<krossword::SetAbout> fromJson(const QJsonObject& object, QString& problem);

// What a set folder is: a named set's description, or for savollar/<subject>/<grade> the grade's set.
std::optional<krossword::SetAbout> describe(const QString& setFolder);

// The named sets below a data folder, by subject, grade and name.
std::vector<NamedSet> list(const QString& dataFolder);

// wanted, or "wanted (2)", "wanted (3)" ... whichever no named set of the data folder has.
QString uniqueName(const QString& dataFolder, const QString& wanted);

// A new named set of these files, under a folder named after it; its name is made unique first.
bool create(const QString& dataFolder, krossword::SetAbout about, const krossword::SetBytes& files, NamedSet& made, QString& problem);
bool rename(const NamedSet& set, const QString& name, QString& problem);
bool remove(const NamedSet& set, QString& problem);

// Makes these files the set that the menu's grade plays (savollar/<subject>/<grade> of the data folder).
// Where keepReplaced, a grade set the teacher made that would be lost (not the shipped one in
// shippedDataFolder, nor a copy of a named set) is first kept as a named set, whose name goes in kept.
bool giveToGrade(const QString& dataFolder, int subject, int grade, const krossword::SetBytes& files,
                 const QString& shippedDataFolder, bool keepReplaced, QString& kept, QString& problem);

// "Asl to'plamni tiklash": the shipped set of the grade played again, the teacher's one kept as above.
bool restoreShipped(const QString& dataFolder, int subject, int grade, const QString& shippedDataFolder,
                    QString& kept, QString& problem);

// What a write cut short by a kill or a power cut left below a data folder, finished or rolled back (at
// the editor's start, before any set is read).
void recover(const QString& dataFolder);

} // namespace NamedSets
