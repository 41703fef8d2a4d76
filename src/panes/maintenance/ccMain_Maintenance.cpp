#include "panes/maintenance/ccMain_Maintenance.h"

#include "core/FolderItemExtension.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/Separator.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "panes/maintenance/Erasers.h"
#include "panes/maintenance/MaintenanceTasks.h"
#include "panes/maintenance/wndLog.h"
#include "platform/DirectorySizeQueue.h"
#include "platform/SystemRoot.h"
#include "platform/UserTemporaryFolders.h"
#include "settings/ApplicationXPN.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QPointer>

namespace {

constexpr char kTabs[] = "tabMaintenanceSettings";
constexpr char kTabCaptions[] = "General\rLogs\rCaches\rSafari\rCron";

constexpr char kLaunchServicesInfo[] =
    "This database keeps track of all the applications which are on this computer, which file types they can "
    "open, where they are located, and the installed version number.\n\n"
    "If an application is not being recognized (such as in the \"Open with...\" menu), rebuilding the Launch "
    "Services Database will likely resolve the problem.";
constexpr char kPreferencesFileCheckInfo[] =
    "Analyzes the preferences files for the installed user, and reports if any are corrupt. Corrupt "
    "preferences "
    "may produce instability or lost settings in the related application. These should be removed.";
constexpr char kPrebindingInfo[] = "This cache helps reduce the time it takes to open Mach-O applications.";
constexpr char kHelpViewerIndexInfo[] =
    "Erasing the index will force a rebuild of the Help Viewer cache, which can "
    "resolve an issue if help pages are not showing up.";
constexpr char kSpotlightIndexInfo[] =
    "If Spotlight is missing files, or fails to work properly, erasing its "
    "index will force it to rebuild it from scratch and reindex the entire boot "
    "volume.";
constexpr char kCronHelp[] = "The above system maintenance scripts are automatically run by the system as "
                             "needed; however, running them "
                             "more often can help keep this system optimized for peak performance.\n\n"
                             "Some common tasks they perform are:"
                             "\n        \u2022 Removes old log files"
                             "\n        \u2022 Remove old temporary files"
                             "\n        \u2022 Clearing out system announcements"
                             "\n        \u2022 Removing stale files from /var/rwho"
                             "\n        \u2022 Removing scratch fax files"
                             "\n        \u2022 Updating the whatis database"
                             "\n        \u2022 Rotating fax log files";

// Every frame is in the page's coordinates, those of a tab's controls too.
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<TabPanel>,          .name = kTabs,                              .left = 12,  .top = 9,   .width = 424, .height = 460,                        .caption = kTabCaptions,                                                                                     .tabIndex = 0},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 52,  .width = 308, .height = 16,                         .caption = "Launch Services Database",                              .index = 0,  .parent = kTabs, .page = 0, .tabIndex = 0,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnLaunchServicesRebuild",         .left = 349, .top = 49,  .width = 75,  .height = 23,                         .caption = "Rebuild",                                                            .parent = kTabs, .page = 0, .tabIndex = 1},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 24,  .top = 76,  .width = 400, .height = 91,  .font = "SmallSystem", .caption = kLaunchServicesInfo,                                     .index = 0,  .parent = kTabs, .page = 0, .tabIndex = 2,  .textAlign = Qt::AlignLeft | Qt::AlignTop, .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 182, .width = 308, .height = 16,                         .caption = "Preferences File Check",                                .index = 1,  .parent = kTabs, .page = 0, .tabIndex = 3,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnPreferencesFileCheck",          .left = 359, .top = 179, .width = 65,  .height = 23,                         .caption = "Check",                                                              .parent = kTabs, .page = 0, .tabIndex = 4},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 24,  .top = 206, .width = 400, .height = 39,  .font = "SmallSystem", .caption = kPreferencesFileCheckInfo,                               .index = 1,  .parent = kTabs, .page = 0, .tabIndex = 5,  .textAlign = Qt::AlignLeft | Qt::AlignTop, .multiline = true},
    {.make = Make<CheckBox>,          .name = "chkCheckPrefsShowErrorsOnly",      .left = 24,  .top = 253, .width = 400, .height = 18,                         .caption = "Only show errors",                                                   .parent = kTabs, .page = 0, .tabIndex = 6},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 286, .width = 308, .height = 16,                         .caption = "Prebinding Cache (dyld_shared_cache)",                  .index = 2,  .parent = kTabs, .page = 0, .tabIndex = 7,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnPrebindingRebuild",             .left = 335, .top = 283, .width = 89,  .height = 23,                         .caption = "Optimize",                                                           .parent = kTabs, .page = 0, .tabIndex = 8},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 24,  .top = 310, .width = 400, .height = 13,  .font = "SmallSystem", .caption = kPrebindingInfo,                                         .index = 2,  .parent = kTabs, .page = 0, .tabIndex = 9,  .textAlign = Qt::AlignLeft},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 338, .width = 308, .height = 16,                         .caption = "Help Viewer Index",                                     .index = 3,  .parent = kTabs, .page = 0, .tabIndex = 10, .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnHelpViewerIndexErase",          .left = 359, .top = 335, .width = 65,  .height = 23,                         .caption = "Erase",                                                              .parent = kTabs, .page = 0, .tabIndex = 11},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 24,  .top = 362, .width = 400, .height = 26,  .font = "SmallSystem", .caption = kHelpViewerIndexInfo,                                    .index = 3,  .parent = kTabs, .page = 0, .tabIndex = 12, .textAlign = Qt::AlignLeft | Qt::AlignTop, .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 403, .width = 308, .height = 16,                         .caption = "Spotlight Index",                                       .index = 4,  .parent = kTabs, .page = 0, .tabIndex = 13, .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnSpotlightIndexErase",           .left = 359, .top = 400, .width = 65,  .height = 23,                         .caption = "Erase",                                                              .parent = kTabs, .page = 0, .tabIndex = 14},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 24,  .top = 427, .width = 400, .height = 26,  .font = "SmallSystem", .caption = kSpotlightIndexInfo,                                     .index = 4,  .parent = kTabs, .page = 0, .tabIndex = 15, .textAlign = Qt::AlignLeft | Qt::AlignTop, .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 49,  .width = 71,  .height = 16,                         .caption = "User Logs",                                             .index = 10, .parent = kTabs, .page = 1, .tabIndex = 0,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<Separator>,         .name = "sepMain",                          .left = 96,  .top = 60,  .width = 328, .height = 2,                                                                                              .index = 0,  .parent = kTabs, .page = 1, .tabIndex = 1},
    {.make = Make<CheckBox>,          .name = "chkLogsUserCrashReporter",         .left = 42,  .top = 77,  .width = 238, .height = 18,                         .caption = "Crash Reporter",                                                     .parent = kTabs, .page = 1, .tabIndex = 2},
    {.make = Make<Label>,             .name = "lblLogsUserCrashReporter",         .left = 326, .top = 78,  .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 3,  .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsUserDiagnosticReports",     .left = 42,  .top = 102, .width = 238, .height = 18,                         .caption = "Diagnostic Reports",                                                 .parent = kTabs, .page = 1, .tabIndex = 4},
    {.make = Make<Label>,             .name = "lblLogsUserDiagnosticReports",     .left = 326, .top = 103, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 5,  .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsUserSync",                  .left = 42,  .top = 127, .width = 238, .height = 18,                         .caption = "Synchronization",                                                    .parent = kTabs, .page = 1, .tabIndex = 6},
    {.make = Make<Label>,             .name = "lblLogsUserSync",                  .left = 326, .top = 128, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 7,  .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsUserAll",                   .left = 42,  .top = 152, .width = 238, .height = 18,                         .caption = "All Logs",                                                           .parent = kTabs, .page = 1, .tabIndex = 8},
    {.make = Make<Label>,             .name = "lblLogsUserAll",                   .left = 326, .top = 153, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 9,  .textAlign = Qt::AlignRight},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 188, .width = 108, .height = 16,                         .caption = "Computer Logs",                                         .index = 11, .parent = kTabs, .page = 1, .tabIndex = 10, .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<Separator>,         .name = "sepMain",                          .left = 131, .top = 199, .width = 293, .height = 2,                                                                                              .index = 1,  .parent = kTabs, .page = 1, .tabIndex = 11},
    {.make = Make<CheckBox>,          .name = "chkLogsComputerCrashReporter",     .left = 42,  .top = 213, .width = 238, .height = 18,                         .caption = "Crash Reporter",                                                     .parent = kTabs, .page = 1, .tabIndex = 12},
    {.make = Make<Label>,             .name = "lblLogsComputerCrashReporter",     .left = 326, .top = 214, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 13, .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsComputerFileService",       .left = 42,  .top = 238, .width = 238, .height = 18,                         .caption = "File Service",                                                       .parent = kTabs, .page = 1, .tabIndex = 14},
    {.make = Make<Label>,             .name = "lblLogsComputerFileService",       .left = 326, .top = 239, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 15, .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsComputerDiagnosticReports", .left = 42,  .top = 263, .width = 238, .height = 18,                         .caption = "Diagnostic Reports",                                                 .parent = kTabs, .page = 1, .tabIndex = 16},
    {.make = Make<Label>,             .name = "lblLogsComputerDiagnosticReports", .left = 326, .top = 264, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 17, .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsComputerDirectoryService",  .left = 42,  .top = 288, .width = 238, .height = 18,                         .caption = "Directory Service",                                                  .parent = kTabs, .page = 1, .tabIndex = 18},
    {.make = Make<Label>,             .name = "lblLogsComputerDirectoryService",  .left = 326, .top = 289, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 19, .textAlign = Qt::AlignRight},
    {.make = Make<CheckBox>,          .name = "chkLogsComputerAll",               .left = 42,  .top = 313, .width = 238, .height = 18,                         .caption = "All Logs",                                                           .parent = kTabs, .page = 1, .tabIndex = 20},
    {.make = Make<Label>,             .name = "lblLogsComputerAll",               .left = 326, .top = 314, .width = 98,  .height = 16,                         .caption = "0 KB",                                                               .parent = kTabs, .page = 1, .tabIndex = 21, .textAlign = Qt::AlignRight},
    {.make = Make<AlertCanvas>,       .name = "cvsAlertLogs",                     .left = 42,  .top = 342, .width = 16,  .height = 16,                                                                                                          .parent = kTabs, .page = 1, .tabIndex = 22},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 66,  .top = 343, .width = 362, .height = 13,  .font = "SmallSystem", .caption = "Computer logs require administrator access to remove.", .index = 5,  .parent = kTabs, .page = 1, .tabIndex = 23, .textAlign = Qt::AlignLeft},
    {.make = Make<TexturedButtonXPN>, .name = "btnLogsErase",                     .left = 344, .top = 434, .width = 80,  .height = 23,                         .caption = "Erase",                                                              .parent = kTabs, .page = 1, .tabIndex = 24},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 49,  .width = 52,  .height = 16,                         .caption = "System",                                                .index = 8,  .parent = kTabs, .page = 2, .tabIndex = 0,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<Separator>,         .name = "sepMain",                          .left = 77,  .top = 60,  .width = 347, .height = 2,                                                                                              .index = 4,  .parent = kTabs, .page = 2, .tabIndex = 1},
    {.make = Make<CheckBox>,          .name = "chkCachesSystemKernel",            .left = 42,  .top = 77,  .width = 244, .height = 18,                         .caption = "Kernel (0 KB)",                                                      .parent = kTabs, .page = 2, .tabIndex = 2},
    {.make = Make<CheckBox>,          .name = "chkCachesSystemBoot",              .left = 42,  .top = 103, .width = 126, .height = 18,                         .caption = "Boot (0 KB)",                                                        .parent = kTabs, .page = 2, .tabIndex = 3},
    {.make = Make<CheckBox>,          .name = "chkCachesSystemDNS",               .left = 42,  .top = 129, .width = 126, .height = 18,                         .caption = "DNS",                                                                .parent = kTabs, .page = 2, .tabIndex = 4},
    {.make = Make<CheckBox>,          .name = "chkCachesSystemDataDetectors",     .left = 42,  .top = 155, .width = 244, .height = 18,                         .caption = "Data detectors (0 KB)",                                              .parent = kTabs, .page = 2, .tabIndex = 5},
    {.make = Make<CheckBox>,          .name = "chkCachesSystemCUPS",              .left = 42,  .top = 181, .width = 382, .height = 18,                         .caption = "CUPS (Common Unix Printing System) (0 KB)",                          .parent = kTabs, .page = 2, .tabIndex = 6},
    {.make = Make<AlertCanvas>,       .name = "cvsAlertCaches",                   .left = 42,  .top = 211, .width = 16,  .height = 16,                                                                                                          .parent = kTabs, .page = 2, .tabIndex = 7},
    {.make = Make<Label>,             .name = "lblSmallInfo",                     .left = 66,  .top = 212, .width = 358, .height = 13,  .font = "SmallSystem", .caption = "System caches require administrator access to remove.", .index = 6,  .parent = kTabs, .page = 2, .tabIndex = 8,  .textAlign = Qt::AlignLeft},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 247, .width = 35,  .height = 16,                         .caption = "User",                                                  .index = 9,  .parent = kTabs, .page = 2, .tabIndex = 9,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<Separator>,         .name = "sepMain",                          .left = 61,  .top = 258, .width = 363, .height = 2,                                                                                              .index = 3,  .parent = kTabs, .page = 2, .tabIndex = 10},
    {.make = Make<CheckBox>,          .name = "chkCachesUserDesktop",             .left = 42,  .top = 275, .width = 167, .height = 18,                         .caption = "Desktop Picture Cache",                                              .parent = kTabs, .page = 2, .tabIndex = 11},
    {.make = Make<CheckBox>,          .name = "chkCachesUserPreferencePanes",     .left = 221, .top = 275, .width = 203, .height = 18,                         .caption = "Preference panes (0 KB)",                                            .parent = kTabs, .page = 2, .tabIndex = 12},
    {.make = Make<CheckBox>,          .name = "chkCachesUserQuickTime",           .left = 42,  .top = 301, .width = 167, .height = 18,                         .caption = "QuickTime (0 KB)",                                                   .parent = kTabs, .page = 2, .tabIndex = 13},
    {.make = Make<CheckBox>,          .name = "chkCachesUserTemporaryItems",      .left = 221, .top = 301, .width = 203, .height = 18,                         .caption = "Temporary items (0 KB)",                                             .parent = kTabs, .page = 2, .tabIndex = 14},
    {.make = Make<CheckBox>,          .name = "chkCachesUserDockIcons",           .left = 42,  .top = 327, .width = 167, .height = 18,                         .caption = "Dock icons (0 KB)",                                                  .parent = kTabs, .page = 2, .tabIndex = 15},
    {.make = Make<CheckBox>,          .name = "chkCachesUserSoftwareUpdates",     .left = 221, .top = 327, .width = 203, .height = 18,                         .caption = "Software updates (0 KB)",                                            .parent = kTabs, .page = 2, .tabIndex = 16},
    {.make = Make<CheckBox>,          .name = "chkCachesUserMail",                .left = 42,  .top = 353, .width = 167, .height = 18,                         .caption = "Mail (0 KB)",                                                        .parent = kTabs, .page = 2, .tabIndex = 17},
    {.make = Make<CheckBox>,          .name = "chkCachesUserFontRegistry",        .left = 221, .top = 353, .width = 203, .height = 18,                         .caption = "Font Registry (0 KB)",                                               .parent = kTabs, .page = 2, .tabIndex = 18},
    {.make = Make<CheckBox>,          .name = "chkCachesUserQuickLook",           .left = 42,  .top = 379, .width = 167, .height = 18,                         .caption = "QuickLook (0 KB)",                                                   .parent = kTabs, .page = 2, .tabIndex = 19},
    {.make = Make<TexturedButtonXPN>, .name = "btnCachesErase",                   .left = 344, .top = 434, .width = 80,  .height = 23,                         .caption = "Erase",                                                              .parent = kTabs, .page = 2, .tabIndex = 20},
    {.make = Make<CheckBox>,          .name = "chkSafariCache",                   .left = 24,  .top = 49,  .width = 244, .height = 18,                         .caption = "Cache",                                                              .parent = kTabs, .page = 3, .tabIndex = 0},
    {.make = Make<CheckBox>,          .name = "chkSafariHistory",                 .left = 24,  .top = 75,  .width = 244, .height = 18,                         .caption = "History",                                                            .parent = kTabs, .page = 3, .tabIndex = 1},
    {.make = Make<CheckBox>,          .name = "chkSafariCookies",                 .left = 24,  .top = 101, .width = 244, .height = 18,                         .caption = "Cookies",                                                            .parent = kTabs, .page = 3, .tabIndex = 2},
    {.make = Make<CheckBox>,          .name = "chkSafariFormValues",              .left = 24,  .top = 127, .width = 244, .height = 18,                         .caption = "Form Values",                                                        .parent = kTabs, .page = 3, .tabIndex = 3},
    {.make = Make<CheckBox>,          .name = "chkSafariTopSites",                .left = 24,  .top = 153, .width = 244, .height = 18,                         .caption = "Top Sites",                                                          .parent = kTabs, .page = 3, .tabIndex = 4},
    {.make = Make<CheckBox>,          .name = "chkSafariLastSession",             .left = 24,  .top = 179, .width = 244, .height = 18,                         .caption = "Last Session",                                                       .parent = kTabs, .page = 3, .tabIndex = 5},
    {.make = Make<CheckBox>,          .name = "chkSafariLocalStorage",            .left = 24,  .top = 205, .width = 244, .height = 18,                         .caption = "Local Storage",                                                      .parent = kTabs, .page = 3, .tabIndex = 6},
    {.make = Make<CheckBox>,          .name = "chkSafariDownloadHistory",         .left = 24,  .top = 231, .width = 244, .height = 18,                         .caption = "Download History",                                                   .parent = kTabs, .page = 3, .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>, .name = "btnSafariErase",                   .left = 344, .top = 434, .width = 80,  .height = 23,                         .caption = "Erase",                                                              .parent = kTabs, .page = 3, .tabIndex = 8},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 52,  .width = 329, .height = 16,                         .caption = "Daily",                                                 .index = 5,  .parent = kTabs, .page = 4, .tabIndex = 0,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnRunCronDaily",                  .left = 365, .top = 49,  .width = 59,  .height = 23,                         .caption = "Run",                                                                .parent = kTabs, .page = 4, .tabIndex = 1},
    {.make = Make<Label>,             .name = "lblCronDailyRun",                  .left = 24,  .top = 76,  .width = 400, .height = 13,  .font = "SmallSystem", .caption = "Last Run: Never",                                                    .parent = kTabs, .page = 4, .tabIndex = 2,  .textAlign = Qt::AlignLeft},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 100, .width = 329, .height = 16,                         .caption = "Weekly",                                                .index = 6,  .parent = kTabs, .page = 4, .tabIndex = 3,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnRunCronWeekly",                 .left = 365, .top = 97,  .width = 59,  .height = 23,                         .caption = "Run",                                                                .parent = kTabs, .page = 4, .tabIndex = 4},
    {.make = Make<Label>,             .name = "lblCronWeeklyRun",                 .left = 24,  .top = 124, .width = 400, .height = 13,  .font = "SmallSystem", .caption = "Last Run: Never",                                                    .parent = kTabs, .page = 4, .tabIndex = 5,  .textAlign = Qt::AlignLeft},
    {.make = Make<Label>,             .name = "lblBigInfo",                       .left = 24,  .top = 148, .width = 329, .height = 16,                         .caption = "Monthly",                                               .index = 7,  .parent = kTabs, .page = 4, .tabIndex = 6,  .textAlign = Qt::AlignLeft,                                   .bold = true},
    {.make = Make<TexturedButtonXPN>, .name = "btnRunCronMonthly",                .left = 365, .top = 145, .width = 59,  .height = 23,                         .caption = "Run",                                                                .parent = kTabs, .page = 4, .tabIndex = 7},
    {.make = Make<Label>,             .name = "lblCronMonthlyRun",                .left = 24,  .top = 172, .width = 400, .height = 13,  .font = "SmallSystem", .caption = "Last Run: Never",                                                    .parent = kTabs, .page = 4, .tabIndex = 8,  .textAlign = Qt::AlignLeft},
    {.make = Make<Separator>,         .name = "sepMain",                          .left = 24,  .top = 197, .width = 400, .height = 2,                                                                                              .index = 2,  .parent = kTabs, .page = 4, .tabIndex = 9},
    {.make = Make<Label>,             .name = "lblHelp",                          .left = 24,  .top = 211, .width = 400, .height = 180,                        .caption = kCronHelp,                                                            .parent = kTabs, .page = 4, .tabIndex = 10, .textAlign = Qt::AlignLeft | Qt::AlignTop, .multiline = true},
};
// clang-format on

// The periodic scripts' output files, whose modification dates tell when
// they last ran.
struct CronRun {
    const char* file;
    const char* label;
};
const CronRun kCronRuns[] = {
    {"/var/log/daily.out", "lblCronDailyRun"},
    {"/var/log/weekly.out", "lblCronWeeklyRun"},
    {"/var/log/monthly.out", "lblCronMonthlyRun"},
};

// Where an item measured for a size is reached from.
enum class Base {
    SystemPath,     // the one name is an absolute system path
    UserLibrary,    // the user's Library folder
    Library,        // the computer's "/Library"
    PerUserTemp,    // the per-user temporary folder
    UserDomainTemp, // the user domain's temporary folder
};
struct Item {
    Base base;
    QStringList names;
};

// The folder of each size label of the "Logs" tab, in refresh order.
struct LogGroup {
    const char* label;
    Item folder;
};
// clang-format off
const LogGroup kLogGroups[] = {
    {"lblLogsUserCrashReporter",         {Base::UserLibrary, {"Logs", "CrashReporter"}}},
    {"lblLogsUserDiagnosticReports",     {Base::UserLibrary, {"Logs", "DiagnosticReports"}}},
    {"lblLogsUserSync",                  {Base::UserLibrary, {"Logs", "Sync"}}},
    {"lblLogsUserAll",                   {Base::UserLibrary, {"Logs"}}},
    {"lblLogsComputerCrashReporter",     {Base::Library,     {"Logs", "CrashReporter"}}},
    {"lblLogsComputerFileService",       {Base::Library,     {"Logs", "AppleFileService"}}},
    {"lblLogsComputerDiagnosticReports", {Base::Library,     {"Logs", "DiagnosticReports"}}},
    {"lblLogsComputerDirectoryService",  {Base::Library,     {"Logs", "DirectoryService"}}},
    {"lblLogsComputerAll",               {Base::Library,     {"Logs"}}},
};

// The items of each cache group that shows a size, in refresh order. The
// print service's size measures the folder its eraser removes.
struct CacheGroup {
    const char* box;
    QList<Item> items;
};
const CacheGroup kCacheGroups[] = {
    {"chkCachesSystemKernel",        {{Base::SystemPath,     {"/System/Library/Caches/com.apple.kernelcaches"}},
                                      {Base::SystemPath,     {"/System/Library/Caches/com.apple.kext.caches"}}}},
    {"chkCachesSystemBoot",          {{Base::SystemPath,     {"/System/Library/Caches/com.apple.bootstamps"}},
                                      {Base::SystemPath,     {"/System/Library/Caches/com.apple.bootefisignature"}}}},
    {"chkCachesSystemDataDetectors", {{Base::SystemPath,     {"/System/Library/Caches/com.apple.datadetectorscore.cache.full.system"}},
                                      {Base::SystemPath,     {"/System/Library/Caches/com.apple.datadetectorscore.cache.urlifier.system"}}}},
    {"chkCachesSystemCUPS",          {{Base::SystemPath,     {"/private/var/spool/cups/tmp"}}}},
    {"chkCachesUserQuickTime",       {{Base::UserLibrary,    {"Caches", "QuickTime"}}}},
    {"chkCachesUserDockIcons",       {{Base::PerUserTemp,    {"-Caches-", "com.apple.dock.iconcache"}}}},
    {"chkCachesUserMail",            {{Base::UserLibrary,    {"Caches", "com.apple.mail"}}}},
    {"chkCachesUserPreferencePanes", {{Base::UserLibrary,    {"Caches", "com.apple.systempreferences"}}}},
    {"chkCachesUserTemporaryItems",  {{Base::PerUserTemp,    {"-Tmp-"}},
                                      {Base::PerUserTemp,    {"TemporaryItems"}},
                                      {Base::UserDomainTemp, {}}}},
    {"chkCachesUserSoftwareUpdates", {{Base::PerUserTemp,    {"-Caches-", "com.apple.SoftwareUpdate"}}}},
    {"chkCachesUserQuickLook",       {{Base::PerUserTemp,    {"-Caches-", "com.apple.QuickLook.thumbnailcache"}}}},
    {"chkCachesUserFontRegistry",    {{Base::PerUserTemp,    {"-Caches-", "com.apple.FontRegistry"}}}},
};
// clang-format on

// The bases of one refresh, each looked up once.
class Bases {
public:
    Bases()
        : mUserLibrary(SystemRoot::UserLibrary()), mLibrary(SystemRoot::Map(QStringLiteral("/Library"))),
          mPerUserTemp(UserTemporaryFolders::PerUser()), mUserDomainTemp(UserTemporaryFolders::UserDomain()) {
    }

    // The item, or none when its base or a step to it is missing.
    FolderItem Find(const Item& item) const {
        switch (item.base) {
        case Base::SystemPath:
            return FolderItem(SystemRoot::Map(item.names.value(0)));
        case Base::UserLibrary:
            return FolderItemExtension::GetSubFolderItem(mUserLibrary, item.names);
        case Base::Library:
            return FolderItemExtension::GetSubFolderItem(mLibrary, item.names);
        case Base::PerUserTemp:
            return FolderItemExtension::GetSubFolderItem(mPerUserTemp, item.names);
        case Base::UserDomainTemp:
            return FolderItemExtension::GetSubFolderItem(mUserDomainTemp, item.names);
        }
        return FolderItem();
    }

private:
    FolderItem mUserLibrary, mLibrary, mPerUserTemp, mUserDomainTemp;
};

QString SizeText(uint64_t bytes) {
    return FolderItemExtension::FormatFileSize(double(bytes), 0);
}

} // namespace

