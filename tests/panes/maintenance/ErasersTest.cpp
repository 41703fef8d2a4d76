#include "core/FolderItemExtension.h"
#include "framework/CheckBox.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "platform/Authorization.h"
#include "platform/ProgramBundle.h"

#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder tree as it stands: every entry by its path below the folder, with
// its kind and its content or link target; links are never followed.
using Tree = std::map<QString, QString>;
// Keys are the path below the folder with a leading "/", e.g. folder "/r/Library" and entry
// "/r/Library/Logs/x" give "/Logs/x". A link is checked before isDir, so a link to a folder is
// recorded as "link <target>" rather than "folder".
Tree snapshot(const QString& folder) {
    Tree tree;
    // Hidden and System are needed so dot files and links show up. FollowSymlinks is not set, so
    // the walk never descends through a link into the outside folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = path.mid(folder.size());
        if (info.isSymLink())
            tree[name] = "link " + info.symLinkTarget();
        else if (info.isDir())
            tree[name] = "folder";
        else {
            // A file that cannot be opened reads as empty and is recorded as "file " with nothing
            // after it.
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            tree[name] = "file " + QString::fromUtf8(file.readAll());
        }
    }
    return tree;
}

// The fixture with a real "rm" (run as the user or, through the stand-in
// helper, "as root"), a stand-in "whoami" and "dscacheutil", and a folder
// outside every target that links and hard links point into.
class Erasers : public ::testing::Test {
protected:
    // Members are built before this body runs, so the pane already exists when the tools and the
    // outside folder are added. The "before" snapshot is taken last, after both outside files are
    // written.
    Erasers() {
        Authorization::RevokeGrants();
        // rm must really remove files, or the snapshots after each erase would show nothing gone.
        rm();
        fixture.addTool("/usr/bin/whoami");
        fixture.addTool("/usr/bin/dscacheutil");
        fixture.writeFile("/Outside/keep/data.txt", "precious");
        fixture.writeFile("/Outside/linked.txt", "hard");
        outside = fixture.path("/Outside");
        before = snapshot(outside);
    }
    ~Erasers() override { Authorization::RevokeGrants(); }

    // "rm" removes for real.
    void rm() { fixture.addTool("/bin/rm", {.script = "exec /bin/rm \"$@\""}); }
    // Plants a link at the system path that points to the folder outside.
    void linkOut(const QString& systemPath) {
        // The parent folders are made first because QFile::link cannot create them.
        QDir().mkpath(QFileInfo(fixture.path(systemPath)).path());
        ASSERT_TRUE(QFile::link(outside + "/keep", fixture.path(systemPath)));
    }
    // Plants a hard link to the outside file "linked.txt". Removing the link leaves that file and
    // its content "hard" in place, which is what expectOutsideUntouched checks.
    void hardLinkOut(const QString& systemPath) {
        QDir().mkpath(QFileInfo(fixture.path(systemPath)).path());
        ASSERT_EQ(::link(QFile::encodeName(outside + "/linked.txt").constData(),
                         QFile::encodeName(fixture.path(systemPath)).constData()),
                  0);
    }
    // Passing false unticks the boxes instead, e.g. the "all" boxes that are ticked at the start.
    void tick(const QStringList& boxes, bool ticked = true) {
        for (const QString& box : boxes)
            pane.findChild<CheckBox*>(box)->setChecked(ticked);
    }
    // Headers come back in the order the dialogs were shown, so tests compare both the count and
    // the order.
    QStringList headers() const {
        QStringList texts;
        for (const DialogResponder::Shown& shown : dialogs.shown)
            texts << shown.header;
        return texts;
    }
    // Keeps the fixture's order of runs, so first() is the earliest run of that tool.
    QList<FixtureRoot::Run> runsOf(const QString& tool) const {
        QList<FixtureRoot::Run> runs;
        for (const FixtureRoot::Run& run : fixture.toolRuns())
            if (run.tool == tool)
                runs << run;
        return runs;
    }
    void expectOutsideUntouched() const { EXPECT_EQ(snapshot(outside), before); }

    // fixture is declared first, so it is built before the pane and destroyed after it.
    FixtureRoot fixture;
    DialogResponder dialogs;
    ccMain_Maintenance pane;
    QString outside;
    Tree before;
};

