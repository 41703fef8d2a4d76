/*
 * Tests the window that Engine::ExecuteRootWithProgress opens to run a tool with raised rights and
 * stream its output. A FixtureRoot supplies the tool and the elevation helper, a FakeClock drives
 * the grow animation through AKCore's animation timer, and DialogResponder records dialogs. Each
 * window starts small and grows once, when the first output line arrives or when the run fails. At
 * the end it shows a message and hides the busy wheel and the Stop button. Closing is refused
 * until the run has finished.
 */
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "platform/Authorization.h"
#include "settings/Engine.h"
#include "settings/wndProgress.h"
#include "support/Children.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/FakeClock.h"
#include "support/FakeScreens.h"
#include "support/FixtureRoot.h"
#include "support/ProgressWindows.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/windows/AKCore.h"
#include "ui/windows/AKTimer.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using Elevation = FixtureRoot::Elevation;

namespace {

const QString kTool = "/usr/sbin/periodic";
// A moment in the middle of the grow animation, in microseconds.
constexpr double kGrowSample = 150000;

class ProgressWindowTest : public ::testing::Test {
protected:
    // Setup happens in the constructor and teardown in the destructor. The destructor closes every
    // window and runs events until all child processes have ended, so a tool still running cannot
    // spill into the next test.
    ProgressWindowTest() {
        Authorization::RevokeGrants();
        Authorization::PretendRunningAsRoot(false);
    }
    ~ProgressWindowTest() override {
        ProgressWindows::CloseAll();
        EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
        Authorization::PretendRunningAsRoot(std::nullopt);
    }

    // Starts a run and returns its window, the frontmost one.
    wndProgress* start(const QString& name = "Running daily script", const QStringList& args = {"daily"}) {
        // The new run's window opens in front, so it is first in the window list. The count check
        // fails a call that opened no window.
        const int before = Window::WindowCount();
        Engine::ExecuteRootWithProgress(name, kTool, args);
        EXPECT_EQ(Window::WindowCount(), before + 1);
        return qobject_cast<wndProgress*>(Window::WindowAt(0));
    }
    // Plays the running animations to their end.
    void finishAnimations() {
        // Each tick moves the fake clock ten seconds, past the end of any animation. The loop
        // stops once no animation timer remains, or after ten ticks.
        for (int i = 0; i < 10 && AKCore::AnimTimer(); ++i) {
            clock.advance(10000000.0);
            AKCore::AnimTimer()->Event_Action();
        }
    }
    static QString text(wndProgress* window) { return window->txtProgress()->toPlainText(); }

    FixtureRoot fixture;
    DialogResponder dialogs;
    FakeClock clock;
};

} // namespace

TEST_F(ProgressWindowTest, AMissingToolOpensNoWindow) {
    // The tool check comes before any window or helper run, so a missing tool gives only the
    // dialog.
    fixture.addElevationHelper(Elevation::Grant);
    const int before = Window::WindowCount();
    Engine::ExecuteRootWithProgress("Update Prebindings", "/usr/bin/update_prebinding", {"-root", "/"});
    EXPECT_EQ(Window::WindowCount(), before);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Failed to execute command as a required tool was not found!");
    EXPECT_EQ(dialogs.shown[0].description, "/usr/bin/update_prebinding");
    EXPECT_TRUE(fixture.helperRuns().isEmpty());
}

