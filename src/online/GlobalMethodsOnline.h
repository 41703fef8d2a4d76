#pragma once

#include <QString>
#include <cstdint>
#include <exception>

class HTTPSocketXPN;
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
// Made at the first crash-log submission of the run, kept until the program ends.
extern HTTPSocketXPN* xCrashLogsSocket;
// The appcast update framework has loaded; its updater, else nil.
extern bool AppcastLoaded;
extern SUUpdaterMBS* xAppcastChecker;

// Reports an exception that nothing caught (the first of a run; later ones are
// dropped) and ends the program. Always true: the exception has been handled.
bool HandleException(std::exception_ptr exception);
// Checks for a newer version; userStarted is false for the check at start.
void ShowCheckForUpdates(bool userStarted);
// The answer to a check the user started, in a modal message box: "Software
// Update check has been run." over the result.
void ShowUpdateCheckResult(const QString& result);
// Asks the maker's server for its latest notice, when the user allows it and
// no request is under way; the reply arrives at xWebNoticeChecker.
void CheckForWebNotices();
// The address the web-notice check asks: the maker's "/webnotices.php" with
// the product, the running version and the system's name and version.
QString WebNoticesAddress();
// Offers the newest crash log of the program once, at start: when it is new
// and at most 60 days old, the Log Request window asks whether to send it
// (or, with the choice remembered, it is sent at once or never looked for).
// The log is sent in the background to the maker's server only.
void CrashLogCheck();
// Makes the web-notice socket, its timer (every 6 hours) and the update-check
// socket, which yields while it waits.
void MakeOnlineCheckers();
// Loads the appcast update framework when the bundle carries it and makes its
// updater, automatic checking off, with the feed address; otherwise the
// program's own update check serves. A missing framework writes one debug-log
// line; one that refuses to load, or is of another version, shows why.
void LoadAppcastFramework();

// The address of the appcast feed, with the program's name and version and
// the system's name and version as its query.
QString AppcastFeedURL();

// Switches the appcast updater's own automatic checks on or off, when it has
// loaded.
void SetAppcastAutomaticChecks(bool enabled);
// Opens a new bug report form.
void ShowReportABug();
// 1 when version a is newer than b, -1 when older, 0 when equal. Versions are
// compared part by part at their dots, every part present counting (a missing
// part is 0, so 2.1 equals 2.1.0 and 2.1.0.7 is newer than 2.1.0); each part
// is the number it starts with, 0 when it starts with none.
int32_t CompareVersions(const QString& a, const QString& b);
// The user chose not to be reminded of this version again: it is the version
// stored under "SoftwareUpdateIgnoreVersion", compared as a version.
bool IsIgnoredVersion(const QString& version);
// The address the update check asks: the maker's "/versions.php" with the
// product, the running version and the system's name and version.
QString UpdateCheckAddress();

} // namespace GlobalMethods
