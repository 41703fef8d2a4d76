/*
 * Tests the maintenance page widget: where each tab's controls sit and which are visible, the
 * labels' fonts and alignment, the default ticks, the "Last Run" labels read from the periodic
 * output files' dates, and the disk space shown for each log and cache group. Expected sizes come
 * from DiskUse, a recursive lstat walk that counts allocated blocks rather than file lengths and
 * counts each hard-linked inode once. Load drives the page's measuring: LoadSettings starts it,
 * and the test spins the event loop until SizesPending turns false. The last test checks that
 * hiding or deleting the page while measuring leaves no late size on its controls.
 */
#include "core/FolderItemExtension.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "ui/controls/TexturedButtonXPN.h"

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

// The disk space of the items and everything below them, each (device,
// inode) once, links not followed.
uint64_t DiskUse(const QStringList& paths) {
    // Holds (device, inode) pairs so a file reached by two hard-linked names, like same.crash
    // beside Safari.crash, adds its blocks only once within one call; each call starts with an
    // empty set.
    std::set<std::pair<dev_t, ino_t>> seen;
    uint64_t total = 0;
    const std::function<void(const QString&)> visit = [&](const QString& path) {
        struct stat st {};
        // lstat measures a symbolic link as the link itself, so its target folder is never
        // entered. A path that cannot be stat'ed, such as a missing folder, adds nothing. An inode
        // already in the set ends the visit there.
        if (::lstat(QFile::encodeName(path), &st) != 0 || !seen.insert({st.st_dev, st.st_ino}).second)
            return;
        // st_blocks counts 512-byte units, so the space a file takes is counted, not its length: a
        // one-byte file held in one 4096-byte block gives 8 * 512 = 4096 bytes.
        total += uint64_t(st.st_blocks) * 512;
        // A folder adds its own blocks and then each entry's. Hidden and system entries are listed
        // so dot-files count, and "." and ".." are left out so the walk cannot loop.
        if (S_ISDIR(st.st_mode))
            for (const QString& entry :
                 QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                visit(path + '/' + entry);
    };
    for (const QString& path : paths)
        visit(path);
    return total;
}

// Uses the same formatter and the same 0 argument as the page, so expected and shown sizes compare
// as equal strings.
QString SizeText(uint64_t bytes) {
    return FolderItemExtension::FormatFileSize(double(bytes), 0);
}

// Loads the page and waits until every size is shown.
void Load(ccMain_Maintenance& pane) {
    pane.LoadSettings();
    // Fails if sizes are still pending after ten seconds; qWaitFor processes events meanwhile, so
    // the page's queued results can arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.SizesPending(); }, 10000));
}

void SetModified(const QString& path, const Date& date) {
    // utimbuf holds the access time, then the modification time; both get the same second.
    const struct utimbuf times = {time_t(date.ToDateTime().toSecsSinceEpoch()),
                                  time_t(date.ToDateTime().toSecsSinceEpoch())};
    // An ASSERT in a void helper only returns from the helper, so the calling test carries on
    // after a failure here.
    ASSERT_EQ(::utime(QFile::encodeName(path), &times), 0);
}

} // namespace

