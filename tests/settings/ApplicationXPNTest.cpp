/*
 * Tests ApplicationXPN, which finds an application in the fixture root by its bundle identifier,
 * reports its file, version text and 32- and 64-pixel pictures, and can quit, launch or reveal it.
 * FixtureApps installs fake bundles and runs them as processes. DialogResponder records every
 * dialog and gives the answer the test sets. FakeClock advances on each read, so Quit's
 * fifteen-second wait ends after a known number of polls. Tests that need the built bundle's
 * fallback pictures hold a BuiltBundle while they run.
 */
#include "settings/ApplicationXPN.h"
#include "app/App.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalImages.h"
#include "framework/Window.h"
#include "platform/ProcessMBS.h"
#include "support/DialogResponder.h"
#include "support/FakeClock.h"
#include "support/FixtureApps.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using FixtureApps::addApplication;
using FixtureApps::OnQuit;
using FixtureApps::Running;

namespace {

// The built bundle, where the fallback pictures are.
class BuiltBundle {
public:
    // Points App at the test build's bundle so the fallback application pictures can be found; the
    // destructor clears the folder so later tests start without it.
    BuiltBundle() { App::Instance().SetBundleFolder(VANTOR_TEST_BUNDLE_DIR); }
    ~BuiltBundle() { App::Instance().SetBundleFolder({}); }
};

// An identifier that no other test program's fixture carries.
QString Identifier(const char* name) {
    // The process id keeps identifiers apart when several test programs run at once, and the name
    // keeps fixtures apart within one program; for example, Identifier("Viewer") in process 4242
    // ends in ".Viewer.4242".
    return QString("com.tarvelsw.Fixture.%1.%2").arg(name).arg(::getpid());
}

// Writes an executable shell script with that body.
void WriteScript(const QString& path, const QString& body) {
    QFile script(path);
    // ASSERT_TRUE in a void helper returns from the helper only, so the test itself goes on after
    // a failed open.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body.toUtf8());
    script.close();
    // Adds owner-execute to the existing permissions so the shebang line runs the script directly.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
}

// Walks ProcessMBS's list from first to last and stops at the first entry whose id matches; false
// once the list is exhausted.
bool IsListed(pid_t pid) {
    ProcessMBS processes;
    for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess())
        if (processes.ProcessID() == pid)
            return true;
    return false;
}

// Quit's wait reads the clock once a poll: the fake clock moves on by a
// second at every read, so that it gives up after fifteen polls, or by a tick,
// so that an application that ends has nine hundred polls to do so.
constexpr double kSecondAPoll = 1000000.0;
// One sixtieth of a second, about 16666.7 microseconds per read.
constexpr double kTickAPoll = 1000000.0 / 60;
// The time Quit lets the event loop run between two polls.
constexpr double kPollSeconds = 0.1;

// A running application that ignores quit requests, while the fake clock
// moves on as Quit waits.
struct Stubborn {
    // Members are built in declaration order, so the fixture and responder exist before running
    // installs and starts the application. The structured bindings in the tests rely on these five
    // members in this order.
    FixtureRoot fixture;
    DialogResponder dialogs;
    FakeClock clock;
    QString identifier = Identifier("Stubborn");
    Running running{
        addApplication(fixture, "/Applications", "Stubborn", identifier, CFObjectMBS(), OnQuit::Ignore)};
    // A full second per read makes Quit run out of time after fifteen polls.
    Stubborn() { clock.stepOnEveryRead(kSecondAPoll); }
};

// Expected dialog texts, compared verbatim by several tests.
const QString kFailedToQuit =
    "Failed to quit the application \"Stubborn\". The new setting will not be inputted.";
const QString kNotOpen = "This application was not open and therefore could not be closed.";
const QString kNotOpenAdvice = "If you believe this is in error, please contact Tarvel Software.";

} // namespace

