/*
 * Tests how application bundles are found by identifier and mapped from executables, and how the
 * process walker ties running processes to bundles, all inside a FixtureRoot that serves as the
 * system root. FindApplication and BundleOfExecutable are checked as plain functions over fixture
 * folders. ProcessMBS is walked with GetFirstProcess and then GetNextProcess until it returns
 * false, and BundleID, ProcessID and Name are read for the entry the walker is on. QuitProcess
 * acts on that same entry, giving 0 when it succeeds and -ESRCH once the process is gone.
 * Identifiers built from the test's own pid keep fixture applications from matching anything else
 * on the machine.
 */
#include "platform/ApplicationBundles.h"
#include "platform/ProcessMBS.h"
#include "support/FixtureApps.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using FixtureApps::addApplication;

namespace {

// The processes of the list that carry the identifier (compared exactly).
QList<pid_t> Listed(const QString& identifier) {
    // Each call builds its own walker and walks to the end, so pids come in the order the walker
    // yields them, and the list is empty when nothing matches.
    QList<pid_t> pids;
    ProcessMBS processes;
    for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess())
        if (processes.BundleID() == identifier)
            pids.append(processes.ProcessID());
    return pids;
}

QString UniqueIdentifier(const char* name) {
    // The test process's pid keeps concurrent runs apart; for example, name "Listed" and pid 4321
    // give an identifier ending in ".Listed.4321".
    return QString("com.tarvelsw.fixture.%1.%2").arg(name).arg(::getpid());
}

} // namespace

TEST(ApplicationBundles, FindsAnApplicationByItsIdentifierInAnyCaseInTheFoldersInOrder) {
    FixtureRoot fixture;
    // addApplication takes a folder under the fixture root and returns the bundle path it made,
    // which FindApplication is then expected to return.
    const QString safari = addApplication(fixture, "/Applications", "Safari", "com.apple.Safari");
    const QString terminal =
        addApplication(fixture, "/Applications/Utilities", "Terminal", "com.apple.Terminal");
    const QString finder =
        addApplication(fixture, "/System/Library/CoreServices", "Finder", "com.apple.finder");
    const QString mine = addApplication(fixture, "/Users/tester/Applications", "Mine", "org.example.mine");
    // A second bundle with Safari's identifier in a later folder is not the one found.
    addApplication(fixture, "/Users/tester/Applications", "Safari Copy", "com.apple.safari");
    // Neither a bundle without Info.plist nor a folder that is not a bundle.
    QDir().mkpath(fixture.path("/Applications/Broken.app/Contents"));
    QDir().mkpath(fixture.path("/Applications/Other/Contents"));

    EXPECT_EQ(ApplicationBundles::FindApplication("com.apple.safari"), safari);
    // The upper-case query still yields the /Applications bundle and not the lower-case copy in a
    // later folder, so matching ignores case and folder order decides between matches.
    EXPECT_EQ(ApplicationBundles::FindApplication("COM.APPLE.SAFARI"), safari);
    EXPECT_EQ(ApplicationBundles::FindApplication("com.apple.terminal"), terminal);
    EXPECT_EQ(ApplicationBundles::FindApplication("com.apple.finder"), finder);
    EXPECT_EQ(ApplicationBundles::FindApplication("org.example.mine"), mine);
    // An unknown identifier and an empty one both give an empty string.
    EXPECT_EQ(ApplicationBundles::FindApplication("com.apple.iTunes"), "");
    EXPECT_EQ(ApplicationBundles::FindApplication(""), "");
    // Broken.app has a Contents folder but no Info.plist, so reading any key from it gives an
    // empty CFObjectMBS.
    EXPECT_EQ(ApplicationBundles::InfoValue(fixture.path("/Applications/Broken.app"), "CFBundleIdentifier"),
              CFObjectMBS());
}

TEST(ApplicationBundles, TheBundleOfAnExecutableIsTheAppFolderAboveContentsMacOS) {
    // Only a file directly inside Contents/MacOS of a folder ending in .app maps to a bundle, so
    // each of the other cases below gives an empty string.
    EXPECT_EQ(ApplicationBundles::BundleOfExecutable("/Applications/Safari.app/Contents/MacOS/Safari"),
              "/Applications/Safari.app");
    EXPECT_EQ(ApplicationBundles::BundleOfExecutable("/Applications/Safari.app/Contents/MacOS/sub/tool"), "");
    EXPECT_EQ(ApplicationBundles::BundleOfExecutable("/Applications/Safari/Contents/MacOS/Safari"), "");
    EXPECT_EQ(ApplicationBundles::BundleOfExecutable("/usr/bin/sleep"), "");
    EXPECT_EQ(ApplicationBundles::BundleOfExecutable(""), "");
}