TEST(MaintenancePane, EachTabShowsItsOwnControlsInPlaceWithNoTextCut) {
    ccMain_Maintenance pane;
    pane.show();
    // Fixed page size; every rectangle below is in this page's coordinates.
    EXPECT_EQ(pane.size(), QSize(448, 480));
    TabPanel* tabs = pane.tabMaintenanceSettings();
    EXPECT_EQ(ControlInfo::TabIndex(tabs), 0);
    const QStringList captions = {"General", "Logs", "Caches", "Safari", "Cron"};
    ASSERT_EQ(tabs->PanelCount(), captions.size());
    // Maps a control's top left into the page, so rectangles compare the same however deeply the
    // control is nested in tab panels.
    const auto place = [&](const QWidget* control) {
        return QRect(control->mapTo(&pane, QPoint(0, 0)), control->size());
    };
    // On each tab: a control that stands where the layout puts it, and the
    // button the tab's work starts from.
    const struct {
        QWidget* sample;
        QRect at;
        QWidget* button;
    } shown[] = {
        {pane.lblBigInfo(0), QRect(24, 52, 308, 16), pane.btnLaunchServicesRebuild()},
        {pane.chkLogsUserCrashReporter(), QRect(42, 77, 238, 18), pane.btnLogsErase()},
        {pane.chkCachesUserPreferencePanes(), QRect(221, 275, 203, 18), pane.btnCachesErase()},
        {pane.chkSafariDownloadHistory(), QRect(24, 231, 244, 18), pane.btnSafariErase()},
        {pane.lblHelp(), QRect(24, 211, 400, 180), pane.btnRunCronDaily()},
    };
    // For each tab: select it, check its sample control's place, then require that only this tab's
    // sample and button are visible and every other tab's are hidden.
    for (int tab = 0; tab < int(std::size(shown)); ++tab) {
        SCOPED_TRACE(captions.at(tab).toStdString());
        EXPECT_EQ(tabs->Caption(tab), captions.at(tab));
        tabs->SetValue(tab);
        EXPECT_EQ(place(shown[tab].sample), shown[tab].at);
        for (int other = 0; other < int(std::size(shown)); ++other) {
            EXPECT_EQ(shown[other].sample->isVisible(), other == tab);
            EXPECT_EQ(shown[other].button->isVisible(), other == tab);
        }
        // The test expects an empty list from TextFit::Cut for the shown tab, meaning no text on
        // it is cut.
        EXPECT_EQ(TextFit::Cut(pane, &pane), QStringList());
    }
    // The three Erase buttons share the bottom right corner.
    for (const QWidget* erase : {pane.btnLogsErase(), pane.btnCachesErase(), pane.btnSafariErase()})
        EXPECT_EQ(place(erase), QRect(344, 434, 80, 23));
    // Before any load, the daily label keeps its default "Never".
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: Never");
}

TEST(MaintenancePane, TextsHaveTheirFontsAndAlignmentsAndThreeBoxesAreTicked) {
    ccMain_Maintenance pane;
    for (Label* label : pane.findChildren<Label*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QString name = label->objectName();
        const int index = ControlInfo::Index(label);
        // "small" covers lblSmallInfo and every lblCron* label at 11 px; lblHelp is 12 px and
        // every other label 13 px.
        const bool small = name == "lblSmallInfo" || name.startsWith("lblCron");
        EXPECT_EQ(label->font().pixelSize(), name == "lblHelp" ? 12 : small ? 11 : 13);
        EXPECT_EQ(label->font().bold(), name == "lblBigInfo");
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                  name.startsWith("lblLogs") ? Qt::AlignRight : Qt::AlignLeft);
        // ControlInfo::Index tells apart the copies that share the name lblSmallInfo: copies 0, 1,
        // 3 and 4 wrap, the others do not.
        EXPECT_EQ(label->wordWrap(),
                  name == "lblHelp" || (name == "lblSmallInfo" && QList{0, 1, 3, 4}.contains(index)));
    }
    QStringList ticked;
    for (CheckBox* box : pane.findChildren<CheckBox*>()) {
        EXPECT_EQ(box->font().pixelSize(), 13);
        if (box->isChecked())
            ticked << box->objectName();
    }
    // Exactly these three boxes start ticked; every other box starts clear.
    EXPECT_EQ(ticked, (QStringList{"chkCheckPrefsShowErrorsOnly", "chkLogsUserAll", "chkLogsComputerAll"}));
}

