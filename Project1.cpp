// The main program: the menu screen first, so it is the main window, then the crossword screen, hidden.
#include "crossword/Unit1.h"
#include "menu/Unit2.h"
#include "toolkit/Fonts.h"
#include "toolkit/Picture.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    const std::future<void> fontConfiguration = Fonts::readConfigurationAhead();
    // The menu's background (Image1's picture in its box) takes longest to get ready: it starts first.
    Picture::decodeAhead(QStringLiteral(":/pictures/meadow.jpg"), QSize(1073, 524));
    QApplication application(argc, argv);
    Fonts::registerSubstitutes();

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