// Exact dialog headers the tests expect from the pane.
const QString kLogsDone = "Erasing the selected logs is now complete.";
const QString kLogsNotAll = "Not all of the selected logs could be erased.";
const QString kNoRights =
    "Administrator access was not given, so the items that require it have not been removed.";

// Besides quotes, "$(...)" and "*", the home holds a space, so a command split at that space would
// reach the plain "/Users/o'brien" folder, whose log must survive.
TEST_F(Erasers, AllLogsRemoveEveryEntryOfBothLogsFoldersAndNothingElse) {
    // A home whose path the shell would take apart, beside a plain one.
    const QString home = "/Users/o'brien \"q\" $(touch pwned) *";
    // Points the pane's home at a folder inside the fixture.
    qputenv("HOME", fixture.path(home).toUtf8());
    fixture.writeFile("/Users/o'brien/Library/Logs/neighbour.log", "keep");
    fixture.writeFile(home + "/Library/Logs/CrashReporter/a.crash", "x");
    fixture.writeFile(home + "/Library/Logs/name with 'quotes' $(touch pwned2) *.log", "x");
    fixture.writeFile(home + "/Library/Logs/line\nbreak.log", "x");
    // A dot file inside Logs is expected to survive the all-logs erase.
    fixture.writeFile(home + "/Library/Logs/.hidden", "stays: the pattern does not match it");
    fixture.writeFile(home + "/Library/Keep.txt", "keep");
    linkOut(home + "/Library/Logs/escape");
    hardLinkOut(home + "/Library/Logs/hard");
    fixture.writeFile("/Library/Logs/DiagnosticReports/b.diag", "x");
    fixture.writeFile("/Library/Logs/system $(touch pwned3).log", "x");
    linkOut("/Library/Logs/evil");
    hardLinkOut("/Library/Logs/hard");
    fixture.writeFile("/Library/Other/keep", "keep");
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);

    pane.btnLogsErase_Action(0, 0);

    // The Logs folders themselves stay and only their entries go.
    EXPECT_EQ(snapshot(fixture.path(home + "/Library")),
              (Tree{{"/Keep.txt", "file keep"},
                    {"/Logs", "folder"},
                    {"/Logs/.hidden", "file stays: the pattern does not match it"}}));
    EXPECT_EQ(snapshot(fixture.path("/Library")), (Tree{{"/Logs", "folder"},
                                                        {"/Other", "folder"},
                                                        {"/Other/keep", "file keep"},
                                                        {"/Preferences", "folder"}}));
    EXPECT_EQ(fixture.readFile("/Users/o'brien/Library/Logs/neighbour.log"), "keep");
    expectOutsideUntouched();
    // The planted "$(touch ...)" would create these files in the current folder if any name
    // reached a shell unquoted.
    for (const char* planted : {"pwned", "pwned2", "pwned3"})
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(planted))) << planted;
    // One privileged removal per entry of the computer's Logs folder.
    int rootRuns = 0;
    // The computer's Logs folder holds four entries here (DiagnosticReports, the "system $(touch
    // pwned3).log" file, the "evil" link and the "hard" link), hence 4 root runs; the user's
    // entries run without root.
    for (const FixtureRoot::Run& run : runsOf("/bin/rm"))
        rootRuns += run.route == "root" ? 1 : 0;
    EXPECT_EQ(rootRuns, 4);
    EXPECT_EQ(headers(), QStringList{kLogsDone});
}

