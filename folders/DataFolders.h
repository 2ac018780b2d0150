// Where the game's sets live on this machine: the teacher's own sets, the machine-wide ones and the installed ones.
#pragma once

#include "crossword/PlayFolder.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace DataFolders {
// The user's data folder for the game (for example ~/.local/share/krossword), whether it exists or not.
// The same for the game and the editor, whatever the program file is called.
QString teacherFolder();
// The folder an administrator fills for every pupil account, the one `--import --machine` writes (see
// platform/MachineFolder.h).
QString machineFolder();
// The machine-wide folders the game reads, first to last: machineFolder(), then those the desktop's
// environment adds, less the installed and the teacher's folders, which keep their own places.
QStringList machineFolders();
// The shipped savollar/ and sound/ below the install prefix, found from the program file's own folder so
// that a moved or unpacked tree works too.
QString installedFolder();
// The folders the game looks in for each set and each sound, first to last: the working folder (the empty
// root), the teacher's, the machine-wide ones, the installed.
krossword::DataRoots playRoots();

// Which of the folders a set comes from, as a teacher or technician is told.
enum class FolderKind { Teacher, Machine, Installed, Working };
struct SetSource {
    QString root;   // the folder holding savollar/
    FolderKind kind;
};
// The folders below which the editor finds a grade's set, first to last as the game reads them: the
// teacher's, the machine-wide ones, the installed one; the working folder last, for a tree of sets the
// programs run from without being installed.
std::vector<SetSource> setSources();
// The same folders in the game's order, the working folder first, as playRoots() gives them.
std::vector<SetSource> playSources();
// The first of the sources that holds the whole set ("savollar/3/6"); empty where none does.
std::optional<SetSource> sourceOfSet(const QString& setFolder, const std::vector<SetSource>& sources = setSources());
// Where a set comes from, in the words the picker and the technician's command use: "o'z papkangizda",
// "kompyuterning umumiy papkasida, /var/lib/krossword", "o'yin bilan kelgan", "joriy papkada, …".
QString sourceText(const SetSource& source);
} // namespace DataFolders
