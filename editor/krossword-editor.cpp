// krossword-editor [SETFOLDER]: the teacher's set editor; without a folder, the teacher's own sets.
#include "EditorWindow.h"
#include "TeacherFolder.h"

#include "toolkit/Accessibility.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Accessibility::installFactories();

    QString folder;
    const QStringList arguments = application.arguments().mid(1);
    if (!arguments.isEmpty()) {
        folder = arguments.first();
    } else {
        QString problem;
        folder = TeacherFolder::prepare(problem);
        if (folder.isEmpty()) {
            QMessageBox::critical(nullptr, QStringLiteral("Krossword muharriri"), problem);
            return 1;
        }
    }
    EditorWindow window;
    window.openFolder(folder);
    window.resize(1200, 640);
    window.show();
    return application.exec();
}