// Only the CrashReporter and Sync groups are ticked, so DiagnosticReports must stay.
TEST_F(Erasers, SingleLogGroupsRemoveALinkItselfAndALinkedLogsFolderIsNeverEntered) {
    tick({"chkLogsUserAll", "chkLogsComputerAll"}, false);
    tick({"chkLogsUserCrashReporter", "chkLogsUserSync"});
    linkOut("/Users/tester/Library/Logs/CrashReporter");
    fixture.writeFile("/Users/tester/Library/Logs/Sync/s.log", "x");
    fixture.writeFile("/Users/tester/Library/Logs/DiagnosticReports/d.log", "unticked");

    pane.btnLogsErase_Action(0, 0);

    // Neither CrashReporter (a link to the outside folder) nor Sync remains. The link is removed
    // itself while its target's contents stay.
    EXPECT_EQ(snapshot(fixture.path("/Users/tester/Library/Logs")),
              (Tree{{"/DiagnosticReports", "folder"}, {"/DiagnosticReports/d.log", "file unticked"}}));
    expectOutsideUntouched();
    // "rm" gets the folder without its trailing "/".
    EXPECT_EQ(runsOf("/bin/rm").first().arguments,
              (QStringList{"-rf", fixture.path("/Users/tester/Library/Logs/CrashReporter")}));
    EXPECT_EQ(headers(), QStringList{kLogsDone});

    // A Logs folder that is a link to elsewhere is refused, for one group and
    // for all of them.
    dialogs.shown.clear();
    // The whole Logs folder becomes a link to the outside folder for the second half.
    QDir(fixture.path("/Users/tester/Library/Logs")).removeRecursively();
    linkOut("/Users/tester/Library/Logs");
    // Sync stays ticked from the first half, so the second press has both Sync and All ticked.
    // Each press must still refuse and show its own "not all" header.
    for (const char* box : {"chkLogsUserSync", "chkLogsUserAll"}) {
        tick({box});
        pane.btnLogsErase_Action(0, 0);
        expectOutsideUntouched();
    }
    EXPECT_EQ(headers(), (QStringList{kLogsNotAll, kLogsNotAll}));
}

// A home with a newline must stop the user-log erase before any rm runs, and the log stays.
TEST_F(Erasers, AHomeWithALineBreakIsNeverPutIntoACommandLine) {
    const QString home = "/Users/two\nlines";
    qputenv("HOME", fixture.path(home).toUtf8());
    fixture.writeFile(home + "/Library/Logs/user.log", "kept");
    // With the computer logs unticked, only the user logs are asked for.
    tick({"chkLogsComputerAll"}, false);

    pane.btnLogsErase_Action(0, 0);

    EXPECT_EQ(fixture.readFile(home + "/Library/Logs/user.log"), "kept");
    EXPECT_TRUE(runsOf("/bin/rm").isEmpty());
    EXPECT_EQ(headers(), QStringList{kLogsNotAll});
}

TEST_F(Erasers, AnUnusableHomeIsRefusedBeforeAnyCommandIsBuilt) {
    fixture.writeFile("/Library/Logs/system.log", "x");
    fixture.writeFile("/Users/tester/Library/Logs/user.log", "x");
    // The helper would grant rights, so any refusal here comes from the home check alone.
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    // Taken once before the loop; each unusable home must leave this tree exactly as it was.
    const Tree tree = snapshot(fixture.root() + "/Library");
    // Empty, the root, a doubled slash, a relative path and a path ending in ".." are each
    // refused.
    for (const char* home : {"", "/", "//", "relative/home", "/Users/.."}) {
        SCOPED_TRACE(home);
        qputenv("HOME", home);
        dialogs.shown.clear();
        tick({"chkCachesSystemKernel", "chkCachesUserTemporaryItems", "chkSafariCache"});
        pane.btnLogsErase_Action(0, 0);
        pane.btnCachesErase_Action(0, 0);
        pane.btnSafariErase_Action(0, 0);
        pane.btnHelpViewerIndexErase_Action(0, 0);
        // One "Nothing has been erased." header for each of the four actions pressed.
        EXPECT_EQ(headers(), QStringList(4, "Nothing has been erased."));
        EXPECT_TRUE(fixture.toolRuns().isEmpty());
        EXPECT_TRUE(fixture.helperRuns().isEmpty());
        EXPECT_EQ(snapshot(fixture.root() + "/Library"), tree);
    }
    EXPECT_EQ(fixture.readFile("/Users/tester/Library/Logs/user.log"), "x");
}

