#include "app/App.h"
#include "app/Entry.h"
#include "panes/main/wndMain.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor Reri"));
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
    App::Instance().SetMainWindowMaker(&wndMain::Make);
    App::Instance().OpenMainWindow();
    // For the start-up benchmark: end once the shown window's first events
    // have been handled and the event loop waits for more.
    if (qEnvironmentVariableIsSet("VANTOR_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &application, [] { QTimer::singleShot(0, &QCoreApplication::quit); });
    return QApplication::exec();
}
