/*
 * Builds the Maintenance page from one table of layout rows over five tabs, wires its buttons to
 * MaintenanceTasks and Erasers, and keeps the size readouts of the Logs and Caches tabs current.
 * Box and label names are derived from the Erasers group table ("chk" or "lbl" plus the group's
 * name), so the ticked items and the measured folders follow that table. Sizes are measured by two
 * DirectorySizeQueue objects, one per tab, whose results arrive later through callbacks. When
 * neither queue is busy the page emits SizesShown. Erase buttons are guarded by EraseInProgress so
 * that only one erase runs at a time, and the page checks that it still exists before refreshing
 * sizes afterwards.
 */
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
#include "settings/ApplicationXPN.h"
#include "settings/PageRows.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QPointer>

namespace {

constexpr char kTabs[] = "tabMaintenanceSettings";
// Tab captions are separated by carriage returns, giving tabs 0 to 4 (General, Logs, Caches,
// Safari, Cron), the numbers that the {kTabs, tab, n} placements below refer to.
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

// The label beside a log group's box that shows the space its folder takes.
LayoutRow Size(const At& at, const char* name, int top) {
    // The label sits one pixel below its box's top, at a fixed x of 326, right-aligned. It reads
    // "0 KB" until a measurement arrives.
    return Words(at, name, 326, top, 98, 16, {}, Qt::AlignRight, "0 KB");
}

// The label under a periodic script's name that tells when it last ran.
LayoutRow LastRun(const At& at, const char* name, int top) {
    return Words(at, name, 24, top, 400, 13, "SmallSystem", Qt::AlignLeft, "Last Run: Never");
}

// Every frame is in the page's coordinates, those of a tab's controls too.
std::span<const LayoutRow> Controls() {
    // Built once on first use and returned as a span over static storage. Each {kTabs, tab, n}
    // puts a control on that tab, with n counting its controls in order. Rules all share the name
    // sepMain and are told apart by the index that follows the name. Control names must match the
    // ones that BoxName, LabelName and kCronRuns produce, or the lookups at run time find no
    // control.
    static const LayoutRow rows[] = {
        Row<TabPanel>(kTabs, 12, 9, 424, 460).Caption(kTabCaptions).Tab(0),
        Caption({kTabs, 0, 0}, 0, 24, 52, 308, "Launch Services Database", Qt::AlignLeft).Bold(),
        Button({kTabs, 0, 1}, "btnLaunchServicesRebuild", 349, 49, 75, "Rebuild"),
        Help({kTabs, 0, 2}, 0, 24, 76, 400, 91, kLaunchServicesInfo).Align(Qt::AlignLeft | Qt::AlignTop),
        Caption({kTabs, 0, 3}, 1, 24, 182, 308, "Preferences File Check", Qt::AlignLeft).Bold(),
        Button({kTabs, 0, 4}, "btnPreferencesFileCheck", 359, 179, 65, "Check"),
        Help({kTabs, 0, 5}, 1, 24, 206, 400, 39, kPreferencesFileCheckInfo)
            .Align(Qt::AlignLeft | Qt::AlignTop),
        Check({kTabs, 0, 6}, "chkCheckPrefsShowErrorsOnly", 24, 253, 400, "Only show errors"),
        Caption({kTabs, 0, 7}, 2, 24, 286, 308, "Prebinding Cache (dyld_shared_cache)", Qt::AlignLeft).Bold(),
        Button({kTabs, 0, 8}, "btnPrebindingRebuild", 335, 283, 89, "Optimize"),
        Note({kTabs, 0, 9}, 2, 24, 310, 400, kPrebindingInfo).Align(Qt::AlignLeft),
        Caption({kTabs, 0, 10}, 3, 24, 338, 308, "Help Viewer Index", Qt::AlignLeft).Bold(),
        Button({kTabs, 0, 11}, "btnHelpViewerIndexErase", 359, 335, 65, "Erase"),
        Help({kTabs, 0, 12}, 3, 24, 362, 400, 26, kHelpViewerIndexInfo).Align(Qt::AlignLeft | Qt::AlignTop),
        Caption({kTabs, 0, 13}, 4, 24, 403, 308, "Spotlight Index", Qt::AlignLeft).Bold(),
        Button({kTabs, 0, 14}, "btnSpotlightIndexErase", 359, 400, 65, "Erase"),
        Help({kTabs, 0, 15}, 4, 24, 427, 400, 26, kSpotlightIndexInfo).Align(Qt::AlignLeft | Qt::AlignTop),
        Caption({kTabs, 1, 0}, 10, 24, 49, 71, "User Logs", Qt::AlignLeft).Bold(),
        Rule({kTabs, 1, 1}, "sepMain", 0, 96, 60, 328),
        Check({kTabs, 1, 2}, "chkLogsUserCrashReporter", 42, 77, 238, "Crash Reporter"),
        Size({kTabs, 1, 3}, "lblLogsUserCrashReporter", 78),
        Check({kTabs, 1, 4}, "chkLogsUserDiagnosticReports", 42, 102, 238, "Diagnostic Reports"),
        Size({kTabs, 1, 5}, "lblLogsUserDiagnosticReports", 103),
        Check({kTabs, 1, 6}, "chkLogsUserSync", 42, 127, 238, "Synchronization"),
        Size({kTabs, 1, 7}, "lblLogsUserSync", 128),
        Check({kTabs, 1, 8}, "chkLogsUserAll", 42, 152, 238, "All Logs"),
        Size({kTabs, 1, 9}, "lblLogsUserAll", 153),
        Caption({kTabs, 1, 10}, 11, 24, 188, 108, "Computer Logs", Qt::AlignLeft).Bold(),
        Rule({kTabs, 1, 11}, "sepMain", 1, 131, 199, 293),
        Check({kTabs, 1, 12}, "chkLogsComputerCrashReporter", 42, 213, 238, "Crash Reporter"),
        Size({kTabs, 1, 13}, "lblLogsComputerCrashReporter", 214),
        Check({kTabs, 1, 14}, "chkLogsComputerFileService", 42, 238, 238, "File Service"),
        Size({kTabs, 1, 15}, "lblLogsComputerFileService", 239),
        Check({kTabs, 1, 16}, "chkLogsComputerDiagnosticReports", 42, 263, 238, "Diagnostic Reports"),
        Size({kTabs, 1, 17}, "lblLogsComputerDiagnosticReports", 264),
        Check({kTabs, 1, 18}, "chkLogsComputerDirectoryService", 42, 288, 238, "Directory Service"),
        Size({kTabs, 1, 19}, "lblLogsComputerDirectoryService", 289),
        Check({kTabs, 1, 20}, "chkLogsComputerAll", 42, 313, 238, "All Logs"),
        Size({kTabs, 1, 21}, "lblLogsComputerAll", 314),
        Placed({kTabs, 1, 22}, Row<AlertCanvas>("cvsAlertLogs", 42, 342, 16, 16)),
        Note({kTabs, 1, 23}, 5, 66, 343, 362, "Computer logs require administrator access to remove.")
            .Align(Qt::AlignLeft),
        Button({kTabs, 1, 24}, "btnLogsErase", 344, 434, 80, "Erase"),
        Caption({kTabs, 2, 0}, 8, 24, 49, 52, "System", Qt::AlignLeft).Bold(),
        Rule({kTabs, 2, 1}, "sepMain", 4, 77, 60, 347),
        Check({kTabs, 2, 2}, "chkCachesSystemKernel", 42, 77, 244, "Kernel (0 KB)"),
        Check({kTabs, 2, 3}, "chkCachesSystemBoot", 42, 103, 126, "Boot (0 KB)"),
        Check({kTabs, 2, 4}, "chkCachesSystemDNS", 42, 129, 126, "DNS"),
        Check({kTabs, 2, 5}, "chkCachesSystemDataDetectors", 42, 155, 244, "Data detectors (0 KB)"),
        Check({kTabs, 2, 6}, "chkCachesSystemCUPS", 42, 181, 382,
              "CUPS (Common Unix Printing System) (0 KB)"),
        Placed({kTabs, 2, 7}, Row<AlertCanvas>("cvsAlertCaches", 42, 211, 16, 16)),
        Note({kTabs, 2, 8}, 6, 66, 212, 358, "System caches require administrator access to remove.")
            .Align(Qt::AlignLeft),
        Caption({kTabs, 2, 9}, 9, 24, 247, 35, "User", Qt::AlignLeft).Bold(),
        Rule({kTabs, 2, 10}, "sepMain", 3, 61, 258, 363),
        Check({kTabs, 2, 11}, "chkCachesUserDesktop", 42, 275, 167, "Desktop Picture Cache"),
        Check({kTabs, 2, 12}, "chkCachesUserPreferencePanes", 221, 275, 203, "Preference panes (0 KB)"),
        Check({kTabs, 2, 13}, "chkCachesUserQuickTime", 42, 301, 167, "QuickTime (0 KB)"),
        Check({kTabs, 2, 14}, "chkCachesUserTemporaryItems", 221, 301, 203, "Temporary items (0 KB)"),
        Check({kTabs, 2, 15}, "chkCachesUserDockIcons", 42, 327, 167, "Dock icons (0 KB)"),
        Check({kTabs, 2, 16}, "chkCachesUserSoftwareUpdates", 221, 327, 203, "Software updates (0 KB)"),
        Check({kTabs, 2, 17}, "chkCachesUserMail", 42, 353, 167, "Mail (0 KB)"),
        Check({kTabs, 2, 18}, "chkCachesUserFontRegistry", 221, 353, 203, "Font Registry (0 KB)"),
        Check({kTabs, 2, 19}, "chkCachesUserQuickLook", 42, 379, 167, "QuickLook (0 KB)"),
        Button({kTabs, 2, 20}, "btnCachesErase", 344, 434, 80, "Erase"),
        Check({kTabs, 3, 0}, "chkSafariCache", 24, 49, 244, "Cache"),
        Check({kTabs, 3, 1}, "chkSafariHistory", 24, 75, 244, "History"),
        Check({kTabs, 3, 2}, "chkSafariCookies", 24, 101, 244, "Cookies"),
        Check({kTabs, 3, 3}, "chkSafariFormValues", 24, 127, 244, "Form Values"),
        Check({kTabs, 3, 4}, "chkSafariTopSites", 24, 153, 244, "Top Sites"),
        Check({kTabs, 3, 5}, "chkSafariLastSession", 24, 179, 244, "Last Session"),
        Check({kTabs, 3, 6}, "chkSafariLocalStorage", 24, 205, 244, "Local Storage"),
        Check({kTabs, 3, 7}, "chkSafariDownloadHistory", 24, 231, 244, "Download History"),
        Button({kTabs, 3, 8}, "btnSafariErase", 344, 434, 80, "Erase"),
        Caption({kTabs, 4, 0}, 5, 24, 52, 329, "Daily", Qt::AlignLeft).Bold(),
        Button({kTabs, 4, 1}, "btnRunCronDaily", 365, 49, 59, "Run"),
        LastRun({kTabs, 4, 2}, "lblCronDailyRun", 76),
        Caption({kTabs, 4, 3}, 6, 24, 100, 329, "Weekly", Qt::AlignLeft).Bold(),
        Button({kTabs, 4, 4}, "btnRunCronWeekly", 365, 97, 59, "Run"),
        LastRun({kTabs, 4, 5}, "lblCronWeeklyRun", 124),
        Caption({kTabs, 4, 6}, 7, 24, 148, 329, "Monthly", Qt::AlignLeft).Bold(),
        Button({kTabs, 4, 7}, "btnRunCronMonthly", 365, 145, 59, "Run"),
        LastRun({kTabs, 4, 8}, "lblCronMonthlyRun", 172),
        Rule({kTabs, 4, 9}, "sepMain", 2, 24, 197, 400),
        Words({kTabs, 4, 10}, "lblHelp", 24, 211, 400, 180, {}, Qt::AlignLeft | Qt::AlignTop, kCronHelp)
            .Multiline(),
    };
    return rows;
}

// The periodic scripts' output files, whose modification dates tell when
// they last ran.
struct CronRun {
    const char* file;
    const char* label;
};
// LoadSettings maps each path through SystemRoot before reading its date into the named Last Run
// label of the Cron tab.
const CronRun kCronRuns[] = {
    {"/var/log/daily.out", "lblCronDailyRun"},
    {"/var/log/weekly.out", "lblCronWeeklyRun"},
    {"/var/log/monthly.out", "lblCronMonthlyRun"},
};

// The box of a group on its tab, and the size label of a log group.
QString BoxName(const Erasers::Group& group) {
    // For example, a group named LogsUserSync gives chkLogsUserSync here and lblLogsUserSync
    // below, the names used in Controls().
    return QStringLiteral("chk") + QString::fromLatin1(group.name);
}
QString LabelName(const Erasers::Group& group) {
    return QStringLiteral("lbl") + QString::fromLatin1(group.name);
}

// The folders whose space a group's size counts, in table order; none for a
// folder whose base is missing.
QList<FolderItem> Measured(const Erasers::Group& group, const Erasers::Bases& bases) {
    // Erase-only folders are skipped. A group with one EraseAndMeasure folder and one Erase folder
    // therefore yields one item. The order of the group table is kept, which matters because log
    // sizes read only the first item.
    QList<FolderItem> items;
    for (const Erasers::Folder& folder : group.folders)
        if (folder.use != Erasers::Use::Erase)
            items << FolderItem(bases.Path(folder));
    return items;
}

QString SizeText(uint64_t bytes) {
    return FolderItemExtension::FormatFileSize(double(bytes), 0);
}

} // namespace