// The lookup ignores case. A string or a number version gets the same "Version " prefix, so the
// number 1020 reads "Version 1020".
TEST(ApplicationXPN, FindsTheApplicationWhateverTheCaseOfItsIdentifier) {
    FixtureRoot fixture;
    BuiltBundle built;
    const QString safari =
        addApplication(fixture, "/Applications", "Safari", "com.apple.Safari", NewCFStringMBS("5.1.7"));
    const QString itunes =
        addApplication(fixture, "/Applications", "iTunes", "com.apple.iTunes", NewCFNumberMBSInteger(1020));
    addApplication(fixture, "/System/Library/CoreServices", "Finder", "com.apple.finder");

    ApplicationXPN app("com.apple.safari");
    // Domain keeps the identifier as passed in, not as the bundle spells it.
    EXPECT_EQ(app.Domain, "com.apple.safari");
    EXPECT_EQ(app.File.NativePath(), safari);
    EXPECT_EQ(app.Version, "Version 5.1.7");
    // Both pictures are asserted to exist before their sizes are read, so a missing picture stops
    // the test instead of being dereferenced.
    ASSERT_TRUE(app.Icon32 && app.Icon64());
    EXPECT_EQ(app.Icon32->size(), QSize(32, 32));
    EXPECT_EQ(app.Icon64()->size(), QSize(64, 64));

    EXPECT_EQ(ApplicationXPN("com.apple.itunes").Version, "Version 1020");
    EXPECT_EQ(ApplicationXPN("COM.APPLE.ITUNES").File.NativePath(), itunes);

    // A bundle without a version value keeps Version empty.
    ApplicationXPN finder("com.apple.finder");
    EXPECT_FALSE(finder.File.IsNull());
    EXPECT_EQ(finder.Version, "");
}

TEST(ApplicationXPN, AnUnknownApplicationHasNoFileNoVersionAndTheFallbackPictures) {
    FixtureRoot fixture;
    BuiltBundle built;
    ApplicationXPN app("com.apple.QuickTimePlayerX");
    EXPECT_TRUE(app.File.IsNull());
    EXPECT_EQ(app.Version, "");
    // The globals are asserted first so that the pointer comparisons below cannot pass with both
    // sides null.
    ASSERT_TRUE(GlobalImages::picIconApplication32() && GlobalImages::picIconApplication64());
    EXPECT_EQ(app.Icon32, GlobalImages::picIconApplication32());
    EXPECT_EQ(app.Icon64(), GlobalImages::picIconApplication64());

    // Found later, then gone again: File and Version keep the last lookup's values.
    const QString player = addApplication(fixture, "/Applications", "QuickTime Player",
                                          "com.apple.QuickTimePlayerX", NewCFStringMBS("10.0"));
    // ReloadFromDomain repeats the lookup on the same object.
    app.ReloadFromDomain();
    EXPECT_EQ(app.File.NativePath(), player);
    EXPECT_EQ(app.Version, "Version 10.0");
    // Its bundle has no icon file: the generic application's pictures, not a folder's.
    EXPECT_EQ(app.Icon32, GlobalImages::picIconApplication32());
    EXPECT_EQ(app.Icon64(), GlobalImages::picIconApplication64());
    // Asked for 48 pixels, the icon lookup scales the generic picture to that size.
    EXPECT_EQ(FolderItemExtension::IconXPN(app.File, 48, false)->size(), QSize(48, 48));
    ASSERT_TRUE(QDir(player).removeRecursively());
    // The lookup now finds nothing, yet File and Version are not cleared.
    app.ReloadFromDomain();
    EXPECT_EQ(app.File.NativePath(), player);
    EXPECT_EQ(app.Version, "Version 10.0");
    EXPECT_EQ(app.Icon32, GlobalImages::picIconApplication32());
    EXPECT_EQ(app.Icon64(), GlobalImages::picIconApplication64());
}

// With no process running, Quit returns true. Its argument only decides whether the modal "not
// open" message appears.
TEST(ApplicationXPN, QuitWhenTheApplicationIsNotRunningReportsOnlyWhenAsked) {
    FixtureRoot fixture;
    DialogResponder dialogs;
    ApplicationXPN app(Identifier("Absent"));
    EXPECT_TRUE(app.Quit(false));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(app.Quit(true));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, kNotOpen);
    EXPECT_EQ(dialogs.shown[0].description, kNotOpenAdvice);
    EXPECT_TRUE(dialogs.shown[0].modal);
}

