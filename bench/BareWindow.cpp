// The yardstick of the start-up benchmark: a bare Qt program that shows an
// empty 600 x 480 window under a menu bar and, with VANTOR_QUIT_WHEN_PAINTED
// set, ends as the program does once the window has been painted.
#include "framework/QuitWhenPainted.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QuitWhenPainted::InstallWhenAsked(application);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    auto* content = new QWidget(&window);
    content->setFixedSize(600, 480);
    window.setCentralWidget(content);
    window.show();
    return QApplication::exec();
}
