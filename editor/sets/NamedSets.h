// A teacher's named sets: any number per subject and grade, each a set folder in the game's format with a
// small description file beside the set files; and the sets the game's menu plays, one per grade.
#pragma once

#include "editor/sets/SetFolder.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

// What a set is: its name, the subject and grade of the catalogue it is for, who made it and when.
struct SetAbout {
    QString name;
    int subject = 0;
    int grade = 0;
    QString author;
    QString date; // yyyy-MM-dd
    bool operator==(const SetAbout&) const = default;
};

struct NamedSet {
    QString folder;
    SetAbout about;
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

// A description as JSON and back; fromJson checks every field (a name of at most 80 characters without
// control characters, a subject and a grade of the catalogue) and says what is wrong.
QJsonObject toJson(const SetAbout& about);
std::optional<SetAbout> fromJson(const QJsonObject& object, QString& problem);

// What a set folder is: a named set's description, or for savollar/<subject>/<grade> the grade's set.
std::optional<SetAbout> describe(const QString& setFolder);

// The named sets below a data folder, by subject, grade and name.
std::vector<NamedSet> list(const QString& dataFolder);

// wanted, or "wanted (2)", "wanted (3)" ... whichever no named set of the data folder has.
QString uniqueName(const QString& dataFolder, const QString& wanted);

// A new named set of these files, under a folder named after it; its name is made unique first.
bool create(const QString& dataFolder, SetAbout about, const SetFolder::Files& files, NamedSet& made, QString& problem);
bool rename(const NamedSet& set, const QString& name, QString& problem);
bool remove(const NamedSet& set, QString& problem);

// Makes these files the set that the menu's grade plays (savollar/<subject>/<grade> of the data folder).
// Where keepReplaced, a grade set the teacher made that would be lost (not the shipped one in
// shippedDataFolder, nor a copy of a named set) is first kept as a named set, whose name goes in kept.
bool giveToGrade(const QString& dataFolder, int subject, int grade, const SetFolder::Files& files,
                 const QString& shippedDataFolder, bool keepReplaced, QString& kept, QString& problem);

// "Asl to'plamni tiklash": the shipped set of the grade played again, the teacher's one kept as above.
bool restoreShipped(const QString& dataFolder, int subject, int grade, const QString& shippedDataFolder,
                    QString& kept, QString& problem);

} // namespace NamedSets