ccMain_Maintenance::ccMain_Maintenance(QWidget* parent)
    : ContainerXPN(parent), xLogSizes(new DirectorySizeQueue(this)),
      xCacheSizes(new DirectorySizeQueue(this)) {
    resize(448, 480);
    BuildControls(kControls);
    QFont help = lblHelp()->font();
    help.setPixelSize(12);
    lblHelp()->setFont(help);
    TextFit::Condense(*this);
    for (CheckBox* box : {chkCheckPrefsShowErrorsOnly(), chkLogsUserAll(), chkLogsComputerAll()})
        box->setChecked(true);
    connect(xLogSizes, &DirectorySizeQueue::Idle, this, &ccMain_Maintenance::QueueIdle);
    connect(xCacheSizes, &DirectorySizeQueue::Idle, this, &ccMain_Maintenance::QueueIdle);
}

#define VANTOR_DEFINE_CONTROL_ACCESSOR(Class, name)                                                          \
    Class* ccMain_Maintenance::name() const {                                                                \
        return Control<Class>(QStringLiteral(#name));                                                        \
    }
VANTOR_MAINTENANCE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
#undef VANTOR_DEFINE_CONTROL_ACCESSOR

Label* ccMain_Maintenance::lblBigInfo(int32_t index) const {
    return Control<Label>(QStringLiteral("lblBigInfo"), index);
}

Label* ccMain_Maintenance::lblSmallInfo(int32_t index) const {
    return Control<Label>(QStringLiteral("lblSmallInfo"), index);
}

Separator* ccMain_Maintenance::sepMain(int32_t index) const {
    return Control<Separator>(QStringLiteral("sepMain"), index);
}

class ccMain_Maintenance::EraseInProgress {
public:
    explicit EraseInProgress(ccMain_Maintenance* page) : mPage(page), mStarted(!page->bErasing) {
        page->bErasing = true;
    }
    ~EraseInProgress() {
        if (mStarted && mPage)
            mPage->bErasing = false;
    }
    EraseInProgress(const EraseInProgress&) = delete;
    EraseInProgress& operator=(const EraseInProgress&) = delete;

    bool Started() const { return mStarted; }
    bool PageAlive() const { return !mPage.isNull(); }

private:
    QPointer<ccMain_Maintenance> mPage;
    bool mStarted;
};

namespace {
// The boxes of the erase tabs and what each stands for.
const struct {
    const char* box;
    Erasers::Item item;
} kEraseBoxes[] = {
    // clang-format off
    {"chkLogsUserCrashReporter",         Erasers::Item::LogsUserCrashReporter},
    {"chkLogsUserDiagnosticReports",     Erasers::Item::LogsUserDiagnosticReports},
    {"chkLogsUserSync",                  Erasers::Item::LogsUserSync},
    {"chkLogsUserAll",                   Erasers::Item::LogsUserAll},
    {"chkLogsComputerCrashReporter",     Erasers::Item::LogsComputerCrashReporter},
    {"chkLogsComputerFileService",       Erasers::Item::LogsComputerFileService},
    {"chkLogsComputerDiagnosticReports", Erasers::Item::LogsComputerDiagnosticReports},
    {"chkLogsComputerDirectoryService",  Erasers::Item::LogsComputerDirectoryService},
    {"chkLogsComputerAll",               Erasers::Item::LogsComputerAll},
    {"chkCachesSystemKernel",            Erasers::Item::CachesSystemKernel},
    {"chkCachesSystemBoot",              Erasers::Item::CachesSystemBoot},
    {"chkCachesSystemDNS",               Erasers::Item::CachesSystemDNS},
    {"chkCachesSystemDataDetectors",     Erasers::Item::CachesSystemDataDetectors},
    {"chkCachesSystemCUPS",              Erasers::Item::CachesSystemCUPS},
    {"chkCachesUserDesktop",             Erasers::Item::CachesUserDesktop},
    {"chkCachesUserQuickTime",           Erasers::Item::CachesUserQuickTime},
    {"chkCachesUserDockIcons",           Erasers::Item::CachesUserDockIcons},
    {"chkCachesUserMail",                Erasers::Item::CachesUserMail},
    {"chkCachesUserPreferencePanes",     Erasers::Item::CachesUserPreferencePanes},
    {"chkCachesUserTemporaryItems",      Erasers::Item::CachesUserTemporaryItems},
    {"chkCachesUserSoftwareUpdates",     Erasers::Item::CachesUserSoftwareUpdates},
    {"chkCachesUserQuickLook",           Erasers::Item::CachesUserQuickLook},
    {"chkCachesUserFontRegistry",        Erasers::Item::CachesUserFontRegistry},
    {"chkSafariCache",                   Erasers::Item::SafariCache},
    {"chkSafariHistory",                 Erasers::Item::SafariHistory},
    {"chkSafariCookies",                 Erasers::Item::SafariCookies},
    {"chkSafariFormValues",              Erasers::Item::SafariFormValues},
    {"chkSafariTopSites",                Erasers::Item::SafariTopSites},
    {"chkSafariLastSession",             Erasers::Item::SafariLastSession},
    {"chkSafariLocalStorage",            Erasers::Item::SafariLocalStorage},
    {"chkSafariDownloadHistory",         Erasers::Item::SafariDownloadHistory},
    // clang-format on
};
} // namespace

QList<Erasers::Item> ccMain_Maintenance::TickedItems() const {
    QList<Erasers::Item> ticked;
    for (const auto& [box, item] : kEraseBoxes)
        if (Control<CheckBox>(QString::fromLatin1(box))->isChecked())
            ticked.append(item);
    return ticked;
}

// Bound to the eleven buttons. An erase runs one at a time; the event loop
// runs while one waits for its tools, so after each the page may be gone.
void ccMain_Maintenance::btnHelpViewerIndexErase_Action(int32_t /*x*/, int32_t /*y*/) {
    const EraseInProgress erase(this);
    if (erase.Started())
        Erasers::ShowOutcome(Erasers::Kind::HelpViewer, Erasers::EraseHelpViewerIndex());
}
void ccMain_Maintenance::btnPrebindingRebuild_Action(int32_t /*x*/, int32_t /*y*/) {
    MaintenanceTasks::UpdatePrebinding();
}
void ccMain_Maintenance::btnPreferencesFileCheck_Action(int32_t /*x*/, int32_t /*y*/) {
    // Every check that printed anything shows it in a Results window of its
    // own, which lives until the user closes it.
    MaintenanceTasks::CheckPreferenceFiles(chkCheckPrefsShowErrorsOnly()->isChecked(),
                                           [](const QString& output) {
                                               auto* results = Window::New<wndLog>();
                                               results->txtLog()->SetText(output);
                                               results->Show();
                                           });
}
void ccMain_Maintenance::btnLaunchServicesRebuild_Action(int32_t /*x*/, int32_t /*y*/) {
    MaintenanceTasks::RebuildLaunchServices();
}
void ccMain_Maintenance::btnLogsErase_Action(int32_t /*x*/, int32_t /*y*/) {
    const EraseInProgress erase(this);
    if (!erase.Started())
        return;
    const Erasers::Outcome outcome = Erasers::EraseLogs(TickedItems());
    if (erase.PageAlive())
        RecalculateLogSizes();
    Erasers::ShowOutcome(Erasers::Kind::Logs, outcome);
}
void ccMain_Maintenance::btnCachesErase_Action(int32_t /*x*/, int32_t /*y*/) {
    const EraseInProgress erase(this);
    if (!erase.Started())
        return;
    const Erasers::Outcome outcome = Erasers::EraseCaches(TickedItems());
    if (outcome == Erasers::Outcome::NotStarted)
        return;
    if (erase.PageAlive())
        RecalculateCacheSizes();
    Erasers::ShowOutcome(Erasers::Kind::Caches, outcome);
}
void ccMain_Maintenance::btnRunCronMonthly_Action(int32_t /*x*/, int32_t /*y*/) {
    MaintenanceTasks::RunPeriodic(MaintenanceTasks::Period::Monthly, lblCronMonthlyRun());
}
void ccMain_Maintenance::btnRunCronWeekly_Action(int32_t /*x*/, int32_t /*y*/) {
    MaintenanceTasks::RunPeriodic(MaintenanceTasks::Period::Weekly, lblCronWeeklyRun());
}
void ccMain_Maintenance::btnRunCronDaily_Action(int32_t /*x*/, int32_t /*y*/) {
    MaintenanceTasks::RunPeriodic(MaintenanceTasks::Period::Daily, lblCronDailyRun());
}
void ccMain_Maintenance::btnSpotlightIndexErase_Action(int32_t /*x*/, int32_t /*y*/) {
    const EraseInProgress erase(this);
    if (erase.Started())
        Erasers::EraseSpotlightIndex();
}
void ccMain_Maintenance::btnSafariErase_Action(int32_t /*x*/, int32_t /*y*/) {
    const EraseInProgress erase(this);
    if (!erase.Started())
        return;
    if (!Erasers::HomeUsable()) {
        Erasers::ShowOutcome(Erasers::Kind::Safari, Erasers::Outcome::NoHome);
        return;
    }
    const Erasers::Ticks ticked = TickedItems();
    if (!ApplicationXPN(QStringLiteral("com.apple.safari")).Quit(false)) {
        Erasers::ShowSafariStillOpen();
        return;
    }
    // Closing the window while Safari quit abandons the erase.
    if (erase.PageAlive())
        Erasers::ShowOutcome(Erasers::Kind::Safari, Erasers::EraseSafariData(ticked));
}

void ccMain_Maintenance::LoadSettings() {
    for (const CronRun& run : kCronRuns) {
        // Only looked at, never opened: a file nobody may read still has a date.
        const QFileInfo output(SystemRoot::Map(QString::fromLatin1(run.file)));
        Control<Label>(QString::fromLatin1(run.label))
            ->setText(output.exists()
                          ? QStringLiteral("Last Run: ") +
                                XMLExtension::NiceDateXPN(Date::FromDateTime(output.lastModified()), false)
                          : QStringLiteral("Last Run: Never"));
    }
    RecalculateLogSizes();
    RecalculateCacheSizes();
}

bool ccMain_Maintenance::SizesPending() const {
    return xLogSizes->Busy() || xCacheSizes->Busy();
}

void ccMain_Maintenance::QueueIdle() {
    if (!SizesPending())
        emit SizesShown();
}

void ccMain_Maintenance::hideEvent(QHideEvent* event) {
    // A page switched away from drops the sizes still coming; the next
    // selection measures everything anew. A minimised window keeps them.
    if (!event->spontaneous()) {
        xLogSizes->Clear();
        xCacheSizes->Clear();
    }
    ContainerXPN::hideEvent(event);
}

void ccMain_Maintenance::CalculateDirSize(Label* label, const FolderItem& folder) {
    if (!folder || !folder.Exists()) {
        label->setText(QStringLiteral("0 bytes"));
        return;
    }
    xLogSizes->Add({folder.NativePath()}, [label = QPointer<Label>(label)](uint64_t bytes) {
        if (label)
            label->setText(SizeText(bytes));
    });
}

void ccMain_Maintenance::RecalculateLogSizes() {
    xLogSizes->Clear();
    const Bases bases;
    for (const LogGroup& group : kLogGroups)
        CalculateDirSize(Control<Label>(QString::fromLatin1(group.label)), bases.Find(group.folder));
    QueueIdle();
}

void ccMain_Maintenance::CalculateCacheSize(CheckBox* box, const QList<FolderItem>& items) {
    const auto show = [box = QPointer<CheckBox>(box)](uint64_t bytes) {
        if (!box)
            return;
        const QString caption = box->text();
        const qsizetype open = caption.indexOf(QLatin1Char('('));
        box->setText((open < 0 ? caption : caption.left(open)) + QLatin1Char('(') + SizeText(bytes) +
                     QLatin1Char(')'));
    };
    QStringList paths;
    for (const FolderItem& item : items)
        if (item && item.Exists())
            paths << item.NativePath();
    if (paths.isEmpty())
        show(0);
    else
        xCacheSizes->Add(paths, show);
}

void ccMain_Maintenance::RecalculateCacheSizes() {
    xCacheSizes->Clear();
    const Bases bases;
    for (const CacheGroup& group : kCacheGroups) {
        QList<FolderItem> items;
        for (const Item& item : group.items)
            items << bases.Find(item);
        CalculateCacheSize(Control<CheckBox>(QString::fromLatin1(group.box)), items);
    }
    QueueIdle();
}