TEST(ApplicationXPN, QuitAsksFirstAndNoSendsNothing) {
    FixtureRoot fixture;
    DialogResponder dialogs;
    const QString identifier = Identifier("Viewer");
    // Every fixture application is launched and left running; the pid is checked at the end.
    Running running(addApplication(fixture, "/Applications", "Fixture Viewer", identifier));
    ASSERT_TRUE(running.started());

    // The lower-case identifier still matches the running process.
    ApplicationXPN app(identifier.toLower());
    dialogs.answer(Dialogs::No);
    // Answering No makes Quit return false. The process still being listed afterwards shows that
    // no quit request ended it.
    EXPECT_FALSE(app.Quit(true));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Are you sure you want to quit the application \"Fixture Viewer\"?");
    EXPECT_EQ(dialogs.shown[0].description, "Unsaved changes may be lost.");
    EXPECT_EQ(dialogs.shown[0].code, 36);
    EXPECT_EQ(dialogs.shown[0].title, "");
    EXPECT_TRUE(IsListed(running.pid()));
}

// Each case runs the bundle's script through a different command. The expectation at the end ties
// the process being listed to it being taken for the application.
TEST(ApplicationXPN, AScriptIsTheApplicationOnlyWhenItsOwnInterpreterRunsIt) {
    struct Case {
        const char* name;
        QByteArray firstLine; // of the script, in place of "#!/bin/sh"
        QStringList command;  // "SCRIPT" stands for the script's path
        bool isApplication;
    } cases[] = {
        {"a program that reads the script", "#!/bin/sh", {"/bin/cat", "SCRIPT", "-"}, false},
        {"the interpreter with an option of its own", "#!/bin/sh", {"/bin/sh", "-e", "SCRIPT"}, true},
        {"an interpreter found by env", "#!/usr/bin/env sh", {"SCRIPT"}, true},
    };
    for (const Case& c : cases) {
        FixtureRoot fixture;
        DialogResponder dialogs;
        const QString identifier = Identifier("Some");
        const QString bundle = addApplication(fixture, "/Applications", "Some", identifier);
        const QString script = bundle + "/Contents/MacOS/Some";
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Only the shebang is swapped; resize(0) truncates the file so that the new text replaces
        // the old one instead of following it.
        const QByteArray text = file.readAll().replace("#!/bin/sh", c.firstLine);
        file.resize(0);
        file.write(text);
        file.close();
        QStringList command = c.command;
        command.replaceInStrings("SCRIPT", script);
        // The first word is the program and the rest are its arguments; in the env case the script
        // itself is run, so its own first line picks the interpreter.
        Running running(command.first(), command.mid(1));
        ASSERT_TRUE(running.started()) << c.name;
        // The script, run, says it is ready; cat reads it and waits for more.
        ASSERT_TRUE(!c.isApplication || FixtureApps::waitForLaunches(bundle, 1)) << c.name;

        EXPECT_EQ(IsListed(running.pid()), c.isApplication) << c.name;
        if (!c.isApplication) {
            // Nothing is asked and nothing is sent.
            EXPECT_TRUE(ApplicationXPN(identifier).Quit(true)) << c.name;
            ASSERT_EQ(dialogs.shown.size(), 1) << c.name;
            EXPECT_EQ(dialogs.shown[0].header, kNotOpen) << c.name;
            // cat still running after 100 ms shows that no quit request reached it.
            EXPECT_FALSE(running.waitForEnd(100)) << c.name;
        }
    }
}

TEST(ApplicationXPN, QuitWaitsForTheApplicationToEnd) {
    FixtureRoot fixture;
    DialogResponder dialogs;
    FakeClock clock;
    // Ticks give a process that ends plenty of polls before Quit gives up.
    clock.stepOnEveryRead(kTickAPoll);
    const QString identifier = Identifier("Viewer");
    Running running(addApplication(fixture, "/Applications", "Fixture Viewer", identifier));
    ASSERT_TRUE(running.started());

    ApplicationXPN app(identifier.toUpper());
    dialogs.answer(Dialogs::Yes);
    // The Yes answer sends the request, and the application ends within the wait.
    EXPECT_TRUE(app.Quit(true));
    EXPECT_EQ(dialogs.shown.size(), 1) << "the question only";
    // A zero wait succeeds only because the process had already ended when Quit returned.
    EXPECT_TRUE(running.waitForEnd(0));
}

