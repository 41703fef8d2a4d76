#include "core/FolderItemExtension.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "panes/maintenance/ccMain_Maintenance.h"

#include "support/FixtureRoot.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <utime.h>

namespace {

// The fixture's home folder as the system names it.
const QString kHome = QStringLiteral("/Users/tester");

const QString kTabCaptions = QStringLiteral("General\rLogs\rCaches\rSafari\rCron");
const QString kLaunchServicesInfo =
    QStringLiteral("This database keeps track of all the applications which are on this computer, which file "
                   "types they can open, where they are located, and the installed version number.") +
    "\n\n" + "If an application is not being recognized (such as in the " + '"' + "Open with..." + '"' +
    " menu), rebuilding the Launch Services Database will likely resolve the problem.";
const QString kPreferencesFileCheckInfo = QStringLiteral(
    "Analyzes the preferences files for the installed user, and reports if any are corrupt. Corrupt "
    "preferences "
    "may produce instability or lost settings in the related application. These should be removed.");
const QString kPrebindingInfo =
    QStringLiteral("This cache helps reduce the time it takes to open Mach-O applications.");
const QString kHelpViewerIndexInfo = QStringLiteral(
    "Erasing the index will force a rebuild of the Help Viewer cache, which can resolve an issue "
    "if help pages are not showing up.");
const QString kSpotlightIndexInfo = QStringLiteral(
    "If Spotlight is missing files, or fails to work properly, erasing its index will force it to "
    "rebuild it from scratch and reindex the entire boot volume.");
QString CronHelp() {
    QString help =
        QStringLiteral("The above system maintenance scripts are automatically run by the system as "
                       "needed; however, running them more often can help keep this system optimized "
                       "for peak performance.\n\nSome common tasks they perform are:");
    for (const char* item :
         {"Removes old log files", "Remove old temporary files", "Clearing out system announcements",
          "Removing stale files from /var/rwho", "Removing scratch fax files", "Updating the whatis database",
          "Rotating fax log files"})
        help += "\n" + QString(8, ' ') + QChar(0x2022) + ' ' + item;
    return help;
}
const QString kCronHelp = CronHelp();

// One control of the page: its name and array index, class, frame in the
// page's coordinates, tab (-1: none) and text.
struct Expected {
    const char* name;
    int index;
    const char* className;
    int left, top, width, height;
    int tab;
    QString text;
};

// clang-format off
const Expected kLayout[] = {
    {"tabMaintenanceSettings",           -1, "TabPanel",          12,  9,   424, 460, -1, kTabCaptions},
    {"lblBigInfo",                       0,  "Label",             24,  52,  308, 16,  0,  "Launch Services Database"},
    {"btnLaunchServicesRebuild",         -1, "TexturedButtonXPN", 349, 49,  75,  23,  0,  "Rebuild"},
    {"lblSmallInfo",                     0,  "Label",             24,  76,  400, 91,  0,  kLaunchServicesInfo},
    {"lblBigInfo",                       1,  "Label",             24,  182, 308, 16,  0,  "Preferences File Check"},
    {"btnPreferencesFileCheck",          -1, "TexturedButtonXPN", 359, 179, 65,  23,  0,  "Check"},
    {"lblSmallInfo",                     1,  "Label",             24,  206, 400, 39,  0,  kPreferencesFileCheckInfo},
    {"chkCheckPrefsShowErrorsOnly",      -1, "CheckBox",          24,  253, 400, 18,  0,  "Only show errors"},
    {"lblBigInfo",                       2,  "Label",             24,  286, 308, 16,  0,  "Prebinding Cache (dyld_shared_cache)"},
    {"btnPrebindingRebuild",             -1, "TexturedButtonXPN", 335, 283, 89,  23,  0,  "Optimize"},
    {"lblSmallInfo",                     2,  "Label",             24,  310, 400, 13,  0,  kPrebindingInfo},
    {"lblBigInfo",                       3,  "Label",             24,  338, 308, 16,  0,  "Help Viewer Index"},
    {"btnHelpViewerIndexErase",          -1, "TexturedButtonXPN", 359, 335, 65,  23,  0,  "Erase"},
    {"lblSmallInfo",                     3,  "Label",             24,  362, 400, 26,  0,  kHelpViewerIndexInfo},
    {"lblBigInfo",                       4,  "Label",             24,  403, 308, 16,  0,  "Spotlight Index"},
    {"btnSpotlightIndexErase",           -1, "TexturedButtonXPN", 359, 400, 65,  23,  0,  "Erase"},
    {"lblSmallInfo",                     4,  "Label",             24,  427, 400, 26,  0,  kSpotlightIndexInfo},
    {"lblBigInfo",                       10, "Label",             24,  49,  71,  16,  1,  "User Logs"},
    {"sepMain",                          0,  "Separator",         96,  60,  328, 2,   1,  ""},
    {"chkLogsUserCrashReporter",         -1, "CheckBox",          42,  77,  238, 18,  1,  "Crash Reporter"},
    {"lblLogsUserCrashReporter",         -1, "Label",             326, 78,  98,  16,  1,  "0 KB"},
    {"chkLogsUserDiagnosticReports",     -1, "CheckBox",          42,  102, 238, 18,  1,  "Diagnostic Reports"},
    {"lblLogsUserDiagnosticReports",     -1, "Label",             326, 103, 98,  16,  1,  "0 KB"},
    {"chkLogsUserSync",                  -1, "CheckBox",          42,  127, 238, 18,  1,  "Synchronization"},
    {"lblLogsUserSync",                  -1, "Label",             326, 128, 98,  16,  1,  "0 KB"},
    {"chkLogsUserAll",                   -1, "CheckBox",          42,  152, 238, 18,  1,  "All Logs"},
    {"lblLogsUserAll",                   -1, "Label",             326, 153, 98,  16,  1,  "0 KB"},
    {"lblBigInfo",                       11, "Label",             24,  188, 108, 16,  1,  "Computer Logs"},
    {"sepMain",                          1,  "Separator",         131, 199, 293, 2,   1,  ""},
    {"chkLogsComputerCrashReporter",     -1, "CheckBox",          42,  213, 238, 18,  1,  "Crash Reporter"},
    {"lblLogsComputerCrashReporter",     -1, "Label",             326, 214, 98,  16,  1,  "0 KB"},
    {"chkLogsComputerFileService",       -1, "CheckBox",          42,  238, 238, 18,  1,  "File Service"},
    {"lblLogsComputerFileService",       -1, "Label",             326, 239, 98,  16,  1,  "0 KB"},
    {"chkLogsComputerDiagnosticReports", -1, "CheckBox",          42,  263, 238, 18,  1,  "Diagnostic Reports"},
    {"lblLogsComputerDiagnosticReports", -1, "Label",             326, 264, 98,  16,  1,  "0 KB"},
    {"chkLogsComputerDirectoryService",  -1, "CheckBox",          42,  288, 238, 18,  1,  "Directory Service"},
    {"lblLogsComputerDirectoryService",  -1, "Label",             326, 289, 98,  16,  1,  "0 KB"},
    {"chkLogsComputerAll",               -1, "CheckBox",          42,  313, 238, 18,  1,  "All Logs"},
    {"lblLogsComputerAll",               -1, "Label",             326, 314, 98,  16,  1,  "0 KB"},
    {"cvsAlertLogs",                     -1, "AlertCanvas",       42,  342, 16,  16,  1,  ""},
    {"lblSmallInfo",                     5,  "Label",             66,  343, 362, 13,  1,  "Computer logs require administrator access to remove."},
    {"btnLogsErase",                     -1, "TexturedButtonXPN", 344, 434, 80,  23,  1,  "Erase"},
    {"lblBigInfo",                       8,  "Label",             24,  49,  52,  16,  2,  "System"},
    {"sepMain",                          4,  "Separator",         77,  60,  347, 2,   2,  ""},
    {"chkCachesSystemKernel",            -1, "CheckBox",          42,  77,  244, 18,  2,  "Kernel (0 KB)"},
    {"chkCachesSystemBoot",              -1, "CheckBox",          42,  103, 126, 18,  2,  "Boot (0 KB)"},
    {"chkCachesSystemDNS",               -1, "CheckBox",          42,  129, 126, 18,  2,  "DNS"},
    {"chkCachesSystemDataDetectors",     -1, "CheckBox",          42,  155, 244, 18,  2,  "Data detectors (0 KB)"},
    {"chkCachesSystemCUPS",              -1, "CheckBox",          42,  181, 382, 18,  2,  "CUPS (Common Unix Printing System) (0 KB)"},
    {"cvsAlertCaches",                   -1, "AlertCanvas",       42,  211, 16,  16,  2,  ""},
    {"lblSmallInfo",                     6,  "Label",             66,  212, 358, 13,  2,  "System caches require administrator access to remove."},
    {"lblBigInfo",                       9,  "Label",             24,  247, 35,  16,  2,  "User"},
    {"sepMain",                          3,  "Separator",         61,  258, 363, 2,   2,  ""},
    {"chkCachesUserDesktop",             -1, "CheckBox",          42,  275, 167, 18,  2,  "Desktop Picture Cache"},
    {"chkCachesUserPreferencePanes",     -1, "CheckBox",          221, 275, 203, 18,  2,  "Preference panes (0 KB)"},
    {"chkCachesUserQuickTime",           -1, "CheckBox",          42,  301, 167, 18,  2,  "QuickTime (0 KB)"},
    {"chkCachesUserTemporaryItems",      -1, "CheckBox",          221, 301, 203, 18,  2,  "Temporary items (0 KB)"},
    {"chkCachesUserDockIcons",           -1, "CheckBox",          42,  327, 167, 18,  2,  "Dock icons (0 KB)"},
    {"chkCachesUserSoftwareUpdates",     -1, "CheckBox",          221, 327, 203, 18,  2,  "Software updates (0 KB)"},
    {"chkCachesUserMail",                -1, "CheckBox",          42,  353, 167, 18,  2,  "Mail (0 KB)"},
    {"chkCachesUserFontRegistry",        -1, "CheckBox",          221, 353, 203, 18,  2,  "Font Registry (0 KB)"},
    {"chkCachesUserQuickLook",           -1, "CheckBox",          42,  379, 167, 18,  2,  "QuickLook (0 KB)"},
    {"btnCachesErase",                   -1, "TexturedButtonXPN", 344, 434, 80,  23,  2,  "Erase"},
    {"chkSafariCache",                   -1, "CheckBox",          24,  49,  244, 18,  3,  "Cache"},
    {"chkSafariHistory",                 -1, "CheckBox",          24,  75,  244, 18,  3,  "History"},
    {"chkSafariCookies",                 -1, "CheckBox",          24,  101, 244, 18,  3,  "Cookies"},
    {"chkSafariFormValues",              -1, "CheckBox",          24,  127, 244, 18,  3,  "Form Values"},
    {"chkSafariTopSites",                -1, "CheckBox",          24,  153, 244, 18,  3,  "Top Sites"},
    {"chkSafariLastSession",             -1, "CheckBox",          24,  179, 244, 18,  3,  "Last Session"},
    {"chkSafariLocalStorage",            -1, "CheckBox",          24,  205, 244, 18,  3,  "Local Storage"},
    {"chkSafariDownloadHistory",         -1, "CheckBox",          24,  231, 244, 18,  3,  "Download History"},
    {"btnSafariErase",                   -1, "TexturedButtonXPN", 344, 434, 80,  23,  3,  "Erase"},
    {"lblBigInfo",                       5,  "Label",             24,  52,  329, 16,  4,  "Daily"},
    {"btnRunCronDaily",                  -1, "TexturedButtonXPN", 365, 49,  59,  23,  4,  "Run"},
    {"lblCronDailyRun",                  -1, "Label",             24,  76,  400, 13,  4,  "Last Run: Never"},
    {"lblBigInfo",                       6,  "Label",             24,  100, 329, 16,  4,  "Weekly"},
    {"btnRunCronWeekly",                 -1, "TexturedButtonXPN", 365, 97,  59,  23,  4,  "Run"},
    {"lblCronWeeklyRun",                 -1, "Label",             24,  124, 400, 13,  4,  "Last Run: Never"},
    {"lblBigInfo",                       7,  "Label",             24,  148, 329, 16,  4,  "Monthly"},
    {"btnRunCronMonthly",                -1, "TexturedButtonXPN", 365, 145, 59,  23,  4,  "Run"},
    {"lblCronMonthlyRun",                -1, "Label",             24,  172, 400, 13,  4,  "Last Run: Never"},
    {"sepMain",                          2,  "Separator",         24,  197, 400, 2,   4,  ""},
    {"lblHelp",                          -1, "Label",             24,  211, 400, 180, 4,  kCronHelp},
};
// clang-format on

// The disk space of the items and everything below them, each (device,
// inode) once, links not followed.
uint64_t DiskUse(const QStringList& paths) {
    std::set<std::pair<dev_t, ino_t>> seen;
    uint64_t total = 0;
    const std::function<void(const QString&)> visit = [&](const QString& path) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path), &st) != 0 || !seen.insert({st.st_dev, st.st_ino}).second)
            return;
        total += uint64_t(st.st_blocks) * 512;
        if (S_ISDIR(st.st_mode))
            for (const QString& entry :
                 QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                visit(path + '/' + entry);
    };
    for (const QString& path : paths)
        visit(path);
    return total;
}

