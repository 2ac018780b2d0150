// krossword-editor --export FILE SETFOLDER… and --import FILE [--machine]: sets in and out without a window,
// for a technician's script.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace SetCommands {

struct Folders {
    QString teacher;
    QString machine;
    QString shipped;
};

bool isSetCommand(const QStringList& arguments);

// Runs the command; prints a line per set written or installed to out, the reason for a failure to err.
// Returns the exit status: 0 when every set was done, 1 when not (a damaged or foreign file installs
// nothing), 2 for arguments it does not take.
int run(const QStringList& arguments, const Folders& folders, QTextStream& out, QTextStream& err);

} // namespace SetCommands
