// The main program: the application, the two screens wired together, the menu shown, the event loop.
#include "Program.h"
#include "crossword/DataFolders.h"
#include "crossword/Unit1.h"
#include "menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/BringUp.h"
#include "toolkit/ScreenFit.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Accessibility::installFactories();
    // The game's icon on both windows (and on an error box), in every size compiled in.
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/icon")); sizes.hasNext();)
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
    ScreenFit::scaleToFit({TForm2::ClientSize, TForm1::LargestClientSize});

    const Program program(DataFolders::playRoots());
    // Active from the start, so "Yakunlash" really holds the keyboard focus, with or without a window manager.
    program.menu().show();
    bringToFront(&program.menu());
    return application.exec();
}
