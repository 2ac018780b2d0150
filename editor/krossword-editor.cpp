// krossword-editor [SETFOLDER | SETFILE]: the teacher's set editor; without a set, the teacher's own sets.
#include "EditorWindow.h"
#include "TeacherFolder.h"

#include "toolkit/Accessibility.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Accessibility::installFactories();

    EditorWindow window;
    const QStringList arguments = application.arguments().mid(1);
    // A file or folder from the file manager; one that is not a set is refused with a message, and the
    // teacher's own sets open instead.
    if (arguments.isEmpty() || !window.openFolder(arguments.first())) {
        QString problem;
        const QString folder = TeacherFolder::prepare(problem);
        if (folder.isEmpty()) {
            QMessageBox::critical(nullptr, QStringLiteral("Krossword muharriri"), problem);
            return 1;
        }
        if (!window.openFolder(folder))
            return 1;
    }
    window.resize(1200, 640);
    window.show();
    return application.exec();
}
