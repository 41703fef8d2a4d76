/*
 * Starts the program: it sets up the application, its name and quitting on termination signals,
 * installs the program's services, runs each entry, opens the app, and runs the event loop until
 * the last window closes before returning its status.
 */
#include "ProgramServices.h"
#include "app/App.h"
#include "app/Entry.h"
#include "framework/Application.h"
#include "framework/QuitWhenPainted.h"
#include "platform/AppVersion.h"
#include "platform/cf/PreferenceDomains.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    Application::setApplicationName(AppVersion::ProductName);
    Application::QuitOnTerminationSignals();
    InstallAppServices(ProgramServices());
    QuitWhenPainted::InstallWhenAsked(application);
    Entry::RunAll();
    App::Instance().Event_Open();
    Application::QuitWhenLastWindowCloses();
    const int status = Application::Run();
    // Pending preference changes are written while everything still exists.
    PreferenceDomains::Instance().SynchronizePending();
    return status;
}
