// The yardstick of the start-up benchmark: a bare Qt program that shows an
// empty 600 x 480 window under a menu bar and, with VANTOR_QUIT_WHEN_IDLE
// set, ends as the program does once the window is shown and the event loop
// is idle.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    auto* content = new QWidget(&window);
    content->setFixedSize(600, 480);
    window.setCentralWidget(content);
    window.show();
    if (qEnvironmentVariableIsSet("VANTOR_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &application, [] { QTimer::singleShot(0, &QCoreApplication::quit); });
    return QApplication::exec();
}