TEST(MaintenancePane, ShowsWhenEachPeriodicScriptLastRanFromItsOutputFile) {
    FixtureRoot root;
    // A relative link inside the fixture root, so paths through /var reach private/var as they do
    // on the system.
    QFile::link(QStringLiteral("private/var"), root.path("/var"));
    const Date daily(2026, 11, 30, 3, 15, 8), monthly(2026, 11, 1, 5, 30, 0);
    SetModified(root.writeFile("/private/var/log/daily.out", "daily\n"), daily);
    // Only looked at, never read: a file nobody may read still gives its date.
    const QString monthlyFile = root.writeFile("/private/var/log/monthly.out", "monthly\n");
    SetModified(monthlyFile, monthly);
    ::chmod(QFile::encodeName(monthlyFile), 0);

    ccMain_Maintenance pane;
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: Never");
    // Text set by hand, so the following load must replace it with the date from daily.out rather
    // than keep what was there.
    pane.lblCronDailyRun()->setText("Last Run: just now");
    Load(pane);
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: " + XMLExtension::NiceDateXPN(daily, false));
    // No weekly.out is written, so the weekly label stays at "Never".
    EXPECT_EQ(pane.lblCronWeeklyRun()->text(), "Last Run: Never");
    EXPECT_EQ(pane.lblCronMonthlyRun()->text(), "Last Run: " + XMLExtension::NiceDateXPN(monthly, false));

    // With daily.out gone, a second load sets the daily label back to "Never" instead of keeping
    // the date from the first load.
    QFile::remove(root.path("/private/var/log/daily.out"));
    Load(pane);
    EXPECT_EQ(pane.lblCronDailyRun()->text(), "Last Run: Never");
}

TEST(MaintenancePane, ShowsTheDiskSpaceOfEveryLogGroupAndCacheGroup) {
    FixtureRoot root;
    // User logs: a crash report, a sync log that is the same file, another log.
    const QString crash =
        root.writeFile(kHome + "/Library/Logs/CrashReporter/Safari.crash", QByteArray(9000, 'c'));
    // The Sync folder is made first because link() does not create parent folders.
    QDir().mkpath(root.home() + "/Library/Logs/Sync");
    ::link(QFile::encodeName(crash), QFile::encodeName(root.home() + "/Library/Logs/Sync/same.crash"));
    root.writeFile(kHome + "/Library/Logs/DiskUtility.log", QByteArray(30000, 'd'));
    // Computer logs: an empty folder, a missing one, a link to a large folder.
    root.writeFile("/Library/Logs/CrashReporter/mds.crash", QByteArray(5000, 'm'));
    // An empty folder still takes blocks of its own, so its group shows a nonzero size.
    QDir().mkpath(root.path("/Library/Logs/DiagnosticReports"));
    root.writeFile("/Outside/large.bin", QByteArray(1 << 20, 'o'));
    // A symbolic link to a folder holding 1 MiB; lstat counts only the link, so the large file
    // never reaches the computer log totals.
    QFile::link(root.path("/Outside"), root.path("/Library/Logs/AppleFileService"));
    // Caches: one of two kernel items, a one-byte data detector file, the
    // print service's folder without a /var link, a per-user folder.
    root.writeFile("/System/Library/Caches/com.apple.kext.caches/Startup/Extensions.mkext",
                   QByteArray(70000, 'k'));
    root.writeFile("/System/Library/Caches/com.apple.datadetectorscore.cache.full.system", "x");
    root.writeFile("/private/var/spool/cups/tmp/job", QByteArray(20000, 'p'));
    root.writeFile(kHome + "/Library/Caches/QuickTime/movie.partial", QByteArray(50000, 'q'));
    // Temporary items are read from two folders under this per-user folder and QuickLook from a
    // third, as the expected texts below show.
    const QString perUser = root.path("/private/var/folders/tester");
    root.writeFile("/private/var/folders/tester/-Tmp-/TemporaryItems/download.tmp", QByteArray(12000, 't'));
    root.writeFile("/private/var/folders/tester/TemporaryItems/other.tmp", QByteArray(3000, 't'));
    root.writeFile("/private/var/folders/tester/-Caches-/com.apple.QuickLook.thumbnailcache/index",
                   QByteArray(8000, 'l'));

    ccMain_Maintenance pane;
    // Before any load these show the placeholder "0 KB", which differs from the "0 bytes" a
    // measured empty group shows.
    for (const char* name : {"lblLogsUserCrashReporter", "lblLogsComputerAll"})
        EXPECT_EQ(pane.Control<Label>(name)->text(), "0 KB");
    EXPECT_EQ(pane.chkCachesSystemCUPS()->text(), "CUPS (Common Unix Printing System) (0 KB)");
    // Connected before Load, so the count covers exactly this load: one SizesShown per finished
    // measuring.
    QSignalSpy shown(&pane, &ccMain_Maintenance::SizesShown);
    Load(pane);
    EXPECT_EQ(shown.count(), 1);

    const QString userLogs = root.home() + "/Library/Logs";
    // Each expected text is DiskUse of the same paths, formatted as the page does; a group whose
    // folder is missing shows "0 bytes".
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
    // Sync holds only a hard link to the crash report, yet it gets its own DiskUse call with a
    // fresh inode set, so it counts that file too; only the all-user-logs total counts it once.
    EXPECT_NE(pane.lblLogsUserSync()->text(), "0 bytes");
    EXPECT_NE(pane.lblLogsComputerDiagnosticReports()->text(), "0 bytes"); // an empty folder takes space too
    // The link to the large folder counts itself only.
    EXPECT_LT(DiskUse({root.path("/Library/Logs")}), uint64_t(1) << 20);

    // DNS and the desktop picture cache have no size in their text; Boot, Mail and Dock icons have
    // no files here and show "(0 bytes)".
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
    // Guards that each of these groups found its files, so an expected "0 bytes" on both sides
    // cannot pass by accident.
    for (CheckBox* box :
         {pane.chkCachesSystemKernel(), pane.chkCachesSystemCUPS(), pane.chkCachesUserQuickTime(),
          pane.chkCachesUserTemporaryItems(), pane.chkCachesUserQuickLook()})
        EXPECT_FALSE(box->text().endsWith("(0 bytes)")) << box->objectName().toStdString();
    // Files count by the space they take, not by their length.
    EXPECT_EQ(pane.chkCachesSystemDataDetectors()->text(), "Data detectors (4 KB)");
}

