// The main program: into the folder of sets to play, the menu screen first, so it is the main window, then
// the crossword screen, hidden.
#include "crossword/DataFolders.h"
#include "crossword/Unit1.h"
#include "menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Fonts.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Fonts::registerSubstitutes();
    Accessibility::installFactories();
    DataFolders::enterPlayFolder();

    const auto menu = std::make_unique<TForm2>();
    Form2 = menu.get();
    const auto crossword = std::make_unique<TForm1>();
    Form1 = crossword.get();

    Form2->show();
    const int status = application.exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return status;
}
