#pragma once

#include <QList>

// The Maintenance page's erasers of logs, caches, Safari data and the Help
// Viewer and Spotlight indexes. They read no control: the page hands them what
// its ticked boxes stand for, and shows what they return.
//
// Nothing is ever removed outside the item named: an item is handed to "rm"
// only when every folder between its base (the home folder, the per-user
// temporary folder or the system root) and the item is a real folder, not a
// link; a link among the items is removed itself, never entered; and no item
// that is, or holds, the home folder or a temporary folder the program or the
// user relies on is removed.
namespace Erasers {

// What came of an erase.
enum class Outcome {
    Complete,   // every removal asked for succeeded
    Failed,     // some removal failed or was refused as unsafe
    NoRights,   // administrator rights were not given: what needs them is left
    NoHome,     // the home folder is unusable: nothing was run
    NotStarted, // nothing was done, and the user has been told or cancelled
};

enum class Kind { Logs, Caches, Safari, HelpViewer };

// What the erase of a tab can take, one a box of the tab: a group of logs,
// caches or Safari files ("All" is every log of its owner).
enum class Item {
    // "Logs": the user's, then the computer's.
    LogsUserCrashReporter,
    LogsUserDiagnosticReports,
    LogsUserSync,
    LogsUserAll,
    LogsComputerCrashReporter,
    LogsComputerFileService,
    LogsComputerDiagnosticReports,
    LogsComputerDirectoryService,
    LogsComputerAll,
    // "Caches": the system's, then the user's.
    CachesSystemKernel,
    CachesSystemBoot,
    CachesSystemDNS,
    CachesSystemDataDetectors,
    CachesSystemCUPS,
    CachesUserDesktop,
    CachesUserQuickTime,
    CachesUserDockIcons,
    CachesUserMail,
    CachesUserPreferencePanes,
    CachesUserTemporaryItems,
    CachesUserSoftwareUpdates,
    CachesUserQuickLook,
    CachesUserFontRegistry,
    // "Safari".
    SafariCache,
    SafariHistory,
    SafariCookies,
    SafariFormValues,
    SafariTopSites,
    SafariLastSession,
    SafariLocalStorage,
    SafariDownloadHistory,
};

// The items whose boxes are ticked.
using Ticks = QList<Item>;

// Whether the home folder can be erased in: an absolute path other than "/".
bool HomeUsable();

// The erase of the "Logs" tab: the user's logs as the user, the computer's as
// root. After a cancelled or refused request for administrator rights no
// further root removal is tried, so the user is asked once.
Outcome EraseLogs(const Ticks& ticks);
// The erase of the "Caches" tab. Administrator rights are obtained first, and
// only when a ticked group needs them; NotStarted when they were not given.
Outcome EraseCaches(const Ticks& ticks);
// The erase of the "Safari" tab, once Safari has quit.
Outcome EraseSafariData(const Ticks& ticks);
// Removes the user's Help Viewer preferences and caches.
Outcome EraseHelpViewerIndex();
// Prepares the bundle's "launchmdutil" and runs it as root to erase the boot
// volume's Spotlight index. Shows its own failures; success shows nothing.
void EraseSpotlightIndex();

// Shows the eraser's closing message: "...is now complete." only for
// Complete; nothing for NotStarted.
void ShowOutcome(Kind kind, Outcome outcome);
// Tells that Safari could not be closed, so nothing was erased.
void ShowSafariStillOpen();

} // namespace Erasers
