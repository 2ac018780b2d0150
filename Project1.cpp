// The main program: into the folder of sets to play, the menu screen first, so it is the main window, then
// the crossword screen, hidden.
#include "crossword/DataFolders.h"
#include "crossword/Unit1.h"
#include "menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/BringUp.h"
#include "toolkit/ScreenFit.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <memory>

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
    DataFolders::enterPlayFolder();

    const auto menu = std::make_unique<TForm2>();
    Form2 = menu.get();
    const auto crossword = std::make_unique<TForm1>();
    Form1 = crossword.get();

    // Active from the start, so "Yakunlash" really holds the keyboard focus, with or without a window manager.
    Form2->show();
    bringToFront(Form2);
    const int status = application.exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return status;
}
