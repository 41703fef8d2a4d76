#include "ProgramServices.h"
#include "app/App.h"
#include "app/Entry.h"
#include "framework/Application.h"

#include <QTimer>

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    Application::setApplicationName(QStringLiteral("Vantor Reri"));
    InstallAppServices(ProgramServices());
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
    App::Instance().Event_Open();
    Application::QuitWhenLastWindowCloses();
    // For the start-up benchmark: end once the shown window's first events
    // have been handled and the event loop waits for more.
    if (qEnvironmentVariableIsSet("VANTOR_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &application, [] { QTimer::singleShot(0, &QCoreApplication::quit); });
    return Application::exec();
}
