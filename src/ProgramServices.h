#pragma once

#include "app/Services.h"
#include "online/GlobalMethodsOnline.h"
#include "panes/main/wndMain.h"
#include "prefs/GlobalMethodsPrefs.h"
#include "prefs/wndInitialSetup.h"

// The program's own implementations of what app/ needs from the folders above
// it: installed by main.cpp, and by the test programs before their tests.
inline AppServices ProgramServices() {
    return {
        .newMainWindow = NewMainWindow,
        .isMainWindow = IsMainWindow,
        .handleException = GlobalMethods::HandleException,
        .showCheckForUpdates = GlobalMethods::ShowCheckForUpdates,
        .checkForWebNotices = GlobalMethods::CheckForWebNotices,
        .crashLogCheck = GlobalMethods::CrashLogCheck,
        .makeOnlineCheckers = GlobalMethods::MakeOnlineCheckers,
        .loadAppcastFramework = GlobalMethods::LoadAppcastFramework,
        .setAppcastAutomaticChecks = GlobalMethods::SetAppcastAutomaticChecks,
        .showReportABug = GlobalMethods::ShowReportABug,
        .showPreferencesWindow = GlobalMethods::ShowPreferencesWindow,
        .showInitialSetupModal = ShowInitialSetupModal,
    };
}