// Both size queues are children of the page, so they are destroyed with it and their pending
// callbacks go with them.
ccMain_Maintenance::ccMain_Maintenance(QWidget* parent)
    : ContainerXPN(parent), xLogSizes(new DirectorySizeQueue(this)),
      xCacheSizes(new DirectorySizeQueue(this)) {
    // The fixed size holds the tab panel's frame, which starts at 12,9 and spans 424 by 460.
    resize(448, 480);
    BuildControls(Controls());
    // The help text's font is set before TextFit::Condense runs over the page, so condensing works
    // on the final size.
    QFont help = lblHelp()->font();
    help.setPixelSize(12);
    lblHelp()->setFont(help);
    TextFit::Condense(*this);
    // The page opens with "Only show errors" and both "All Logs" boxes ticked.
    for (CheckBox* box : {chkCheckPrefsShowErrorsOnly(), chkLogsUserAll(), chkLogsComputerAll()})
        box->setChecked(true);
    // Both queues report to the same slot, which emits SizesShown only once neither of them is
    // busy.
    connect(xLogSizes, &DirectorySizeQueue::Idle, this, &ccMain_Maintenance::QueueIdle);
    connect(xCacheSizes, &DirectorySizeQueue::Idle, this, &ccMain_Maintenance::QueueIdle);
}