QString SizeText(uint64_t bytes) {
    return FolderItemExtension::FormatFileSize(double(bytes), 0);
}

QString Text(const QObject* control) {
    return control->property("text").toString();
}

// Loads the page and waits until every size is shown.
void Load(ccMain_Maintenance& pane) {
    pane.LoadSettings();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.SizesPending(); }, 10000));
}

void SetModified(const QString& path, const Date& date) {
    const struct utimbuf times = {time_t(date.ToDateTime().toSecsSinceEpoch()),
                                  time_t(date.ToDateTime().toSecsSinceEpoch())};
    ASSERT_EQ(::utime(QFile::encodeName(path), &times), 0);
}

} // namespace

TEST(MaintenancePane, LaysOutItsControlsAsTheTableSays) {
    ccMain_Maintenance pane;
    EXPECT_EQ(pane.size(), QSize(448, 480));
    ASSERT_EQ(pane.ControlCount(), int(std::size(kLayout)));
    TabPanel* tabs = pane.tabMaintenanceSettings();
    for (int i = 0; i < pane.ControlCount(); ++i) {
        const Expected& row = kLayout[i];
        const auto* control = qobject_cast<const QWidget*>(pane.Control(i));
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.name).arg(row.index).toStdString());
        ASSERT_TRUE(control);
        EXPECT_EQ(control->objectName(), row.name);
        EXPECT_EQ(ControlInfo::Index(control), row.index);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(QRect(control->mapTo(&pane, QPoint(0, 0)), control->size()),
                  QRect(row.left, row.top, row.width, row.height));
        if (row.tab >= 0) {
            EXPECT_TRUE(tabs->Page(row.tab)->isAncestorOf(control));
        }
        EXPECT_EQ(Text(control), row.text);
    }
    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_EQ(ControlInfo::TabIndex(tabs), 0);
}

