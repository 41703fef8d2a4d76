/*
 * Runs the frame's application buttons for a settings page, and each returns at once while Busy()
 * is true. ShowInFinder, Launch and Quit also need Application(), and Quit runs inside Waiting.
 * Relaunch only runs killall on each process named in Description().
 */
#include "panes/main/ApplicationPage.h"

#include "settings/ApplicationXPN.h"
#include "settings/Engine.h"

void ApplicationPage::ShowInFinder() {
    if (!Busy() && Application())
        Application()->ShowInFinder();
}

void ApplicationPage::Launch() {
    if (!Busy() && Application())
        Application()->Launch();
}

void ApplicationPage::Quit() {
    const ApplicationXPNRef application = Application();
    if (!Busy() && application)
        Waiting([&] { application->Quit(true); });
}

void ApplicationPage::Relaunch() {
    if (Busy())
        return;
    for (const QString& process : Description().processes)
        Engine::DoTaskXPN(QStringLiteral("/usr/bin/killall"), {process});
}
