// The editor's dialogs for sets as wholes: what a set is (name, subject, grade), a new set, exporting to a
// .krossword file and installing one. Each says in Uzbek what it did or why it could not.
#pragma once

#include "editor/sets/NamedSets.h"

#include <QString>

#include <optional>

class QWidget;

namespace SetDialogs {

// The teacher's data folder and the shipped one, as the editor uses them.
QString teacherFolder();
QString shippedFolder();

// Asks for a set's name, subject and grade, starting from initial; with nameOnly the subject and grade are
// shown as they are and only the name is asked.
std::optional<krossword::SetAbout> askAbout(QWidget* parent, const QString& title, const krossword::SetAbout& initial,
                                           bool nameOnly = false);

// "Yangi to'plam": blank or a copy of the set in copyFrom; the new named set's folder, empty if none.
QString newSet(QWidget* parent, const QString& copyFrom);

// "Boshqa nom bilan saqlash": the draft as a new named set, its details asked starting from the open set's;
// the new set's folder, empty if none.
QString saveAs(QWidget* parent, const QString& setFolder, const krossword::SetDraft& draft);

// "Eksport": the set in setFolder, or every set of the teacher that is not as shipped, to a file.
void exportSets(QWidget* parent, const QString& setFolder);

// "Import": shows what the file holds and, asked, installs it (into the machine-wide folder where the
// teacher may write there and chooses so). Without a file name, one is asked for. The grade folder of the
// first set installed, to open; empty if nothing was.
QString importPack(QWidget* parent, QString fileName = {});

} // namespace SetDialogs