TEST(MaintenancePane, TextsHaveTheirFontsAndAlignmentsAndThreeBoxesAreTicked) {
    ccMain_Maintenance pane;
    for (Label* label : pane.findChildren<Label*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QString name = label->objectName();
        const int index = ControlInfo::Index(label);
        const bool small = name == "lblSmallInfo" || name.startsWith("lblCron");
        EXPECT_EQ(label->font().pixelSize(), name == "lblHelp" ? 12 : small ? 11 : 13);
        EXPECT_EQ(label->font().bold(), name == "lblBigInfo");
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                  name.startsWith("lblLogs") ? Qt::AlignRight : Qt::AlignLeft);
        EXPECT_EQ(label->wordWrap(),
                  name == "lblHelp" || (name == "lblSmallInfo" && QList{0, 1, 3, 4}.contains(index)));
        EXPECT_TRUE(label->TextFits());
    }
    QStringList ticked;
    for (CheckBox* box : pane.findChildren<CheckBox*>()) {
        EXPECT_EQ(box->font().pixelSize(), 13);
        if (box->isChecked())
            ticked << box->objectName();
    }
    EXPECT_EQ(ticked, (QStringList{"chkCheckPrefsShowErrorsOnly", "chkLogsUserAll", "chkLogsComputerAll"}));
}

