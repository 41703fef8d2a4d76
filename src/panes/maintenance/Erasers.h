#pragma once

#include <QList>
#include <QString>
#include <span>

// The Maintenance page's erasers of logs, caches, Safari data and the Help
// Viewer and Spotlight indexes. They read no control: the page hands them what
// its ticked boxes stand for, and shows what they return. The groups of the
// erase tabs and their folders are one table here, which the page also reads
// to find its boxes and to measure the sizes it shows.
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

// Where a folder of a group lies.
enum class Base {
    System,         // its path is a system path, under the system root
    UserLibrary,    // below the user's Library folder
    PerUserTemp,    // below the per-user temporary folder
    UserDomainTemp, // the user domain's temporary folder itself
};
// What a folder of a group is for: the erase, the group's size, or both.
enum class Use { EraseAndMeasure, Erase, Measure };
struct Folder {
    Base base;
    QString path; // below its base ("" for the base itself), or the system path
    Use use = Use::EraseAndMeasure;
};
// How the erase takes a ticked group's folders. A folder of the system is
// removed as root, any other as the user.
enum class Removal {
    Each,        // each folder, whether it is there or not
    EachPresent, // each folder that is there
    Matching,    // the entries of the folder that match the pattern, through the shell
    Entries,     // every entry of the folder, each itself, as root
    FlushDNS,    // no folder: the directory service's cache is emptied
};
// A box of an erase tab: the item it stands for, the name that its box (and
// on the "Logs" tab its size label) ends in, and its folders.
struct Group {
    Item item;
    const char* name;
    Removal removal;
    QList<Folder> folders;
    const char* pattern = nullptr; // for Matching
};

// The groups of a tab, in the order of its boxes, in which they are erased
// and measured; none for the Help Viewer.
std::span<const Group> Groups(Kind kind);

// The folders the groups lie below, each looked up once for an erase or a
// size refresh. Without a usable home folder nothing below it is found.
class Bases {
public:
    Bases();
    // The folder's path; empty when its base is missing.
    QString Path(const Folder& folder) const;
    // The folder that removing a folder of the base must stay inside.
    QString Within(Base base) const;

private:
    QString mHome, mPerUserTemp, mUserDomainTemp;
};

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
