// The least that a Qt program does to show a window: the yardstick for the program's start.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application{argc, argv};
    QLabel window{"TORVELA"};
    window.setGeometry(363, 144, 640, 480); // Over the centre of the screen, which is watched.
    window.show();
    return QApplication::exec();
}
