#pragma once

// Services of the folders above this one (online/, prefs/) that the
// application's menu commands call. They are declared here and defined there,
// so that this folder reaches them without including anything that lies above
// it.

namespace GlobalMethods {

// online/: checks for a newer version; userStarted is true for the menu
// command, false for the check at start.
void ShowCheckForUpdates(bool userStarted);
// online/: opens a new bug report form.
void ShowReportABug();

// prefs/: brings the preferences window to the front, or opens it on the pane
// last shown.
void ShowPreferencesWindow();

} // namespace GlobalMethods