// What the all-computer-logs loop shows and leaves when the privileged
// removals cannot run as asked.
TEST_F(Erasers, AComputerLogLeftBehindIsNeverReportedAsComplete) {
    struct Case {
        const char* name;
        FixtureRoot::Elevation helper;
        int rmStatus;
        // When granted, the helper runs 4 times; when refused or cancelled it is asked once for
        // the whole loop.
        int helperRuns; // one question for the whole loop when refused
        // An empty list means the headers are not checked for that case.
        QStringList headers;
        // The description the last dialog must carry.
        QString last;
    };
    const Case cases[] = {
        {"cancelled", FixtureRoot::Elevation::Cancel, 0, 1, {kLogsNotAll}, kNoRights},
        {"refused", FixtureRoot::Elevation::Refuse, 0, 1, {"\"\" has failed.", kLogsNotAll}, kNoRights},
        {"tool fails",
         FixtureRoot::Elevation::Grant,
         1,
         4,
         {},
         "One or more items could not be removed; the others have been erased."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own FixtureRoot, so its tools, helper and logs do not carry over
        // into the next case.
        FixtureRoot root;
        root.addTool("/bin/rm", {.exitStatus = c.rmStatus, .script = "/bin/rm \"$@\""});
        root.addElevationHelper(c.helper);
        for (const char* log : {"/Library/Logs/a.log", "/Library/Logs/b.log", "/Library/Logs/c.log"})
            root.writeFile(log, "x");
        dialogs.shown.clear();
        // Every case starts without rights, so the helper is asked again.
        Authorization::RevokeGrants();
        pane.btnLogsErase_Action(0, 0);

        EXPECT_EQ(root.helperRuns().size(), c.helperRuns);
        ASSERT_FALSE(dialogs.shown.isEmpty());
        EXPECT_FALSE(headers().contains(kLogsDone));
        EXPECT_EQ(dialogs.shown.last().description, c.last);
        if (!c.headers.isEmpty()) {
            EXPECT_EQ(headers(), c.headers);
        }
        if (c.helper != FixtureRoot::Elevation::Grant) {
            // Without rights all three logs remain: QDir::count also counts "." and "..", so 3
            // logs give 5.
            EXPECT_EQ(QDir(root.path("/Library/Logs")).count(), 5u);
        }
    }
}

const QString kCachesDone = "Erasing the selected caches is now complete.";

// User caches need neither the helper nor whoami.
TEST_F(Erasers, UserCachesAskNoRightsAndRemoveOnlyTheirItems) {
    const QString perUser = "/private/var/folders/tester";
    fixture.writeFile(perUser + "/-Caches-/com.apple.desktoppicture.1", "x");
    fixture.writeFile(perUser + "/-Caches-/com.apple.dock.iconcache", "x");
    fixture.writeFile(perUser + "/-Caches-/other", "keep");
    linkOut(perUser + "/-Caches-/com.apple.desktoppicture link");
    fixture.writeFile("/Users/tester/Library/Caches/com.apple.mail/m", "x");
    linkOut("/Users/tester/Library/Caches/QuickTime");
    hardLinkOut("/Users/tester/Library/Caches/com.apple.systempreferences");
    tick({"chkCachesUserDesktop", "chkCachesUserDockIcons", "chkCachesUserMail", "chkCachesUserQuickTime",
          "chkCachesUserPreferencePanes"});

    pane.btnCachesErase_Action(0, 0);

    EXPECT_TRUE(fixture.helperRuns().isEmpty());
    EXPECT_TRUE(runsOf("/usr/bin/whoami").isEmpty());
    // Both entries whose names begin with com.apple.desktoppicture go, including the link, and
    // "other" stays.
    EXPECT_EQ(snapshot(fixture.path(perUser)),
              (Tree{{"/-Caches-", "folder"}, {"/-Caches-/other", "file keep"}}));
    // The mail folder, the QuickTime link and the hard link all go, and nothing remains under
    // Caches.
    EXPECT_EQ(snapshot(fixture.path("/Users/tester/Library/Caches")), Tree{});
    expectOutsideUntouched();
    EXPECT_EQ(headers(), QStringList{kCachesDone});
}

TEST_F(Erasers, TemporaryItemsNeverRemoveTheProgramsOwnTemporaryFolder) {
    const QString perUser = "/private/var/folders/tester";
    fixture.writeFile(perUser + "/TemporaryItems/t", "x");
    fixture.writeFile(perUser + "/-Tmp-/user.tmp", "x");
    // TMPDIR is restored right after the press so later code sees the old value.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", fixture.path(perUser + "/-Tmp-").toUtf8());
    // The program's own temporary folder is asked for with TMPDIR already moved into the fixture.
    const FolderItem own = FolderItemExtension::GetTempFolderItemXPN(true);
    ASSERT_TRUE(own.Exists());
    tick({"chkCachesUserTemporaryItems"});

    pane.btnCachesErase_Action(0, 0);
    qputenv("TMPDIR", oldTmp);

    // The program's folder and the other file in "-Tmp-" survive while TemporaryItems goes, and
    // the pane reports that not all caches were erased.
    EXPECT_TRUE(own.Exists());
    EXPECT_TRUE(QFile::exists(fixture.path(perUser + "/-Tmp-/user.tmp")));
    EXPECT_FALSE(QFile::exists(fixture.path(perUser + "/TemporaryItems")));
    EXPECT_EQ(headers(), QStringList{"Not all of the selected caches could be erased."});
}

TEST_F(Erasers, SystemCachesAskFirstAndACancelRemovesNothing) {
    fixture.writeFile("/System/Library/Caches/com.apple.kernelcaches/k", "x");
    linkOut("/System/Library/Caches/com.apple.bootstamps");
    tick({"chkCachesSystemKernel", "chkCachesSystemBoot", "chkCachesUserMail"});
    fixture.writeFile("/Users/tester/Library/Caches/com.apple.mail/m", "x");

    // A cancel stops the whole erase: no dialog, and no rm run even for the user's mail cache,
    // which needs no rights.
    fixture.addElevationHelper(FixtureRoot::Elevation::Cancel);
    pane.btnCachesErase_Action(0, 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(runsOf("/bin/rm").isEmpty());

    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    pane.btnCachesErase_Action(0, 0);
    EXPECT_FALSE(QFile::exists(fixture.path("/System/Library/Caches/com.apple.kernelcaches")));
    // The link's target exists, so QFileInfo::exists would still be true if the link had been
    // left.
    EXPECT_FALSE(QFileInfo::exists(fixture.path("/System/Library/Caches/com.apple.bootstamps")));
    EXPECT_FALSE(QFile::exists(fixture.path("/Users/tester/Library/Caches/com.apple.mail")));
    expectOutsideUntouched();
    // whoami runs once across both presses.
    EXPECT_EQ(runsOf("/usr/bin/whoami").size(), 1);
    EXPECT_EQ(headers(), QStringList{kCachesDone});
}

TEST_F(Erasers, SafariDataRemovesTheTickedItemsOnly) {
    fixture.writeFile("/Users/tester/Library/Safari/History.plist", "x");
    fixture.writeFile("/Users/tester/Library/Safari/Form Values/f", "x");
    fixture.writeFile("/Users/tester/Library/Safari/TopSites.plist", "unticked");
    linkOut("/Users/tester/Library/Safari/LocalStorage");
    // Cookies is ticked but has no file, and the erase still reports completion.
    tick({"chkSafariHistory", "chkSafariFormValues", "chkSafariLocalStorage", "chkSafariCookies"});

    pane.btnSafariErase_Action(0, 0);

    EXPECT_EQ(snapshot(fixture.path("/Users/tester/Library/Safari")),
              (Tree{{"/TopSites.plist", "file unticked"}}));
    expectOutsideUntouched();
    EXPECT_EQ(headers(), QStringList{"Erasing the selected Safari files has completed."});
}

TEST_F(Erasers, HelpViewerIndexRunsEightRemovalsInsideTheHome) {
    fixture.writeFile("/Users/tester/Library/Preferences/com.apple.help.plist", "x");
    fixture.writeFile("/Users/tester/Library/Preferences/com.apple.finder.plist", "keep");
    linkOut("/Users/tester/Library/Caches/com.apple.helpd");

    pane.btnHelpViewerIndexErase_Action(0, 0);

    // Eight rm runs happen whether or not each item exists.
    EXPECT_EQ(runsOf("/bin/rm").size(), 8);
    EXPECT_EQ(snapshot(fixture.path("/Users/tester/Library/Preferences")),
              (Tree{{"/com.apple.finder.plist", "file keep"}}));
    EXPECT_EQ(snapshot(fixture.path("/Users/tester/Library/Caches")), Tree{});
    expectOutsideUntouched();
    EXPECT_EQ(headers(), QStringList{"Help Viewer Index has been removed."});
}

// The program's bundle lies outside the system root, as it does in use: its
// tool runs by its real path inside the bundle.
TEST_F(Erasers, SpotlightIndexPreparesAndRunsTheBundlesTool) {
    QTemporaryDir elsewhere;
    const QString bundle = elsewhere.path() + "/Vantor Reri.app";
    // The bundle lies in a temporary folder outside the fixture root, and SetFolder(QString()) at
    // the end clears it for later tests.
    ProgramBundle::SetFolder(bundle);
    QDir().mkpath(bundle + "/Contents/Resources/Tools");
    fixture.addTool("/bin/chmod");
    fixture.addTool("/usr/sbin/chown");
    fixture.addElevationHelper(FixtureRoot::Elevation::Cancel);

    // With no tool in the bundle, the pane shows the "could not be found" header and never asks
    // the helper.
    pane.btnSpotlightIndexErase_Action(0, 0);
    EXPECT_EQ(headers(), QStringList{"The required tool to perform this operation could not be found!"});
    EXPECT_TRUE(fixture.helperRuns().isEmpty());

    // A stand-in that logs its runs as "/launchmdutil", copied into the bundle.
    const QString tool = bundle + "/Contents/Resources/Tools/launchmdutil";
    ASSERT_TRUE(QFile::copy(fixture.addTool("/launchmdutil"), tool));
    dialogs.shown.clear();
    // The helper cancels, so the permissions cannot be set and no tool runs.
    pane.btnSpotlightIndexErase_Action(0, 0);
    EXPECT_EQ(headers(), QStringList{"The spotlight tool could not have its permissions set."});
    EXPECT_TRUE(fixture.toolRuns().isEmpty());

    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    dialogs.shown.clear();
    pane.btnSpotlightIndexErase_Action(0, 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QList<FixtureRoot::Run> runs = fixture.toolRuns();
    // Runs of /usr/bin/true are dropped before counting.
    runs.removeIf([](const FixtureRoot::Run& run) { return run.tool == "/usr/bin/true"; });
    ASSERT_EQ(runs.size(), 3);
    // The order is chmod 755, chown root, then the tool with "-E /", all through the root route.
    EXPECT_EQ(runs[0].arguments, (QStringList{"755", tool}));
    EXPECT_EQ(runs[1].arguments, (QStringList{"root", tool}));
    EXPECT_EQ(runs[2].tool, "/launchmdutil");
    EXPECT_EQ(runs[2].arguments, (QStringList{"-E", "/"}));
    for (const FixtureRoot::Run& run : runs)
        EXPECT_EQ(run.route, "root");
    EXPECT_EQ(fixture.helperRuns().last(), (QStringList{tool, "-E", "/"}));
    ProgramBundle::SetFolder(QString());
}

// Both halves rely on the erase loop processing events between removals, so that a zero-delay
// timer fires while it runs.
TEST_F(Erasers, OneEraseAtATimeAndAPageDeletedMeanwhileIsNotTouched) {
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    for (const char* log : {"/Library/Logs/a.log", "/Library/Logs/b.log"})
        fixture.writeFile(log, "x");
    // A second press while the loop yields is ignored.
    QTimer::singleShot(0, &pane, [this] { pane.btnLogsErase_Action(0, 0); });
    // The nested press from the timer is ignored, so only one completion header appears.
    pane.btnLogsErase_Action(0, 0);
    EXPECT_EQ(headers(), QStringList{kLogsDone});

    // The page deleted while its erase runs: the erase ends and says so.
    fixture.writeFile("/Library/Logs/c.log", "x");
    fixture.writeFile("/Library/Logs/d.log", "x");
    dialogs.shown.clear();
    // Made on the heap so the timer can delete it while its erase is still running.
    auto* doomed = new ccMain_Maintenance;
    QTimer::singleShot(0, [doomed] { delete doomed; });
    doomed->btnLogsErase_Action(0, 0);
    EXPECT_EQ(headers(), QStringList{kLogsDone});
    // Only "." and ".." remain, so c.log and d.log are gone when the erase ends.
    EXPECT_EQ(QDir(fixture.path("/Library/Logs")).count(), 2u);
}

} // namespace
