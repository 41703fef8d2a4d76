#pragma once

#include <exception>

class SUUpdaterMBS;
class Window;

// Services of the folders above this one (panes/, online/, prefs/) that the
// start-up and the quit call. They are declared here and defined there, so that
// this folder reaches them without including anything that lies above it.

// online/: the online services.
namespace GlobalMethods {
// Reports an exception that nothing caught (the first of a run; later ones are
// dropped) and ends the program. Always true: the exception has been handled.
bool HandleException(std::exception_ptr exception);
// Checks for a newer version; userStarted is false for the check at start.
void ShowCheckForUpdates(bool userStarted);
// Asks the maker's server for news, when the user allows it.
void CheckForWebNotices();
// Offers the newest crash log of an earlier run.
void CrashLogCheck();
// Makes the web-notice socket, its timer (every 6 hours) and the update-check
// socket, which yields while it waits.
void MakeOnlineCheckers();
// A new updater of the appcast update framework, once that has loaded.
SUUpdaterMBS* NewAppcastUpdater();
// Opens a new bug report form.
void ShowReportABug();
// prefs/: brings the preferences window to the front, or opens it on the pane
// last shown.
void ShowPreferencesWindow();
} // namespace GlobalMethods

// prefs/: the first-run setup assistant, made, filled and shown modally; it
// returns when the assistant has closed.
void ShowInitialSetupModal();

// panes/main/: the main window.
Window* NewMainWindow();
bool IsMainWindow(const Window* window);
