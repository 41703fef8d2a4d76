#pragma once

#include "settings/SettingsPage.h"

// A settings page of an application's own, with the frame's buttons: shows
// its application in the Finder, launches it, asks it to quit, or ends its
// process ("Relaunch"). Each button does nothing while the page is busy or
// without an application.
class ApplicationPage : public SettingsPage {
public:
    using SettingsPage::SettingsPage;

    void ShowInFinder();
    void Launch();
    // Asks the application to quit (a message when it does not run).
    void Quit();
    // Ends the page's processes; writes and reloads nothing.
    void Relaunch();
};
