/*
 * Tests the maintenance tasks: rebuilding Launch Services, updating prebinding, running the
 * periodic scripts, checking preference files with plutil, and the page buttons that start them.
 * Each test builds a FixtureRoot with tools registered at their system paths and an elevation
 * helper whose answer (grant, cancel or refuse) is chosen per case; runs() reads back each tool
 * run as route, tool and arguments. BundleFolder points the app at a temporary bundle that holds
 * its support scripts, and DialogResponder records every alert shown. Long tasks report through
 * progress windows, so tests wait on ProgressWindows::WaitForRuns before checking, and teardown
 * closes those windows and waits until no child process remains.
 */
#include "panes/maintenance/MaintenanceTasks.h"
#include "app/App.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/TabPanel.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/maintenance/wndLog.h"
#include "platform/Authorization.h"
#include "settings/wndProgress.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/ProgressWindows.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Elevation = FixtureRoot::Elevation;
using MaintenanceTasks::Period;

namespace {

// lsregister as 10.4 has it, under ApplicationServices; the cases below expect it for 10.4 and for
// an unreadable version.
const QString kLsregister104 = "/System/Library/Frameworks/ApplicationServices.framework/Frameworks/"
                               "LaunchServices.framework/Support/lsregister";
// lsregister from 10.5 on, under CoreServices.
const QString kLsregister105 = "/System/Library/Frameworks/CoreServices.framework/Frameworks/"
                               "LaunchServices.framework/Support/lsregister";
// The arguments every lsregister run is expected to get, whichever path it ran from.
const QString kLsregisterArguments = "-kill -r -v -f -domain local -domain system -domain user";
// Header of the alert shown when a bundle script is not where the program looks.
const QString kMissingScript = "Missing script!";

// A folder holding the program's bundle "Vantor Reri.app", the program pointed
// at that bundle while it lives. The bundle's Scripts folder holds the
// program's own support scripts unless the test says otherwise.
class BundleFolder {
public:
    // With scripts, copies both support scripts from the source tree into the bundle's Scripts
    // folder; without them, the bundle has an empty Resources folder only.
    explicit BundleFolder(bool withScripts = true) {
        QDir().mkpath(bundle() + "/Contents/Resources");
        if (withScripts)
            for (const char* name : {"LaunchServices_Rebuild.sh", "vt_periodic"})
                plant(QString("Vantor Reri.app/Contents/Resources/Scripts/") + name,
                      QString(VANTOR_SOURCE_DIR "/resources/Scripts/") + name);
        // Points the app at the bundle for this object's lifetime; the destructor clears the
        // setting again so the next test starts without it.
        App::Instance().SetBundleFolder(bundle());
    }
    ~BundleFolder() { App::Instance().SetBundleFolder(QString()); }

    QString holder() const { return mDir.path(); }
    QString bundle() const { return holder() + "/Vantor Reri.app"; }
    QString script(const QString& name) const { return bundle() + "/Contents/Resources/Scripts/" + name; }
    // Copies a file to a path relative to the holder folder, executable.
    void plant(const QString& relative, const QString& source) const {
        // The path is relative to the holder folder, not to the bundle, so files can be placed
        // beside the bundle as well as inside it.
        const QString path = holder() + '/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(QFile::copy(source, path));
        // Adds owner read and execute so the copy can be run as a script.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ReadOwner);
    }

private:
    // QTemporaryDir removes the folder and everything in it when the BundleFolder is destroyed.
    QTemporaryDir mDir;
};

// The fixture root with /var a link to /private/var, as on the system.
void linkVar(const FixtureRoot& fixture) {
    QDir(fixture.root()).mkpath("private/var");
    // The link target is relative, so it resolves inside the fixture root and not to the host's
    // /private/var.
    QFile::link("private/var", fixture.path("/var"));
}

// The stand-in tools' runs, one "route tool arguments" line each, without the
// elevation helper's question.
QStringList runs(const FixtureRoot& fixture) {
    QStringList lines;
    for (const FixtureRoot::Run& run : fixture.toolRuns())
        if (run.tool != "/usr/bin/true")
            lines.append(QStringList{run.route, run.tool, run.arguments.join(' ')}.join(' ').trimmed());
    return lines;
}

class MaintenanceTasksTest : public ::testing::Test {
protected:
    // Every test starts with no authorization grants and not running as root, whatever an earlier
    // test left.
    MaintenanceTasksTest() {
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
        linkVar(fixture);
    }
    ~MaintenanceTasksTest() override {
        ProgressWindows::CloseAll();
        // Fails the test unless every child process has ended once the progress windows are
        // closed; std::nullopt then resets the root setting.
        EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
        Authorization::PretendRunningAsRoot(std::nullopt);
    }