TEST(ProcessMBS, ListsAScriptRunFromABundleAndAsksItToQuitWithSIGTERM) {
    FixtureRoot fixture;
    const QString identifier = UniqueIdentifier("Listed");
    const QString bundle = addApplication(fixture, "/Applications", "Fixture Viewer", identifier);
    FixtureApps::Running app(bundle);
    ASSERT_TRUE(app.started());

    // A process that only names a bundle's file without running it as a script is not listed.
    const QString notScript = bundle + "/Contents/MacOS/readme";
    // Opening the file for writing creates it empty, so tail has a real path inside the bundle to
    // follow.
    QFile(notScript).open(QIODevice::WriteOnly);
    QProcess reader;
    reader.start("/usr/bin/tail", {notScript, "-f"});
    ASSERT_TRUE(reader.waitForStarted());
    // tail names the bundle file as an argument, yet only the script's pid is listed, so an
    // argument alone does not tie a process to the bundle.
    EXPECT_EQ(Listed(identifier), QList<pid_t>{app.pid()});
    reader.kill();
    reader.waitForFinished();

    ProcessMBS processes;
    // The loop stops with the walker on the application's entry so that the reads and QuitProcess
    // below act on it; if the pid never appears, the assertion after the loop fails.
    for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess())
        if (processes.ProcessID() == app.pid())
            break;
    ASSERT_EQ(processes.ProcessID(), app.pid());
    EXPECT_EQ(processes.BundleID(), identifier);
    EXPECT_EQ(processes.Name(), "Fixture Viewer");
    EXPECT_EQ(processes.QuitProcess(), 0);
    // After the quit request the process must end and drop out of the list.
    EXPECT_TRUE(app.waitForEnd());
    EXPECT_TRUE(Listed(identifier).isEmpty());
    // The walker still points at the ended process; asking again reaches nothing.
    EXPECT_EQ(processes.QuitProcess(), -ESRCH);
    // Walking past the last entry leaves the walker on no process, where BundleID reads empty.
    while (processes.GetNextProcess())
        ;
    EXPECT_EQ(processes.BundleID(), "");
}

TEST(ProcessMBS, ACopyAProcessMadeOfItselfIsNotListedAsAnotherApplication) {
    FixtureRoot fixture;
    const QString identifier = UniqueIdentifier("Forking");
    const QString bundle = addApplication(fixture, "/Applications", "Forking", identifier);
    // The script's loop runs in a subshell, a copy of the script's shell that
    // runs nothing of its own, as a shell's child does between fork and exec.
    QFile script(bundle + "/Contents/MacOS/Forking");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // In a subshell, $$ still gives the script shell's pid, so the launches file records the
    // script's pid, while the looping subshell is a separate process that runs the same script.
    script.write("#!/bin/sh\n(echo $$ >> \"" + FixtureApps::launchesFile(bundle).toUtf8() +
                 "\"; while :; do sleep 0.1; done) &\nwait\n");
    script.close();
    FixtureApps::Running app(bundle);
    ASSERT_TRUE(app.started());
    // Only the script's own pid is listed, not the subshell that copies it.
    EXPECT_EQ(Listed(identifier), QList<pid_t>{app.pid()});
}

TEST(ApplicationBundles, OpenStartsTheExecutableOnceAndLeavesARunningApplication) {
    FixtureRoot fixture;
    const QString identifier = UniqueIdentifier("Open");
    const QString bundle = addApplication(fixture, "/Applications", "Opener", identifier);
    // Each start of the executable adds an entry to the launches file, so waiting for one entry
    // waits for the launch itself.
    ASSERT_TRUE(ApplicationBundles::Open(bundle));
    ASSERT_TRUE(FixtureApps::waitForLaunches(bundle, 1));
    EXPECT_EQ(Listed(identifier), FixtureApps::launches(bundle));

    // A second Open of a bundle that is already running still reports success and starts nothing,
    // leaving one listed process.
    EXPECT_TRUE(ApplicationBundles::Open(bundle));
    EXPECT_EQ(Listed(identifier).size(), 1);

    // Ends the detached process the way the program asks it to.
    ProcessMBS processes;
    for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess()) {
        if (processes.BundleID() == identifier) {
            // Each matching entry is quit here, because the detached application has no test
            // object to end it.
            EXPECT_EQ(processes.QuitProcess(), 0);
        }
    }
    // Opening a bundle path that does not exist returns false.
    EXPECT_FALSE(ApplicationBundles::Open(fixture.path("/Applications/Missing.app")));
}

TEST(ProcessMBS, OnlyApplicationsOfTheSystemRootAreListed) {
    const QString identifier = UniqueIdentifier("Twin");
    FixtureRoot other;
    // This bundle lies under a root that stops being the system root once fixture is built, so at
    // first its process must not be listed.
    FixtureApps::Running elsewhere(addApplication(other, "/Applications", "Twin", identifier));
    FixtureRoot fixture; // the system root from here on
    FixtureApps::Running here(addApplication(fixture, "/Applications", "Twin", identifier));
    ASSERT_TRUE(elsewhere.started() && here.started());
    EXPECT_EQ(Listed(identifier), QList<pid_t>{here.pid()});
    // The machine's own root holds both.
    qputenv("VANTOR_SYSTEM_ROOT", "/");
    QList<pid_t> both = Listed(identifier);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both,
              (QList<pid_t>{std::min(here.pid(), elsewhere.pid()), std::max(here.pid(), elsewhere.pid())}));
}