TEST_F(ProgressWindowTest, ARunWithoutOutputKeepsTheWindowSmall) {
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Grant);
    wndProgress* window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Running daily script");
    EXPECT_EQ(window->Width(), 500);
    EXPECT_EQ(window->Height(), 50);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_EQ(window->tmrCheckStream()->Period(), 10);
    // The text area starts at y 50, exactly where the small window ends, so it stays out of view
    // until the window grows.
    EXPECT_EQ(window->txtProgress()->geometry(), QRect(20, 50, 460, 250));
    EXPECT_EQ(window->btnStop()->geometry(), QRect(400, 14, 80, 20));
    EXPECT_EQ(window->btnStop()->text(), "Stop");
    EXPECT_TRUE(window->txtProgress()->isReadOnly());

    // Finishing hides the wheel and the Stop button, leaves no animation running and drops the
    // authorization. The window never grew, because no line arrived.
    ASSERT_TRUE(RunEventsUntil([&] { return window->bFinished; }));
    EXPECT_EQ(window->lblMessage()->text(), "Running daily script completed.");
    EXPECT_EQ(window->lblMessage()->geometry(), QRect(20, 16, 460, 16));
    EXPECT_FALSE(window->arwBusy()->isVisible());
    EXPECT_FALSE(window->btnStop()->isVisible());
    EXPECT_EQ(text(window), "");
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
    EXPECT_EQ(window->Height(), 50);
    EXPECT_EQ(window->myAuth, nullptr);
    // The first tool run is the helper's question, and the second is the tool itself through the
    // root route.
    ASSERT_EQ(fixture.toolRuns().size(), 2); // the helper's question, then the tool
    EXPECT_EQ(fixture.toolRuns()[1].route, "root");
    EXPECT_EQ(fixture.toolRuns()[1].arguments, QStringList{"daily"});
    QPointer<wndProgress> closing = window;
    EXPECT_TRUE(window->Close());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ProgressWindowTest, OutputArrivesInWholeLinesAndGrowsTheWindowOnce) {
    // A line and a character split between two reads, then a failing end.
    fixture.addTool(kTool, {"", "", 3,
                            "printf 'first li'; sleep 0.2; printf 'ne\\n  caf\\303'; sleep 0.2; "
                            "printf '\\251 au lait\\r\\nlast'"});
    // The script also puts two leading spaces and a \r\n ending on the middle line. It leaves the
    // last line without a newline and exits with status 3.
    fixture.addElevationHelper(Elevation::Grant);
    wndProgress* window = start();
    // Text appears only as whole lines. The first read, "first li", shows nothing, and the first
    // text seen is the complete "first line".
    ASSERT_TRUE(RunEventsUntil([&] { return !text(window).isEmpty(); }));
    EXPECT_EQ(text(window), "first line");
    // The window grows step by step.
    ASSERT_NE(AKCore::AnimTimer(), nullptr);
    // The first tick starts the animation at the current fake time. Moving 0.15 s further puts the
    // second tick partway through, with the height between 50 and 320.
    AKCore::AnimTimer()->Event_Action();
    clock.advance(kGrowSample);
    AKCore::AnimTimer()->Event_Action();
    EXPECT_GT(window->Height(), 50);
    EXPECT_LT(window->Height(), 320);
    finishAnimations();
    EXPECT_EQ(window->Width(), 500);
    // 320 is the text area's bottom edge, 50 + 250, plus a 20 margin.
    EXPECT_EQ(window->Height(), 320);

    // The final text has the leading spaces trimmed, the split character rejoined and \r\n read as
    // a single line end. The unterminated last line is kept, followed by the exit status line.
    ASSERT_TRUE(RunEventsUntil([&] { return window->bFinished; }));
    EXPECT_EQ(text(window),
              QString::fromUtf8("first line\ncaf\xc3\xa9 au lait\nlast\nCommand completed with code: 3."));
    // A tool that ended with an error code did not complete its work.
    EXPECT_EQ(window->lblMessage()->text(), "Running daily script failed.");
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
    EXPECT_EQ(window->Height(), 320);
}

TEST_F(ProgressWindowTest, ACancelledRequestFailsAtOnce) {
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Cancel);
    wndProgress* window = start("Erase .DS_Store files");
    // A cancelled question finishes the window before start returns, and the tool never runs. The
    // window still grows to show the halt message.
    EXPECT_TRUE(window->bFinished);
    EXPECT_EQ(text(window), "Operated halted: failed to obtain authorization.");
    EXPECT_EQ(window->lblMessage()->text(), "Erase .DS_Store files failed.");
    EXPECT_FALSE(window->btnStop()->isVisible());
    EXPECT_TRUE(fixture.toolRuns().isEmpty());
    finishAnimations();
    EXPECT_EQ(window->Height(), 320);
    EXPECT_TRUE(window->Close());
}

// The helper asks again when the tool starts; dismissed then, the run halts as
// when the first question was dismissed, with no exit status shown.
TEST_F(ProgressWindowTest, APromptDismissedWhenTheToolStartsHaltsTheRun) {
    // The replaced pkexec exits 0 for the question run of /usr/bin/true and 126 for every other
    // run. The question passes, but the tool's start is refused.
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Grant);
    fixture.writeFile("/usr/bin/pkexec", "#!/bin/sh\n[ \"$1\" = '" + fixture.path("/usr/bin/true").toUtf8() +
                                             "' ] && exit 0\nexit 126\n");
    wndProgress* window = start();
    ASSERT_TRUE(RunEventsUntil([&] { return window->bFinished; }));
    EXPECT_EQ(text(window), "Operated halted: failed to obtain authorization.");
    EXPECT_EQ(window->lblMessage()->text(), "Running daily script failed.");
    for (const FixtureRoot::Run& run : fixture.toolRuns())
        EXPECT_NE(run.tool, kTool);
}