TEST(ApplicationXPN, QuitGivesUpAfterFifteenSecondsWithoutSpinning) {
    Stubborn stubborn;
    ASSERT_TRUE(stubborn.running.started());
    auto& [fixture, dialogs, clock, identifier, running] = stubborn;

    ApplicationXPN app(identifier);
    dialogs.answer(Dialogs::Yes);
    const double startTime = clock.Microseconds();
    QElapsedTimer wall;
    wall.start();
    // Quit(false) still asks its question and still reports the failure; only the "not open"
    // report depends on the argument.
    EXPECT_FALSE(app.Quit(false));
    const double elapsed = wall.nsecsElapsed() / 1e9;

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].header, kFailedToQuit);
    EXPECT_EQ(dialogs.shown[1].description, "Please manually quit the application and try again.");
    EXPECT_TRUE(dialogs.shown[1].modal);
    // The request's time, fifteen polls that find the application running,
    // the look that gives up, and this read.
    EXPECT_EQ(clock.Microseconds() - startTime, 18000000.0);
    EXPECT_TRUE(IsListed(running.pid()));
    // Between two looks at the process list the event loop ran for the poll's
    // time, however little the fake clock says: fifteen polls take at least
    // that long, the more the busier the machine.
    EXPECT_GE(elapsed, 15 * kPollSeconds * 0.95) << elapsed << " s";
}

TEST(ApplicationXPN, AQuitRequestThatCannotBeSentIsReportedWithItsCode) {
    FixtureRoot fixture;
    const QString identifier = Identifier("Vanishing");
    Running running(addApplication(fixture, "/Applications", "Vanishing", identifier));
    ASSERT_TRUE(running.started());
    DialogResponder dialogs;
    // The answer callback kills the process and waits for it to end after Yes is chosen, so the
    // quit request that follows finds no process to send to.
    dialogs.answer(Dialogs::Yes, [&running] {
        ::kill(running.pid(), SIGKILL);
        running.waitForEnd();
    });
    ApplicationXPN app(identifier);
    EXPECT_FALSE(app.Quit(true));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].header,
              "Quitting the application \"Vanishing\" has failed. The new setting will not be inputted.");
    EXPECT_EQ(dialogs.shown[1].description, "Error Code: -3");
}

namespace {
// A minimal real Window, so that one is open while Quit waits.
class wndSample : public Window {
public:
    wndSample() : Window(Layout{.title = "Sample"}) {}
};
} // namespace

TEST(ApplicationXPN, AWindowAndTheObjectLetGoWhileQuitWaitsAreNeverTouched) {
    Stubborn stubborn;
    ASSERT_TRUE(stubborn.running.started());
    auto& [fixture, dialogs, clock, identifier, running] = stubborn;

    // QPointer becomes null when the window is deleted, which the test reads after Quit returns.
    QPointer<Window> window = Window::New<wndSample>();
    window->Show();
    auto app = std::make_shared<ApplicationXPN>(identifier);
    std::weak_ptr<ApplicationXPN> watch = app;
    // Quit is called through the raw pointer, so that once the timer resets app, no strong
    // reference is left in the test.
    ApplicationXPN* raw = app.get();
    // The timer fires inside the event loop that Quit runs between polls. It closes the window and
    // drops the only owning pointer while the wait is under way. The captured locals outlive it
    // because it fires before Quit returns.
    QTimer::singleShot(50, [&] {
        window->Close();
        app.reset();
    });
    dialogs.answer(Dialogs::Yes);
    EXPECT_FALSE(raw->Quit(false));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(window.isNull());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].header, kFailedToQuit);
}

