#pragma once

#include <exception>

class SUUpdaterMBS;
class TarvelUpdates;
class TarvelWebNotices;
class TimerWebNoticeCheck;

// The online services' share of the program-wide services (the others are in
// core/GlobalMethods.h, app/StartUp.h, app/MenuCommands.h and
// prefs/GlobalMethodsPrefs.h). The program's entry hands the operations the
// start-up and the quit call to app/ (app/Services.h).
namespace GlobalMethods {

// An exception that nothing caught has been reported in this run.
extern bool AppCrashed;
// Made once by the start-up, kept until the program ends.
extern TarvelWebNotices* xWebNoticeChecker;
extern TimerWebNoticeCheck* tmrWebNoticeCheck;
extern TarvelUpdates* xUpdateChecker;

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

} // namespace GlobalMethods