TEST_F(ProgressWindowTest, StopLeavesTheToolRunningAndAllowsClosing) {
    // The tool prints one line, then sleeps and writes a .done file next to itself. The file later
    // shows whether the tool ran to its end.
    fixture.addTool(kTool, {"working\n", "", 0, "sleep 0.5; echo > \"$0.done\""});
    fixture.addElevationHelper(Elevation::Grant);
    wndProgress* window = start();
    ASSERT_TRUE(RunEventsUntil([&] { return text(window) == "working"; }));

    // Closing is refused while the run goes on.
    EXPECT_FALSE(window->Close());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Cannot close this window until the task has completed.");
    EXPECT_TRUE(window->isVisible());

    // Stop ends the window's run at once and adds the halt line. Calling the Stop action a second
    // time adds nothing.
    QTest::mouseClick(window->btnStop(), Qt::LeftButton);
    EXPECT_TRUE(window->bFinished);
    EXPECT_EQ(text(window), "working\nOperated halted by user!");
    EXPECT_EQ(window->lblMessage()->text(), "Running daily script failed.");
    EXPECT_FALSE(window->btnStop()->isVisible());
    EXPECT_FALSE(window->arwBusy()->isVisible());
    window->btnStop_Action();
    EXPECT_EQ(text(window), "working\nOperated halted by user!");

    // The tool was not killed: once its process ends, the .done file exists. The finished window
    // then closes without showing a new dialog.
    EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
    EXPECT_TRUE(QFile::exists(fixture.path(kTool + ".done")));
    EXPECT_TRUE(window->Close());
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(ProgressWindowTest, EveryRunAsksForRightsInAWindowOfItsOwn) {
    fixture.addTool(kTool, {"done\n", "", 0, {}});
    fixture.addElevationHelper(Elevation::Grant);
    // Two runs started one after the other each ask for rights, so one window's grant does not
    // serve the other. Two question runs are counted.
    wndProgress* weekly = start("Running weekly script", {"weekly"});
    wndProgress* monthly = start("Running monthly script", {"monthly"});
    EXPECT_NE(weekly, monthly);
    ASSERT_TRUE(RunEventsUntil([&] { return weekly->bFinished && monthly->bFinished; }));
    EXPECT_EQ(text(weekly), "done");
    EXPECT_EQ(text(monthly), "done");
    int questions = 0;
    for (const QStringList& run : fixture.helperRuns())
        questions += run.first() == fixture.path("/usr/bin/true");
    EXPECT_EQ(questions, 2);
}

TEST_F(ProgressWindowTest, OpensCentredOnTheScreenOfTheFrontWindow) {
    // Two screens side by side. The first is 1280 by 800 and loses its top 22 from the usable
    // area, leaving 778. The second is 1920 by 1200 and starts at x 1280.
    FakeScreens screens({FakeScreens::At(0, 1280, 800, 22), FakeScreens::At(1280, 1920, 1200, 0)});
    fixture.addTool(kTool);
    fixture.addElevationHelper(Elevation::Cancel);
    for (const int frontLeft : {100, 1500}) {
        auto* front = Window::New<WindowXPN>(Window::Layout{.title = "Front", .width = 200, .height = 100});
        front->Show();
        front->SetLeft(frontLeft);
        front->SetTop(300);
        wndProgress* window = start();
        if (frontLeft < 1280) {
            // (1280 - 500) / 2 = 390 and 22 + (778 - 50) / 2 = 386, which centres the window in
            // the usable part of the first screen.
            EXPECT_EQ(window->Left(), (1280 - 500) / 2);
            EXPECT_EQ(window->Top(), 22 + (778 - 50) / 2);
        } else {
            // 1280 + (1920 - 500) / 2 = 1990 and (1200 - 50) / 2 = 575, which centres the window
            // on the second screen.
            EXPECT_EQ(window->Left(), 1280 + (1920 - 500) / 2);
            EXPECT_EQ(window->Top(), (1200 - 50) / 2);
        }
        front->Close();
    }
}