    QStringList shownHeaders() const {
        QStringList headers;
        // Headers in the order the alerts were shown.
        for (const DialogResponder::Shown& shown : dialogs.shown)
            headers.append(shown.header);
        return headers;
    }

    FixtureRoot fixture;
    DialogResponder dialogs;
};

} // namespace

TEST_F(MaintenanceTasksTest, EachTaskRunsTheToolsOfTheSystemVersion) {
    struct Case {
        // Writes a SystemVersion.plist cut off mid-file; the expected runs show such a system gets
        // the 10.4 tools.
        QString version; // empty: SystemVersion.plist cannot be read
        QString launchServices;
        QString prebinding;
    } cases[] = {
        {"10.4.11", "root " + kLsregister104 + ' ' + kLsregisterArguments,
         "root /usr/bin/update_prebinding -root /"},
        {"10.5.8", "root " + kLsregister105 + ' ' + kLsregisterArguments,
         "root /usr/bin/update_prebinding -root /"},
        {"10.6.8", "root " + kLsregister105 + ' ' + kLsregisterArguments,
         "root /usr/bin/update_dyld_shared_cache -root /"},
        {"", "root " + kLsregister104 + ' ' + kLsregisterArguments,
         "root /usr/bin/update_prebinding -root /"},
    };
    BundleFolder bundle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        // A new root per case, hiding the member fixture, so each version has its own files and
        // its own record of runs.
        FixtureRoot fixture;
        linkVar(fixture);
        if (c.version.isEmpty())
            fixture.writeFile("/System/Library/CoreServices/SystemVersion.plist", "<plist><dict><key>Pr");
        else
            fixture.setProductVersion(c.version);
        fixture.addElevationHelper(Elevation::Grant);
        for (const QString& tool :
             {kLsregister104, kLsregister105, QString("/usr/bin/update_prebinding"),
              QString("/usr/bin/update_dyld_shared_cache"), QString("/usr/sbin/periodic")})
            fixture.addTool(tool);
        // Windows already open before this case, so the check below counts only the three new
        // ones.
        const int windows = ProgressWindows::All().size();

        // Each task is awaited before the next starts, so the runs are recorded in a known order.
        MaintenanceTasks::RebuildLaunchServices();
        ASSERT_TRUE(ProgressWindows::WaitForRuns());
        MaintenanceTasks::UpdatePrebinding();
        ASSERT_TRUE(ProgressWindows::WaitForRuns());
        Label label;
        label.setText("Last Run: Never");
        MaintenanceTasks::RunPeriodic(Period::Daily, &label);
        ASSERT_TRUE(ProgressWindows::WaitForRuns());

        EXPECT_EQ(runs(fixture),
                  (QStringList{c.launchServices, c.prebinding, "root /usr/sbin/periodic daily"}));
        // The helper was handed the bundle's own scripts from 10.5 on.
        QStringList scripts;
        for (const QStringList& run : fixture.helperRuns())
            if (run.first().startsWith(bundle.bundle()))
                scripts.append(run.join(' '));
        // From 10.5 on the helper gets LaunchServices_Rebuild.sh and vt_periodic with "1"; for
        // 10.4 and an unreadable version only vt_periodic.
        const bool scriptRebuild = c.version.startsWith("10.5") || c.version.startsWith("10.6");
        EXPECT_EQ(scripts, (scriptRebuild ? QStringList{bundle.script("LaunchServices_Rebuild.sh"),
                                                        bundle.script("vt_periodic") + " 1"}
                                          : QStringList{bundle.script("vt_periodic") + " 1"}));
        EXPECT_EQ(ProgressWindows::All().size(), windows + 3);
        // Each of the first three windows in the list must end on its completed message.
        for (wndProgress* window : ProgressWindows::All().mid(0, 3))
            EXPECT_TRUE(window->lblMessage()->text().endsWith(" completed."))
                << window->lblMessage()->text().toStdString();
        // No alert: every tool was there and elevation was granted.
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST_F(MaintenanceTasksTest, TheLastRunLabelChangesOnlyAfterARunThatCompleted) {
    struct Case {
        const char* what;
        Elevation elevation;
        bool periodicThere;
        int periodicStatus;
        QString windowText; // the end of what the progress window shows
        QString label;      // empty: stamped with the moment the run started
    } cases[] = {
        {"completed", Elevation::Grant, true, 0, "-- End of daily output --", ""},
        {"non-zero exit", Elevation::Grant, true, 3, "Command completed with code: 3.", "Last Run: Never"},
        {"periodic missing", Elevation::Grant, false, 0,
         "/usr/sbin/periodic was not found.\nCommand completed with code: 69.", "Last Run: Never"},
        {"cancelled", Elevation::Cancel, true, 0, "Operated halted: failed to obtain authorization.",
         "Last Run: Never"},
        {"refused", Elevation::Refuse, true, 0, "Operated halted: failed to obtain authorization.",
         "Last Run: Never"},
    };
    BundleFolder bundle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureRoot fixture;
        linkVar(fixture);
        fixture.addElevationHelper(c.elevation);
        if (c.periodicThere)
            fixture.addTool("/usr/sbin/periodic",
                            {"Removing old temporary files:\n-- End of daily output --\n", "",
                             c.periodicStatus, "sleep 1.2"});
        Label label;
        label.setText("Last Run: Never");
        // Dates taken just before and just after the start: the stamped label must match one of
        // them, since the run may begin on either side of a change of the shown time.
        const Date before;
        MaintenanceTasks::RunPeriodic(Period::Daily, &label);
        const Date after;
        ASSERT_FALSE(ProgressWindows::All().isEmpty());
        wndProgress* window = ProgressWindows::All().first();
        ASSERT_TRUE(ProgressWindows::WaitForRuns());

        EXPECT_EQ(window->windowTitle(), "Running daily script");
        EXPECT_TRUE(window->txtProgress()->toPlainText().endsWith(c.windowText))
            << window->txtProgress()->toPlainText().toStdString();
        // A case counts as completed exactly when its expected label is empty.
        const bool completed = c.label.isEmpty();
        EXPECT_EQ(window->lblMessage()->text(),
                  completed ? "Running daily script completed." : "Running daily script failed.");
        if (completed)
            EXPECT_TRUE(label.text() == "Last Run: " + XMLExtension::NiceDateXPN(before, false) ||
                        label.text() == "Last Run: " + XMLExtension::NiceDateXPN(after, false))
                << label.text().toStdString();
        else
            EXPECT_EQ(label.text(), c.label);
        // The period's output file, whose date the page shows on its next
        // load, is written by a run that completed and by no other.
        EXPECT_EQ(fixture.readFile("/var/log/daily.out"),
                  completed ? "Removing old temporary files:\n-- End of daily output --\n" : "");
        // Nothing but daily.out, and only for a completed run: a failed or halted run leaves no
        // file in the log folder.
        EXPECT_EQ(QDir(fixture.path("/private/var/log")).entryList(QDir::Files | QDir::Hidden),
                  completed ? QStringList{"daily.out"} : QStringList{});
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST_F(MaintenanceTasksTest, TheWeeklyAndMonthlyRunsNameTheirPeriod) {
    BundleFolder bundle;
    fixture.addElevationHelper(Elevation::Grant);
    // Zero exit and empty fourth field: both runs complete without delay.
    fixture.addTool("/usr/sbin/periodic", {"done\n", "", 0, {}});
    Label weekly, monthly;
    MaintenanceTasks::RunPeriodic(Period::Weekly, &weekly);
    MaintenanceTasks::RunPeriodic(Period::Monthly, &monthly);
    ASSERT_TRUE(ProgressWindows::WaitForRuns());
    // The two runs go side by side, so either may reach the tool first.
    QStringList ran = runs(fixture);
    ran.sort();
    EXPECT_EQ(ran, (QStringList{"root /usr/sbin/periodic monthly", "root /usr/sbin/periodic weekly"}));
    QStringList titles;
    for (const auto* window : ProgressWindows::All())
        titles << window->windowTitle();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Running monthly script", "Running weekly script"}));
    // Both labels get a date, so each run updates only the label it was given.
    EXPECT_TRUE(weekly.text().startsWith("Last Run: "));
    EXPECT_TRUE(monthly.text().startsWith("Last Run: "));
    // Each period writes the tool's output to its own file.
    EXPECT_EQ(fixture.readFile("/var/log/weekly.out"), "done\n");
    EXPECT_EQ(fixture.readFile("/var/log/monthly.out"), "done\n");
}

TEST_F(MaintenanceTasksTest, ScriptsBesideTheBundleAreNeverRun) {
    // Copies of the scripts, each leaving a mark when run, in every place
    // beside the bundle that the general support-file search would try.
    BundleFolder bundle(false);
    // The planted script touches this file, so its existence after the tasks would show a planted
    // copy ran.
    const QString mark = fixture.path("/ran-planted-script");
    QTemporaryDir source;
    QFile planted(source.filePath("planted"));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write(QString("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
    planted.close();
    // Copies in Resources/Scripts, Scripts and the holder folder itself, while the bundle's own
    // Scripts folder stays empty.
    for (const char* folder : {"Resources/Scripts/", "Scripts/", ""})
        for (const char* name : {"LaunchServices_Rebuild.sh", "vt_periodic"})
            bundle.plant(QString(folder) + name, planted.fileName());
    fixture.addElevationHelper(Elevation::Grant);
    fixture.addTool("/usr/sbin/periodic");
    fixture.addTool(kLsregister105);

    Label label;
    label.setText("Last Run: Never");
    MaintenanceTasks::RebuildLaunchServices();
    MaintenanceTasks::RunPeriodic(Period::Daily, &label);
    MaintenanceTasks::RunPeriodic(Period::Monthly, &label);

    // One "Missing script!" alert per task and nothing started: no progress window, no helper
    // question, no tool run, no mark.
    EXPECT_EQ(shownHeaders(), (QStringList{kMissingScript, kMissingScript, kMissingScript}));
    EXPECT_EQ(dialogs.shown[0].description, "Please reinstall Vantor Reri.");
    EXPECT_TRUE(ProgressWindows::All().isEmpty());
    EXPECT_TRUE(fixture.helperRuns().isEmpty());
    EXPECT_TRUE(fixture.toolRuns().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(mark));
    // The label stays as it was because no run completed.
    EXPECT_EQ(label.text(), "Last Run: Never");
}

TEST_F(MaintenanceTasksTest, MissingSystemToolsAreReportedByTheirSystemPath) {
    BundleFolder bundle;
    fixture.addElevationHelper(Elevation::Grant);
    // The first call reports update_dyld_shared_cache; after the version is set to 10.4.11 the
    // same call reports update_prebinding, and the Launch Services rebuild the 10.4 lsregister
    // path.
    MaintenanceTasks::UpdatePrebinding();
    fixture.setProductVersion("10.4.11");
    MaintenanceTasks::UpdatePrebinding();
    MaintenanceTasks::RebuildLaunchServices();
    ASSERT_EQ(dialogs.shown.size(), 3);
    for (const DialogResponder::Shown& shown : dialogs.shown)
        EXPECT_EQ(shown.header, "Failed to execute command as a required tool was not found!");
    EXPECT_EQ(dialogs.shown[0].description, "/usr/bin/update_dyld_shared_cache");
    EXPECT_EQ(dialogs.shown[1].description, "/usr/bin/update_prebinding");
    EXPECT_EQ(dialogs.shown[2].description, kLsregister104);
    // A missing tool stops the task before any window opens or the helper is asked.
    EXPECT_TRUE(ProgressWindows::All().isEmpty());
    EXPECT_TRUE(fixture.helperRuns().isEmpty());
}

namespace {

// A stand-in plutil that lints as the tool does: a file that does not end its
// property list is reported, with "-s" files that pass are not.
const char* kLint = R"(silent=
[ "$1" = -lint ] && shift
[ "$1" = -s ] && { silent=1; shift; }
status=0
for file do
    if grep -q '</plist>' "$file"; then
        [ -n "$silent" ] || echo "$file: OK"
    else
        echo "$file: file does not contain a valid property list"
        status=1
    fi
done
exit $status)";

// Runs the check and returns what it gave to be shown as results.
QStringList check(bool showErrorsOnly) {
    QStringList results;
    // Each output the check passes on is collected; an empty list means nothing was handed on to
    // be shown.
    MaintenanceTasks::CheckPreferenceFiles(showErrorsOnly,
                                           [&](const QString& output) { results.append(output); });
    return results;
}

} // namespace

TEST_F(MaintenanceTasksTest, ThePreferenceCheckShowsWhatPlutilPrinted) {
    const QString fine = "<plist version=\"1.0\"><dict/></plist>\n";
    const QString broken = "<plist version=\"1.0\"><dict>\n";
    struct Case {
        const char* what;
        QStringList files; // "name=content"
        bool showErrorsOnly;
        QString arguments; // of plutil's run, paths below the Preferences folder; empty: no run
        QString results;   // the Results window's text, paths below the Preferences folder; empty: none
        QString message;   // the message shown instead
    } cases[] = {
        {"fine, errors only",
         {"fine.plist=" + fine},
         true,
         "-lint -s P/fine.plist",
         "",
         "All preferences files are OK!"},
        {"broken, errors only",
         {"a fine.plist=" + fine, "it's $(broken).plist=" + broken},
         true,
         "-lint -s P/a fine.plist P/it's $(broken).plist",
         "P/it's $(broken).plist: file does not contain a valid property list\n",
         ""},
        {"broken, every file",
         {"a fine.plist=" + fine, "it's $(broken).plist=" + broken},
         false,
         "-lint P/a fine.plist P/it's $(broken).plist",
         "P/a fine.plist: OK\nP/it's $(broken).plist: file does not contain a valid property list\n",
         ""},
        {"fine, every file",
         {"fine.plist=" + fine, "notes.txt=x"},
         false,
         "-lint P/fine.plist",
         "P/fine.plist: OK\n",
         ""},
        {"no preference file", {"notes.txt=x"}, true, "", "", "All preferences files are OK!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureRoot fixture;
        DialogResponder dialogs;
        // The shell text in kLint is what runs as plutil, exiting 1 when any file lacks the
        // closing tag.
        fixture.addTool("/usr/bin/plutil", {"", "", 0, kLint});
        const QString folder = fixture.home() + "/Library/Preferences";
        for (const QString& file : c.files)
            fixture.writeFile("/Users/tester/Library/Preferences/" + file.section('=', 0, 0),
                              file.section('=', 1).toUtf8());
        const QStringList results = check(c.showErrorsOnly);

        QStringList expectedRuns;
        if (!c.arguments.isEmpty())
            expectedRuns.append("user /usr/bin/plutil " + QString(c.arguments).replace("P/", folder + '/'));
        EXPECT_EQ(runs(fixture), expectedRuns);
        if (c.results.isEmpty()) {
            EXPECT_TRUE(results.isEmpty());
            // With no results to show, exactly one alert is expected, carrying the case's message.
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].header, c.message);
        } else {
            EXPECT_EQ(results, QStringList{QString(c.results).replace("P/", folder + '/')});
            EXPECT_TRUE(dialogs.shown.isEmpty());
        }
    }
}

TEST_F(MaintenanceTasksTest, APreferenceCheckThatFailsSilentlyOrFindsNoToolSaysSo) {
    fixture.writeFile("/Users/tester/Library/Preferences/fine.plist", "<plist/>");
    // No plutil registered: a tool-not-found alert naming its path, and no results.
    EXPECT_TRUE(check(true).isEmpty());
    // plutil exits 1 with no output: an error alert giving the exit code instead of empty results.
    fixture.addTool("/usr/bin/plutil", {"", "", 1, {}});
    EXPECT_TRUE(check(true).isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].header, "Failed to execute command as a required tool was not found!");
    EXPECT_EQ(dialogs.shown[0].description, "/usr/bin/plutil");
    EXPECT_EQ(dialogs.shown[1].header, "There was an error checking your preferences files.");
    EXPECT_EQ(dialogs.shown[1].description, "Code: 1");
}

TEST_F(MaintenanceTasksTest, ThePagesButtonsRunTheirTasksAndShowTheCheckInResultsWindows) {
    BundleFolder bundle;
    fixture.addElevationHelper(Elevation::Grant);
    for (const QString& tool : {kLsregister105, QString("/usr/bin/update_dyld_shared_cache")})
        fixture.addTool(tool);
    fixture.addTool("/usr/sbin/periodic", {"done\n", "", 0, {}});
    fixture.addTool("/usr/bin/plutil", {"", "", 0, kLint});
    const QString folder = fixture.home() + "/Library/Preferences/";
    fixture.writeFile("/Users/tester/Library/Preferences/fine.plist",
                      "<plist version=\"1.0\"><dict/></plist>\n");
    const QString broken =
        fixture.writeFile("/Users/tester/Library/Preferences/broken.plist", "<plist><dict>\n");
    // Collects every open Results window by scanning the app's window list for wndLog.
    const auto results = [] {
        QList<wndLog*> windows;
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (auto* window = qobject_cast<wndLog*>(Window::WindowAt(i)))
                windows.append(window);
        return windows;
    };

    ccMain_Maintenance pane;
    pane.show();
    QTest::mouseClick(pane.btnLaunchServicesRebuild(), Qt::LeftButton);
    ASSERT_TRUE(ProgressWindows::WaitForRuns());
    QTest::mouseClick(pane.btnPrebindingRebuild(), Qt::LeftButton);
    ASSERT_TRUE(ProgressWindows::WaitForRuns());

    // "Only show errors" ticked: the broken file alone; cleared: every file.
    QTest::mouseClick(pane.btnPreferencesFileCheck(), Qt::LeftButton);
    pane.chkCheckPrefsShowErrorsOnly()->setChecked(false);
    QTest::mouseClick(pane.btnPreferencesFileCheck(), Qt::LeftButton);
    // The two checks above open two Results windows; the list holds the later, every-file one
    // first.
    ASSERT_EQ(results().size(), 2);
    EXPECT_EQ(results()[1]->txtLog()->Text(),
              folder + "broken.plist: file does not contain a valid property list\n");
    EXPECT_EQ(results()[0]->txtLog()->Text(),
              folder + "broken.plist: file does not contain a valid property list\n" + folder +
                  "fine.plist: OK\n");
    for (wndLog* window : results()) {
        EXPECT_EQ(window->windowTitle(), "Results");
        EXPECT_TRUE(window->isVisible());
    }
    // With only fine files and errors only, nothing is printed: a message.
    QFile::remove(broken);
    pane.chkCheckPrefsShowErrorsOnly()->setChecked(true);
    QTest::mouseClick(pane.btnPreferencesFileCheck(), Qt::LeftButton);
    EXPECT_EQ(results().size(), 2);
    EXPECT_EQ(shownHeaders(), QStringList{"All preferences files are OK!"});

    // Tab 4 is the Cron tab, where the run-daily button lives.
    pane.tabMaintenanceSettings()->SetValue(4);
    QTest::mouseClick(pane.btnRunCronDaily(), Qt::LeftButton);
    ASSERT_TRUE(ProgressWindows::WaitForRuns());
    EXPECT_TRUE(pane.lblCronDailyRun()->text().startsWith("Last Run: "));
    EXPECT_NE(pane.lblCronDailyRun()->text(), "Last Run: Never");
    EXPECT_EQ(pane.lblCronWeeklyRun()->text(), "Last Run: Never");

    // The order of runs matches the order of the clicks, with every check run as the user and the
    // other tasks as root.
    EXPECT_EQ(
        runs(fixture),
        (QStringList{"root " + kLsregister105 + ' ' + kLsregisterArguments,
                     "root /usr/bin/update_dyld_shared_cache -root /",
                     "user /usr/bin/plutil -lint -s " + folder + "broken.plist " + folder + "fine.plist",
                     "user /usr/bin/plutil -lint " + folder + "broken.plist " + folder + "fine.plist",
                     "user /usr/bin/plutil -lint -s " + folder + "fine.plist",
                     "root /usr/sbin/periodic daily"}));
    EXPECT_EQ(fixture.readFile("/var/log/daily.out"), "done\n");
    // Closes the Results windows before teardown checks that no child process is left.
    for (wndLog* window : results())
        window->Close();
}
