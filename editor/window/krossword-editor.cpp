// krossword-editor [SETFOLDER | SETFILE | FILE.krossword]: the teacher's set editor; without a set, the
// first grade's set where the game finds it. krossword-editor --export/--import: sets in and out without a
// window; krossword-editor --qaysi: which set each grade plays on this account.
#include "editor/window/EditorWindow.h"
#include "editor/window/GradeLinks.h"
#include "editor/sets/NamedSets.h"
#include "editor/sets/SetCommands.h"
#include "editor/window/SetDialogs.h"
#include "editor/window/SetPicker.h"
#include "editor/window/TeacherFolder.h"

#include "folders/DataFolders.h"
#include "platform/Console.h"
#include "toolkit/Accessibility.h"
#include "translations/QtUzbek.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QStringList commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    if (commandLine == QStringList{QStringLiteral("--qaysi")}) {
        // A technician's check on a pupil's account: which set each grade plays, and from where.
        Console::attachToParent();
        QCoreApplication application(argc, argv);
        QTextStream out(stdout);
        for (const QString& line : GradeLinks::playedByEveryGrade())
            out << line << '\n';
        return 0;
    }
    if (SetCommands::isSetCommand(commandLine)) {
        // No window: a technician's script may run it where there is no display.
        Console::attachToParent();
        QCoreApplication application(argc, argv);
        NamedSets::recover(DataFolders::teacherFolder());
        NamedSets::recover(DataFolders::machineFolder());
        QTextStream out(stdout);
        QTextStream err(stderr);
        return SetCommands::run(application.arguments().mid(1),
                                {DataFolders::teacherFolder(), DataFolders::machineFolder(), DataFolders::installedFolder()},
                                out, err);
    }
    QApplication application(argc, argv);
    Accessibility::installFactories();
    QtUzbek::install();
    // A save or an install that a kill or a power cut stopped is finished or rolled back before any set is read.
    NamedSets::recover(DataFolders::teacherFolder());

    EditorWindow window;
    const QStringList arguments = application.arguments().mid(1);
    // A .krossword file (from a file manager) is installed in the teacher's own sets, then opened. A set's
    // file or folder opens; one that is not a set is refused with a message, and the teacher's own sets
    // open instead: the last one opened, else the first grade's.
    const bool pack = !arguments.isEmpty() && arguments.first().endsWith(QStringLiteral(".krossword"), Qt::CaseInsensitive);
    if (arguments.isEmpty() || pack || !window.openFolder(arguments.first())) {
        QString problem;
        const QString folder = TeacherFolder::prepare(problem);
        if (folder.isEmpty()) {
            QMessageBox::critical(nullptr, QStringLiteral("Krossword muharriri"), problem);
            return 1;
        }
        const QString last = SetPicker::last();
        if ((last.isEmpty() || !window.openFolder(last)) && !window.openFolder(folder))
            return 1;
    }
    window.resize(1200, 640);
    window.show();
    if (pack) {
        const QString installed = SetDialogs::importPack(&window, arguments.first());
        if (!installed.isEmpty()) {
            SetPicker::remember(installed);
            window.openFolder(installed);
        }
    }
    return application.exec();
}