TEST(MaintenancePane, APageHiddenOrDeletedWhileMeasuringGetsNoLateSize) {
    FixtureRoot root;
    // 40 folders of 50 files each, 2000 files, make the measuring take long enough to still be
    // pending when the page is hidden.
    for (int folder = 0; folder < 40; ++folder)
        for (int file = 0; file < 50; ++file)
            root.writeFile(QStringLiteral("/Library/Logs/Many/%1/%2.log").arg(folder).arg(file), "log");
    root.writeFile(kHome + "/Library/Caches/QuickTime/movie.partial", "moov");

    // On the heap so it can be deleted while measuring, near the end of the test.
    auto* pane = new ccMain_Maintenance;
    pane->show();
    pane->LoadSettings();
    EXPECT_TRUE(pane->SizesPending());
    pane->hide();
    // Hiding the page drops its pending work at once.
    EXPECT_FALSE(pane->SizesPending());
    // After the wait the controls still show their placeholders: no result from the dropped
    // measuring reached them.
    QTest::qWait(200);
    EXPECT_EQ(pane->lblLogsComputerAll()->text(), "0 KB");
    EXPECT_EQ(pane->chkCachesUserQuickTime()->text(), "QuickTime (0 KB)");

    // Shown again, it measures everything anew; twice in a row, the second
    // refresh replaces the first.
    pane->show();
    // The spy starts after show, so it sees only the measurings started below.
    QSignalSpy shown(pane, &ccMain_Maintenance::SizesShown);
    pane->LoadSettings();
    // Two loads in a row, yet one SizesShown: the second measuring replaces the first, which
    // reports nothing.
    Load(*pane);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(pane->lblLogsComputerAll()->text(), SizeText(DiskUse({root.path("/Library/Logs")})));

    // A fresh measuring is started, the page is deleted while it is pending, and the wait lets any
    // queued result be delivered after the delete.
    pane->LoadSettings();
    EXPECT_TRUE(pane->SizesPending());
    delete pane;
    QTest::qWait(100);
}
