// Where "O'yinda sinash" starts the game: the game plays a grade's set only from savollar/<subject>/<grade>/
// below its working folder, so a named set is tried from a play folder of its own.
#pragma once

#include <QString>
#include <QStringList>

namespace TrialFolder {

// The folder to start the game in so that the menu's grade plays the set in setFolder. For a grade's set
// (…/savollar/<subject>/<grade>) the folder holding that savollar/, as it is. For a named set, trialRoot,
// filled with the set in its subject and grade, the other grades' sets and the sounds from the first of
// dataFolders that holds them (the teacher's, then the shipped ones). Empty, with the reason in problem,
// for a folder that is neither, or where trialRoot cannot be filled.
QString playFolderFor(const QString& setFolder, const QString& trialRoot, const QStringList& dataFolders,
                      QString& problem);

} // namespace TrialFolder