TEST(MaintenancePane, ShowsWhenEachPeriodicScriptLastRanFromItsOutputFile) {
    FixtureRoot root;
    QFile::link(QStringLiteral("private/var"), root.path("/var"));
    const Date daily(2026, 11, 30, 3, 15, 8), monthly(2026, 11, 1, 5, 30, 0);
    SetModified(root.writeFile("/private/var/log/daily.out", "daily\n"), daily);
    // Only looked at, never read: a file nobody may read still gives its date.
    const QString monthlyFile = root.writeFile("/private/var/log/monthly.out", "monthly\n");
    SetModified(monthlyFile, monthly);
    ::chmod(QFile::encodeName(monthlyFile), 0);

    ccMain_Maintenance pane;
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: Never");
    pane.lblCronDailyRun()->setText("Last Run: just now");
    Load(pane);
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: " + XMLExtension::NiceDateXPN(daily, false));
    EXPECT_EQ(pane.lblCronWeeklyRun()->text(), "Last Run: Never");
    EXPECT_EQ(pane.lblCronMonthlyRun()->text(), "Last Run: " + XMLExtension::NiceDateXPN(monthly, false));

    QFile::remove(root.path("/private/var/log/daily.out"));
    Load(pane);
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: Never");
}

TEST(MaintenancePane, ShowsTheDiskSpaceOfEveryLogGroupAndCacheGroup) {
    FixtureRoot root;
    // User logs: a crash report, a sync log that is the same file, another log.
    const QString crash =
        root.writeFile(kHome + "/Library/Logs/CrashReporter/Safari.crash", QByteArray(9000, 'c'));
    QDir().mkpath(root.home() + "/Library/Logs/Sync");
    ::link(QFile::encodeName(crash), QFile::encodeName(root.home() + "/Library/Logs/Sync/same.crash"));
    root.writeFile(kHome + "/Library/Logs/DiskUtility.log", QByteArray(30000, 'd'));
    // Computer logs: an empty folder, a missing one, a link to a large folder.
    root.writeFile("/Library/Logs/CrashReporter/mds.crash", QByteArray(5000, 'm'));
    QDir().mkpath(root.path("/Library/Logs/DiagnosticReports"));
    root.writeFile("/Outside/large.bin", QByteArray(1 << 20, 'o'));
    QFile::link(root.path("/Outside"), root.path("/Library/Logs/AppleFileService"));
    // Caches: one of two kernel items, a one-byte data detector file, the
    // print service's folder without a /var link, a per-user folder.
    root.writeFile("/System/Library/Caches/com.apple.kext.caches/Startup/Extensions.mkext",
                   QByteArray(70000, 'k'));
    root.writeFile("/System/Library/Caches/com.apple.datadetectorscore.cache.full.system", "x");
    root.writeFile("/private/var/spool/cups/tmp/job", QByteArray(20000, 'p'));
    root.writeFile(kHome + "/Library/Caches/QuickTime/movie.partial", QByteArray(50000, 'q'));
    const QString perUser = root.path("/private/var/folders/tester");
    root.writeFile("/private/var/folders/tester/-Tmp-/TemporaryItems/download.tmp", QByteArray(12000, 't'));
    root.writeFile("/private/var/folders/tester/TemporaryItems/other.tmp", QByteArray(3000, 't'));
    root.writeFile("/private/var/folders/tester/-Caches-/com.apple.QuickLook.thumbnailcache/index",
                   QByteArray(8000, 'l'));

    ccMain_Maintenance pane;
    for (const char* name : {"lblLogsUserCrashReporter", "lblLogsComputerAll"})
        EXPECT_EQ(pane.Control<Label>(name)->text(), "0 KB");
    EXPECT_EQ(pane.chkCachesSystemCUPS()->text(), "CUPS (Common Unix Printing System) (0 KB)");
    QSignalSpy shown(&pane, &ccMain_Maintenance::SizesShown);
    Load(pane);
    EXPECT_EQ(shown.count(), 1);

    const QString userLogs = root.home() + "/Library/Logs";
    const QList<std::pair<Label*, QString>> labels = {
        {pane.lblLogsUserCrashReporter(), SizeText(DiskUse({userLogs + "/CrashReporter"}))},
        {pane.lblLogsUserDiagnosticReports(), "0 bytes"},
        {pane.lblLogsUserSync(), SizeText(DiskUse({userLogs + "/Sync"}))},
        {pane.lblLogsUserAll(), SizeText(DiskUse({userLogs}))},
        {pane.lblLogsComputerCrashReporter(), SizeText(DiskUse({root.path("/Library/Logs/CrashReporter")}))},
        {pane.lblLogsComputerFileService(), SizeText(DiskUse({root.path("/Library/Logs/AppleFileService")}))},
        {pane.lblLogsComputerDiagnosticReports(),
         SizeText(DiskUse({root.path("/Library/Logs/DiagnosticReports")}))},
        {pane.lblLogsComputerDirectoryService(), "0 bytes"},
        {pane.lblLogsComputerAll(), SizeText(DiskUse({root.path("/Library/Logs")}))},
    };
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
    EXPECT_NE(pane.lblLogsUserSync()->text(), "0 bytes");
    EXPECT_NE(pane.lblLogsComputerDiagnosticReports()->text(), "0 bytes"); // an empty folder takes space too
    // The link to the large folder counts itself only.
    EXPECT_LT(DiskUse({root.path("/Library/Logs")}), uint64_t(1) << 20);

    const QList<std::pair<CheckBox*, QString>> boxes = {
        {pane.chkCachesSystemKernel(),
         "Kernel (" + SizeText(DiskUse({root.path("/System/Library/Caches/com.apple.kext.caches")})) + ")"},
        {pane.chkCachesSystemBoot(), "Boot (0 bytes)"},
        {pane.chkCachesSystemDNS(), "DNS"},
        {pane.chkCachesSystemDataDetectors(),
         "Data detectors (" +
             SizeText(DiskUse(
                 {root.path("/System/Library/Caches/com.apple.datadetectorscore.cache.full.system")})) +
             ")"},
        {pane.chkCachesSystemCUPS(),
         "CUPS (" + SizeText(DiskUse({root.path("/private/var/spool/cups/tmp")})) + ")"},
        {pane.chkCachesUserDesktop(), "Desktop Picture Cache"},
        {pane.chkCachesUserQuickTime(),
         "QuickTime (" + SizeText(DiskUse({root.home() + "/Library/Caches/QuickTime"})) + ")"},
        {pane.chkCachesUserTemporaryItems(),
         "Temporary items (" + SizeText(DiskUse({perUser + "/-Tmp-", perUser + "/TemporaryItems"})) + ")"},
        {pane.chkCachesUserQuickLook(),
         "QuickLook (" + SizeText(DiskUse({perUser + "/-Caches-/com.apple.QuickLook.thumbnailcache"})) + ")"},
        {pane.chkCachesUserMail(), "Mail (0 bytes)"},
        {pane.chkCachesUserDockIcons(), "Dock icons (0 bytes)"},
    };
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    for (CheckBox* box :
         {pane.chkCachesSystemKernel(), pane.chkCachesSystemCUPS(), pane.chkCachesUserQuickTime(),
          pane.chkCachesUserTemporaryItems(), pane.chkCachesUserQuickLook()})
        EXPECT_FALSE(box->text().endsWith("(0 bytes)")) << box->objectName().toStdString();
    // Files count by the space they take, not by their length.
    EXPECT_EQ(pane.chkCachesSystemDataDetectors()->text(), "Data detectors (4 KB)");
}

