// The floor of start-up: the least a Qt Widgets program does to put a 1091 x 565 window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(1091, 565);
    window.show();
    return application.exec();
}