// The accessors used on this page, such as lblHelp() and chkLogsUserAll(), and the indexed ones
// for the arrays below, are defined here for this class.
#define VANTOR_CONTROLS_OWNER ccMain_Maintenance
VANTOR_MAINTENANCE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Separator, sepMain)

class ccMain_Maintenance::EraseInProgress {
public:
    // Only the first guard finds bErasing false and becomes Started. A nested one, created while
    // an erase waits in the event loop, sets the flag again to true and changes nothing.
    explicit EraseInProgress(ccMain_Maintenance* page) : mPage(page), mStarted(!page->bErasing) {
        page->bErasing = true;
    }
    // Only the guard that started the erase clears the flag, and only if the page still exists.
    // The QPointer turns null if the page was deleted while the erase ran.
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

// Collects ticks from the Logs, Caches and Safari tabs in table order, and every eraser receives
// the whole list. The Help Viewer has no groups, so it adds nothing.
QList<Erasers::Item> ccMain_Maintenance::TickedItems() const {
    QList<Erasers::Item> ticked;
    for (const Erasers::Kind kind : {Erasers::Kind::Logs, Erasers::Kind::Caches, Erasers::Kind::Safari})
        for (const Erasers::Group& group : Erasers::Groups(kind))
            if (Control<CheckBox>(BoxName(group))->isChecked())
                ticked.append(group.item);
    return ticked;
}

// Bound to the buttons. An erase runs one at a time; the event loop
// runs while one waits for its tools, so after each the page may be gone.
void ccMain_Maintenance::btnHelpViewerIndexErase_Action(int32_t /*x*/, int32_t /*y*/) {
    // A click made while another erase is running is ignored without a message.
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
                                               // A new wndLog is created for each check that
                                               // printed anything. The page keeps no pointer to it.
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
    // ShowOutcome is a free function, so the message is shown even when the page closed during the
    // erase; only the size refresh needs the page.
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
    // NotStarted means the rights were refused or the user cancelled, so the sizes stay as they
    // are and no message is added.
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
    // The home folder is checked before the ticks are read and before Safari is asked to quit, so
    // Safari is not closed for an erase that cannot run.
    if (!Erasers::HomeUsable()) {
        Erasers::ShowOutcome(Erasers::Kind::Safari, Erasers::Outcome::NoHome);
        return;
    }
    // The ticks are read while the page is certainly alive, before quitting Safari can run the
    // event loop.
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
    // Both tabs' sizes are measured anew each time the settings load.
    RecalculateLogSizes();
    RecalculateCacheSizes();
}

bool ccMain_Maintenance::SizesPending() const {
    // True while either queue still has measurements outstanding.
    return xLogSizes->Busy() || xCacheSizes->Busy();
}

void ccMain_Maintenance::QueueIdle() {
    // Also called at the end of each Recalculate method, so SizesShown fires even when nothing was
    // queued.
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
    // The base class still receives every hide event, whether spontaneous or not.
    ContainerXPN::hideEvent(event);
}

void ccMain_Maintenance::CalculateDirSize(Label* label, const FolderItem& folder) {
    // A null or missing folder is labelled "0 bytes" at once, without going through SizeText or
    // the queue.
    if (!folder || !folder.Exists()) {
        label->setText(QStringLiteral("0 bytes"));
        return;
    }
    // The folder's size is measured on the log queue. The label is held through a QPointer, so a
    // label deleted before the result arrives is skipped.
    xLogSizes->Add({folder.NativePath()}, [label = QPointer<Label>(label)](uint64_t bytes) {
        if (label)
            label->setText(SizeText(bytes));
    });
}

void ccMain_Maintenance::RecalculateLogSizes() {
    // Pending results from an earlier refresh are dropped first, so they cannot overwrite the new
    // values later.
    xLogSizes->Clear();
    const Erasers::Bases bases;
    for (const Erasers::Group& group : Erasers::Groups(Erasers::Kind::Logs))
        CalculateDirSize(Control<Label>(LabelName(group)), Measured(group, bases).value(0));
    QueueIdle();
}

void ccMain_Maintenance::CalculateCacheSize(CheckBox* box, const QList<FolderItem>& items) {
    // Replaces everything from the caption's first "(" with the new size. For example, "Mail (0
    // KB)" becomes "Mail (12 KB)" when SizeText gives "12 KB". A caption without "(" gets the size
    // appended directly.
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
    // When none of the group's folders exists, the caption shows a size of 0 at once, formatted by
    // SizeText, and nothing is queued.
    if (paths.isEmpty())
        show(0);
    else
        xCacheSizes->Add(paths, show);
}

void ccMain_Maintenance::RecalculateCacheSizes() {
    // As with the logs, stale results are cleared before the groups are queued again on the cache
    // queue.
    xCacheSizes->Clear();
    const Erasers::Bases bases;
    // A group without a folder to measure keeps its caption.
    for (const Erasers::Group& group : Erasers::Groups(Erasers::Kind::Caches))
        if (const QList<FolderItem> items = Measured(group, bases); !items.isEmpty())
            CalculateCacheSize(Control<CheckBox>(BoxName(group)), items);
    QueueIdle();
}
