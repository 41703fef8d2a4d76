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
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<TabPanel>(kTabs, 12, 9, 424, 460).Caption(kTabCaptions).Tab(0),
        Row<Label>("lblBigInfo", 24, 52, 308, 16)
            .Caption("Launch Services Database")
            .Index(0)
            .In(kTabs, 0)
            .Tab(0)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnLaunchServicesRebuild", 349, 49, 75, 23)
            .Caption("Rebuild")
            .In(kTabs, 0)
            .Tab(1),
        Row<Label>("lblSmallInfo", 24, 76, 400, 91)
            .Font("SmallSystem")
            .Caption(kLaunchServicesInfo)
            .Index(0)
            .In(kTabs, 0)
            .Tab(2)
            .Align(Qt::AlignLeft | Qt::AlignTop)
            .Multiline(),
        Row<Label>("lblBigInfo", 24, 182, 308, 16)
            .Caption("Preferences File Check")
            .Index(1)
            .In(kTabs, 0)
            .Tab(3)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnPreferencesFileCheck", 359, 179, 65, 23)
            .Caption("Check")
            .In(kTabs, 0)
            .Tab(4),
        Row<Label>("lblSmallInfo", 24, 206, 400, 39)
            .Font("SmallSystem")
            .Caption(kPreferencesFileCheckInfo)
            .Index(1)
            .In(kTabs, 0)
            .Tab(5)
            .Align(Qt::AlignLeft | Qt::AlignTop)
            .Multiline(),
        Row<CheckBox>("chkCheckPrefsShowErrorsOnly", 24, 253, 400, 18)
            .Caption("Only show errors")
            .In(kTabs, 0)
            .Tab(6),
        Row<Label>("lblBigInfo", 24, 286, 308, 16)
            .Caption("Prebinding Cache (dyld_shared_cache)")
            .Index(2)
            .In(kTabs, 0)
            .Tab(7)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnPrebindingRebuild", 335, 283, 89, 23)
            .Caption("Optimize")
            .In(kTabs, 0)
            .Tab(8),
        Row<Label>("lblSmallInfo", 24, 310, 400, 13)
            .Font("SmallSystem")
            .Caption(kPrebindingInfo)
            .Index(2)
            .In(kTabs, 0)
            .Tab(9)
            .Align(Qt::AlignLeft),
        Row<Label>("lblBigInfo", 24, 338, 308, 16)
            .Caption("Help Viewer Index")
            .Index(3)
            .In(kTabs, 0)
            .Tab(10)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnHelpViewerIndexErase", 359, 335, 65, 23)
            .Caption("Erase")
            .In(kTabs, 0)
            .Tab(11),
        Row<Label>("lblSmallInfo", 24, 362, 400, 26)
            .Font("SmallSystem")
            .Caption(kHelpViewerIndexInfo)
            .Index(3)
            .In(kTabs, 0)
            .Tab(12)
            .Align(Qt::AlignLeft | Qt::AlignTop)
            .Multiline(),
        Row<Label>("lblBigInfo", 24, 403, 308, 16)
            .Caption("Spotlight Index")
            .Index(4)
            .In(kTabs, 0)
            .Tab(13)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnSpotlightIndexErase", 359, 400, 65, 23)
            .Caption("Erase")
            .In(kTabs, 0)
            .Tab(14),
        Row<Label>("lblSmallInfo", 24, 427, 400, 26)
            .Font("SmallSystem")
            .Caption(kSpotlightIndexInfo)
            .Index(4)
            .In(kTabs, 0)
            .Tab(15)
            .Align(Qt::AlignLeft | Qt::AlignTop)
            .Multiline(),
        Row<Label>("lblBigInfo", 24, 49, 71, 16)
            .Caption("User Logs")
            .Index(10)
            .In(kTabs, 1)
            .Tab(0)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<Separator>("sepMain", 96, 60, 328, 2).Index(0).In(kTabs, 1).Tab(1),
        Row<CheckBox>("chkLogsUserCrashReporter", 42, 77, 238, 18)
            .Caption("Crash Reporter")
            .In(kTabs, 1)
            .Tab(2),
        Row<Label>("lblLogsUserCrashReporter", 326, 78, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(3)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsUserDiagnosticReports", 42, 102, 238, 18)
            .Caption("Diagnostic Reports")
            .In(kTabs, 1)
            .Tab(4),
        Row<Label>("lblLogsUserDiagnosticReports", 326, 103, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(5)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsUserSync", 42, 127, 238, 18).Caption("Synchronization").In(kTabs, 1).Tab(6),
        Row<Label>("lblLogsUserSync", 326, 128, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(7)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsUserAll", 42, 152, 238, 18).Caption("All Logs").In(kTabs, 1).Tab(8),
        Row<Label>("lblLogsUserAll", 326, 153, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(9)
            .Align(Qt::AlignRight),
        Row<Label>("lblBigInfo", 24, 188, 108, 16)
            .Caption("Computer Logs")
            .Index(11)
            .In(kTabs, 1)
            .Tab(10)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<Separator>("sepMain", 131, 199, 293, 2).Index(1).In(kTabs, 1).Tab(11),
        Row<CheckBox>("chkLogsComputerCrashReporter", 42, 213, 238, 18)
            .Caption("Crash Reporter")
            .In(kTabs, 1)
            .Tab(12),
        Row<Label>("lblLogsComputerCrashReporter", 326, 214, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(13)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsComputerFileService", 42, 238, 238, 18)
            .Caption("File Service")
            .In(kTabs, 1)
            .Tab(14),
        Row<Label>("lblLogsComputerFileService", 326, 239, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(15)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsComputerDiagnosticReports", 42, 263, 238, 18)
            .Caption("Diagnostic Reports")
            .In(kTabs, 1)
            .Tab(16),
        Row<Label>("lblLogsComputerDiagnosticReports", 326, 264, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(17)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsComputerDirectoryService", 42, 288, 238, 18)
            .Caption("Directory Service")
            .In(kTabs, 1)
            .Tab(18),
        Row<Label>("lblLogsComputerDirectoryService", 326, 289, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(19)
            .Align(Qt::AlignRight),
        Row<CheckBox>("chkLogsComputerAll", 42, 313, 238, 18).Caption("All Logs").In(kTabs, 1).Tab(20),
        Row<Label>("lblLogsComputerAll", 326, 314, 98, 16)
            .Caption("0 KB")
            .In(kTabs, 1)
            .Tab(21)
            .Align(Qt::AlignRight),
        Row<AlertCanvas>("cvsAlertLogs", 42, 342, 16, 16).In(kTabs, 1).Tab(22),
        Row<Label>("lblSmallInfo", 66, 343, 362, 13)
            .Font("SmallSystem")
            .Caption("Computer logs require administrator access to remove.")
            .Index(5)
            .In(kTabs, 1)
            .Tab(23)
            .Align(Qt::AlignLeft),
        Row<TexturedButtonXPN>("btnLogsErase", 344, 434, 80, 23).Caption("Erase").In(kTabs, 1).Tab(24),
        Row<Label>("lblBigInfo", 24, 49, 52, 16)
            .Caption("System")
            .Index(8)
            .In(kTabs, 2)
            .Tab(0)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<Separator>("sepMain", 77, 60, 347, 2).Index(4).In(kTabs, 2).Tab(1),
        Row<CheckBox>("chkCachesSystemKernel", 42, 77, 244, 18).Caption("Kernel (0 KB)").In(kTabs, 2).Tab(2),
        Row<CheckBox>("chkCachesSystemBoot", 42, 103, 126, 18).Caption("Boot (0 KB)").In(kTabs, 2).Tab(3),
        Row<CheckBox>("chkCachesSystemDNS", 42, 129, 126, 18).Caption("DNS").In(kTabs, 2).Tab(4),
        Row<CheckBox>("chkCachesSystemDataDetectors", 42, 155, 244, 18)
            .Caption("Data detectors (0 KB)")
            .In(kTabs, 2)
            .Tab(5),
        Row<CheckBox>("chkCachesSystemCUPS", 42, 181, 382, 18)
            .Caption("CUPS (Common Unix Printing System) (0 KB)")
            .In(kTabs, 2)
            .Tab(6),
        Row<AlertCanvas>("cvsAlertCaches", 42, 211, 16, 16).In(kTabs, 2).Tab(7),
        Row<Label>("lblSmallInfo", 66, 212, 358, 13)
            .Font("SmallSystem")
            .Caption("System caches require administrator access to remove.")
            .Index(6)
            .In(kTabs, 2)
            .Tab(8)
            .Align(Qt::AlignLeft),
        Row<Label>("lblBigInfo", 24, 247, 35, 16)
            .Caption("User")
            .Index(9)
            .In(kTabs, 2)
            .Tab(9)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<Separator>("sepMain", 61, 258, 363, 2).Index(3).In(kTabs, 2).Tab(10),
        Row<CheckBox>("chkCachesUserDesktop", 42, 275, 167, 18)
            .Caption("Desktop Picture Cache")
            .In(kTabs, 2)
            .Tab(11),
        Row<CheckBox>("chkCachesUserPreferencePanes", 221, 275, 203, 18)
            .Caption("Preference panes (0 KB)")
            .In(kTabs, 2)
            .Tab(12),
        Row<CheckBox>("chkCachesUserQuickTime", 42, 301, 167, 18)
            .Caption("QuickTime (0 KB)")
            .In(kTabs, 2)
            .Tab(13),
        Row<CheckBox>("chkCachesUserTemporaryItems", 221, 301, 203, 18)
            .Caption("Temporary items (0 KB)")
            .In(kTabs, 2)
            .Tab(14),
        Row<CheckBox>("chkCachesUserDockIcons", 42, 327, 167, 18)
            .Caption("Dock icons (0 KB)")
            .In(kTabs, 2)
            .Tab(15),
        Row<CheckBox>("chkCachesUserSoftwareUpdates", 221, 327, 203, 18)
            .Caption("Software updates (0 KB)")
            .In(kTabs, 2)
            .Tab(16),
        Row<CheckBox>("chkCachesUserMail", 42, 353, 167, 18).Caption("Mail (0 KB)").In(kTabs, 2).Tab(17),
        Row<CheckBox>("chkCachesUserFontRegistry", 221, 353, 203, 18)
            .Caption("Font Registry (0 KB)")
            .In(kTabs, 2)
            .Tab(18),
        Row<CheckBox>("chkCachesUserQuickLook", 42, 379, 167, 18)
            .Caption("QuickLook (0 KB)")
            .In(kTabs, 2)
            .Tab(19),
        Row<TexturedButtonXPN>("btnCachesErase", 344, 434, 80, 23).Caption("Erase").In(kTabs, 2).Tab(20),
        Row<CheckBox>("chkSafariCache", 24, 49, 244, 18).Caption("Cache").In(kTabs, 3).Tab(0),
        Row<CheckBox>("chkSafariHistory", 24, 75, 244, 18).Caption("History").In(kTabs, 3).Tab(1),
        Row<CheckBox>("chkSafariCookies", 24, 101, 244, 18).Caption("Cookies").In(kTabs, 3).Tab(2),
        Row<CheckBox>("chkSafariFormValues", 24, 127, 244, 18).Caption("Form Values").In(kTabs, 3).Tab(3),
        Row<CheckBox>("chkSafariTopSites", 24, 153, 244, 18).Caption("Top Sites").In(kTabs, 3).Tab(4),
        Row<CheckBox>("chkSafariLastSession", 24, 179, 244, 18).Caption("Last Session").In(kTabs, 3).Tab(5),
        Row<CheckBox>("chkSafariLocalStorage", 24, 205, 244, 18).Caption("Local Storage").In(kTabs, 3).Tab(6),
        Row<CheckBox>("chkSafariDownloadHistory", 24, 231, 244, 18)
            .Caption("Download History")
            .In(kTabs, 3)
            .Tab(7),
        Row<TexturedButtonXPN>("btnSafariErase", 344, 434, 80, 23).Caption("Erase").In(kTabs, 3).Tab(8),
        Row<Label>("lblBigInfo", 24, 52, 329, 16)
            .Caption("Daily")
            .Index(5)
            .In(kTabs, 4)
            .Tab(0)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnRunCronDaily", 365, 49, 59, 23).Caption("Run").In(kTabs, 4).Tab(1),
        Row<Label>("lblCronDailyRun", 24, 76, 400, 13)
            .Font("SmallSystem")
            .Caption("Last Run: Never")
            .In(kTabs, 4)
            .Tab(2)
            .Align(Qt::AlignLeft),
        Row<Label>("lblBigInfo", 24, 100, 329, 16)
            .Caption("Weekly")
            .Index(6)
            .In(kTabs, 4)
            .Tab(3)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnRunCronWeekly", 365, 97, 59, 23).Caption("Run").In(kTabs, 4).Tab(4),
        Row<Label>("lblCronWeeklyRun", 24, 124, 400, 13)
            .Font("SmallSystem")
            .Caption("Last Run: Never")
            .In(kTabs, 4)
            .Tab(5)
            .Align(Qt::AlignLeft),
        Row<Label>("lblBigInfo", 24, 148, 329, 16)
            .Caption("Monthly")
            .Index(7)
            .In(kTabs, 4)
            .Tab(6)
            .Align(Qt::AlignLeft)
            .Bold(),
        Row<TexturedButtonXPN>("btnRunCronMonthly", 365, 145, 59, 23).Caption("Run").In(kTabs, 4).Tab(7),
        Row<Label>("lblCronMonthlyRun", 24, 172, 400, 13)
            .Font("SmallSystem")
            .Caption("Last Run: Never")
            .In(kTabs, 4)
            .Tab(8)
            .Align(Qt::AlignLeft),
        Row<Separator>("sepMain", 24, 197, 400, 2).Index(2).In(kTabs, 4).Tab(9),
        Row<Label>("lblHelp", 24, 211, 400, 180)
            .Caption(kCronHelp)
            .In(kTabs, 4)
            .Tab(10)
            .Align(Qt::AlignLeft | Qt::AlignTop)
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
const CronRun kCronRuns[] = {
    {"/var/log/daily.out", "lblCronDailyRun"},
    {"/var/log/weekly.out", "lblCronWeeklyRun"},
    {"/var/log/monthly.out", "lblCronMonthlyRun"},
};

// The box of a group on its tab, and the size label of a log group.
QString BoxName(const Erasers::Group& group) {
    return QStringLiteral("chk") + QString::fromLatin1(group.name);
}
QString LabelName(const Erasers::Group& group) {
    return QStringLiteral("lbl") + QString::fromLatin1(group.name);
}

// The folders whose space a group's size counts, in table order; none for a
// folder whose base is missing.
QList<FolderItem> Measured(const Erasers::Group& group, const Erasers::Bases& bases) {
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

ccMain_Maintenance::ccMain_Maintenance(QWidget* parent)
    : ContainerXPN(parent), xLogSizes(new DirectorySizeQueue(this)),
      xCacheSizes(new DirectorySizeQueue(this)) {
    resize(448, 480);
    BuildControls(Controls());
    QFont help = lblHelp()->font();
    help.setPixelSize(12);
    lblHelp()->setFont(help);
    TextFit::Condense(*this);
    for (CheckBox* box : {chkCheckPrefsShowErrorsOnly(), chkLogsUserAll(), chkLogsComputerAll()})
        box->setChecked(true);
    connect(xLogSizes, &DirectorySizeQueue::Idle, this, &ccMain_Maintenance::QueueIdle);
    connect(xCacheSizes, &DirectorySizeQueue::Idle, this, &ccMain_Maintenance::QueueIdle);
}

#define VANTOR_CONTROLS_OWNER ccMain_Maintenance
VANTOR_MAINTENANCE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)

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
    const Erasers::Bases bases;
    for (const Erasers::Group& group : Erasers::Groups(Erasers::Kind::Logs))
        CalculateDirSize(Control<Label>(LabelName(group)), Measured(group, bases).value(0));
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
    const Erasers::Bases bases;
    // A group without a folder to measure keeps its caption.
    for (const Erasers::Group& group : Erasers::Groups(Erasers::Kind::Caches))
        if (const QList<FolderItem> items = Measured(group, bases); !items.isEmpty())
            CalculateCacheSize(Control<CheckBox>(BoxName(group)), items);
    QueueIdle();
}