TEST(MaintenancePane, APageHiddenOrDeletedWhileMeasuringGetsNoLateSize) {
    FixtureRoot root;
    for (int folder = 0; folder < 40; ++folder)
        for (int file = 0; file < 50; ++file)
            root.writeFile(QStringLiteral("/Library/Logs/Many/%1/%2.log").arg(folder).arg(file), "log");
    root.writeFile(kHome + "/Library/Caches/QuickTime/movie.partial", "moov");

    auto* pane = new ccMain_Maintenance;
    pane->show();
    pane->LoadSettings();
    EXPECT_TRUE(pane->SizesPending());
    pane->hide();
    EXPECT_FALSE(pane->SizesPending());
    QTest::qWait(200);
    EXPECT_EQ(pane->lblLogsComputerAll()->text(), "0 KB");
    EXPECT_EQ(pane->chkCachesUserQuickTime()->text(), "QuickTime (0 KB)");

    // Shown again, it measures everything anew; twice in a row, the second
    // refresh replaces the first.
    pane->show();
    QSignalSpy shown(pane, &ccMain_Maintenance::SizesShown);
    pane->LoadSettings();
    Load(*pane);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(pane->lblLogsComputerAll()->text(), SizeText(DiskUse({root.path("/Library/Logs")})));

    pane->LoadSettings();
    EXPECT_TRUE(pane->SizesPending());
    delete pane;
    QTest::qWait(100);
}