TEST(ApplicationXPN, LaunchAndShowInFinderNeedTheApplicationOnDisk) {
    FixtureRoot fixture;
    DialogResponder dialogs;
    QTemporaryDir bundle;
    const QString scripts = bundle.path() + "/Contents/Resources/Scripts";
    QDir().mkpath(scripts);
    // The reveal script appends each argument as a line to a log next to itself, so the log
    // records every path it was asked to show.
    WriteScript(scripts + "/RevealInFinder", "printf '%s\\n' \"$@\" >> \"$0.log\"\n");
    App::Instance().SetBundleFolder(bundle.path());

    ApplicationXPN missing("com.apple.mail");
    // A missing application yields one dialog for Launch and another for ShowInFinder, in that
    // order.
    missing.Launch();
    missing.ShowInFinder();
    const QString identifier = Identifier("Mailer");
    const QString mail = addApplication(fixture, "/Applications", "Mail", identifier);
    ApplicationXPN app(identifier);
    app.ShowInFinder();
    ASSERT_TRUE(QDir(mail).removeRecursively());
    // File still names the removed bundle, but it is no longer on disk, so a third dialog replaces
    // a second script run.
    app.ShowInFinder();
    // The bundle folder is reset before the assertions, because a failing ASSERT returns early and
    // would otherwise leave it set.
    App::Instance().SetBundleFolder({});

    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].header, "This application could not be launched as it could not be found.");
    EXPECT_EQ(dialogs.shown[0].description,
              "If you believe this is in error, please contact Tarvel Software.");
    const QString gone =
        "The application with the identifier \"%1\" could not be launched as it could not be "
        "found on the disk.";
    const QString advice = "Launch Services may need to be rebuilt, or the program may not reside within the "
                           "standard install folder.";
    EXPECT_EQ(dialogs.shown[1].header, gone.arg("com.apple.mail"));
    EXPECT_EQ(dialogs.shown[1].description, advice);
    EXPECT_EQ(dialogs.shown[2].header, gone.arg(identifier));
    EXPECT_EQ(dialogs.shown[2].description, advice);
    QFile log(scripts + "/RevealInFinder.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Exactly one line shows that the script ran only for the application that was present.
    EXPECT_EQ(log.readAll(), (mail + "\n").toUtf8());
}

// Show in Finder with the bundle's own reveal script: the desktop's opener
// shows the folder that holds the application; a desktop without one gets a
// message naming that folder.
TEST(ApplicationXPN, ShowInFinderOpensTheFolderOrSaysNothingCouldOpenIt) {
    FixtureRoot fixture;
    BuiltBundle bundle;
    const QString identifier = Identifier("Revealed");
    const QString mail = addApplication(fixture, "/Applications", "Mail", identifier);
    // The folder holding the bundle, which the opener should receive.
    const QString folder = QFileInfo(mail).path();
    // The tools the script needs, and the opener only where the case has one.
    QTemporaryDir tools;
    for (const char* tool : {"dirname", "sed"})
        ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(tool), tools.filePath(tool)));
    const QString opened = tools.filePath("opened");
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the temporary tools, so the reveal script finds dirname, sed and, in one
    // case, xdg-open, and nothing else. PATH is restored at the end.
    qputenv("PATH", tools.path().toUtf8());
    for (const bool hasOpener : {true, false}) {
        SCOPED_TRACE(hasOpener ? "with an opener" : "without an opener");
        // Removed at the start of every round so that the "without" round really has no opener.
        QFile::remove(tools.filePath("xdg-open"));
        if (hasOpener)
            WriteScript(tools.filePath("xdg-open"), QString("printf '%s' \"$1\" > '%1'\n").arg(opened));
        DialogResponder dialogs;
        ApplicationXPN(identifier).ShowInFinder();
        if (hasOpener) {
            // The opener runs as a separate process, so the test polls for up to ten seconds for
            // its output.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(opened).size() > 0; }, 10000));
            QFile log(opened);
            EXPECT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_EQ(log.readAll(), folder.toUtf8());
            EXPECT_TRUE(dialogs.shown.isEmpty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].header, "The folder could not be opened.");
            // The folder by its system path, as every message names it.
            EXPECT_EQ(dialogs.shown[0].description,
                      "No program on this system could open \"/Applications\".");
        }
    }
    qputenv("PATH", path);
}

// The tick clock lets the final Quit wait long enough for the launched process to end.
TEST(ApplicationXPN, LaunchStartsTheApplication) {
    FixtureRoot fixture;
    DialogResponder dialogs;
    FakeClock clock;
    clock.stepOnEveryRead(kTickAPoll);
    const QString identifier = Identifier("Launched");
    const QString bundle = addApplication(fixture, "/Applications", "Launched", identifier);
    ApplicationXPN app(identifier);
    app.Launch();
    // waitForLaunches counts the bundle's recorded launches; one launch confirms that Launch
    // started it.
    ASSERT_TRUE(FixtureApps::waitForLaunches(bundle, 1));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The program's own way to end it.
    dialogs.answer(Dialogs::Yes);
    // Quit(false) with Yes ends the launched process and returns true.
    EXPECT_TRUE(app.Quit(false));
}
