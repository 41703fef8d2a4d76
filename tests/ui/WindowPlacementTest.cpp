/*
 * Checks how WindowXPN turns placement strings into a clamped window rectangle, centres a window,
 * and waits for a placement to take effect. Each test sets up FakeScreens, and a FakeClock where
 * time matters, before it makes the window. Each placement test resets the window, asks for a
 * placement, then compares the content rectangle that GetWindowRect reports against an expected
 * Placement. The wait tests fire the TimerWindowResizeWait child by hand and count the
 * PositioningComplete events that wndPlaced receives.
 */
#include "TestWindows.h"

#include "support/FakeClock.h"
#include "support/FakeScreens.h"
#include "support/QtPrinters.h"
#include "ui/windows/AKCore.h"
#include "ui/windows/AKTimer.h"
#include "ui/windows/TimerWindowResizeWait.h"
#include "ui/windows/WindowXPN.h"

#include <gtest/gtest.h>

namespace {

// A window that counts the placements it is told of.
class wndPlaced : public WindowXPN {
    Q_OBJECT
public:
    // The 200x100 minimum is what the "150","50" case runs into: both values are raised to
    // 200x100. The 4000x3000 maximum lies beyond the screen, so the screen sets the limit first.
    static inline const Layout kLayout = {.title = "Placed",
                                          .width = 500,
                                          .height = 400,
                                          .resizeable = true,
                                          .minWidth = 200,
                                          .minHeight = 100,
                                          .maxWidth = 4000,
                                          .maxHeight = 3000};
    // The default argument lets the tests make the window with no layout given.
    explicit wndPlaced(const Layout& windowLayout = kLayout) : WindowXPN(windowLayout) {}
    ~wndPlaced() override = default;

    // findChild searches all descendants and returns null when there is no such timer. The tests
    // dereference the result at once, so they expect the timer to exist from construction on.
    TimerWindowResizeWait* Wait() const { return findChild<TimerWindowResizeWait*>(); }
    // The tests read this count to tell whether a wait ended, and how many times it did.
    int completed = 0;

protected:
    void Event_PositioningComplete() override { ++completed; }
};

// The fields are in the same order as GetWindowRect's out-parameters. The defaulted == compares
// all four, which lets EXPECT_EQ compare whole placements.
struct Placement {
    int32_t top, left, width, height;
    bool operator==(const Placement&) const = default;
};
// Lets gtest print a mismatch as "top,left widthxheight", for example "100,-490 500x400".
std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << p.top << "," << p.left << " " << p.width << "x" << p.height;
}

Placement PlacementOf(const WindowXPN& window) {
    Placement p{};
    window.GetWindowRect(p.top, p.left, p.width, p.height);
    return p;
}

} // namespace

TEST(WindowPlacement, ClampsToTheMenuBarTheScreensAndTheSizeLimits) {
    FakeScreens screens({FakeScreens::At(0, 1440, 900, 22)});
    std::unique_ptr<wndPlaced> window(Window::New<wndPlaced>());
    window->Show(); // the offscreen window manager draws a frame around a shown window
    // f is the frame height. Expected tops include it because the tops are those of the content
    // area, which lies below the frame.
    const int32_t f = window->GetWindowFrameHeight();
    EXPECT_GT(f, 0);
    // An empty string leaves that value as it was. Traced: left -2000 ends at -490, so the right
    // edge sits at 10. Left 1500 ends at 1430. Left -500 is kept. Top 950 ends at 900-f, and top 0
    // ends at 22+f, below the 22-pixel menu bar. Height 2000 ends at 900-f-22, yet height 900 is
    // kept. Unreadable text gives the leading digits, so "120.9abc" becomes 120 and "x" becomes 0.
    const struct {
        const char *top, *left, *width, *height;
        Placement expected; // from a window at 100,100 500x400
    } cases[] = {
        {"", "-2000", "", "", {100, -490, 500, 400}},  {"", "1500", "", "", {100, 1430, 500, 400}},
        {"", "-500", "", "", {100, -500, 500, 400}},   {"950", "", "", "", {900 - f, 100, 500, 400}},
        {"0", "", "", "", {22 + f, 100, 500, 400}},    {"", "", "", "2000", {100, 100, 500, 900 - f - 22}},
        {"", "", "3000", "", {100, 100, 1440, 400}},   {"", "", "150", "50", {100, 100, 200, 100}},
        {"", "", "", "900", {100, 100, 500, 900}},     {"", "", "1440", "", {100, 100, 1440, 400}},
        {"120.9abc", "x", "", "", {120, 0, 500, 400}},
    };
    for (const auto& c : cases) {
        // Every case starts from 100,100 500x400, so no case depends on the one before it.
        window->SmoothMovementXPN(100, 100, 500, 400);
        window->PositionWindowStrXPN(c.top, c.left, c.width, c.height);
        // The streamed strings name the failing case in gtest's message.
        EXPECT_EQ(PlacementOf(*window), c.expected)
            << c.top << "|" << c.left << "|" << c.width << "|" << c.height;
    }
    // A window wider than its left end allows is moved in as its width is clamped.
    window->SmoothMovementXPN(100, -1000, 500, 400);
    // Starting at left -1000, a width of 800 ends with left -790, so the right edge again sits at
    // 10 (-790 + 800).
    window->PositionWindowStrXPN("", "", "800", "");
    EXPECT_EQ(PlacementOf(*window), (Placement{100, -790, 800, 400}));
}

// The two screens side by side span x 0 to 2880. The left of 2500 lies on the second screen and is
// kept as given, and so is the top of 1500.
TEST(WindowPlacement, JudgesAgainstTheTotalOfAllScreens) {
    FakeScreens screens({FakeScreens::At(0, 1440, 900, 22), FakeScreens::At(1440, 1440, 900, 0)});
    std::unique_ptr<wndPlaced> window(Window::New<wndPlaced>());
    window->PositionWindowStrXPN("1500", "2500", "", "");
    EXPECT_EQ(window->TopXPN(), 1500);
    EXPECT_EQ(window->Left(), 2500);
}

// The second screen is ignored; only the main 1440x900 screen counts. Left is 720 - 250, so half
// the window lies each side of the middle. Top leaves a third of the free height above the window:
// the free height is 878 (900 - 22), less the window's 400 and f. The int32_t cast truncates.
TEST(WindowPlacement, CentresOnTheMainScreenAThirdDown) {
    FakeScreens screens({FakeScreens::At(0, 1440, 900, 22), FakeScreens::At(1440, 1920, 1200, 0)});
    std::unique_ptr<wndPlaced> window(Window::New<wndPlaced>());
    window->Show();
    const int32_t f = window->GetWindowFrameHeight();
    window->SetWindowCenterXPN();
    EXPECT_EQ(window->TopXPN(), int32_t((878 - 400 - f) / 3.0 + 22 + f));
    EXPECT_EQ(window->Left(), 720 - 250);
    // Never with its title bar above the screen's free area.
    window->SetHeight(1000);
    // At 1000 high the window is taller than the free area, so its top is pinned just below the
    // menu bar and frame.
    window->SetWindowCenterXPN();
    EXPECT_EQ(window->TopXPN(), 22 + f);
}

// Asking for a placement starts the wait timer, which repeats with a period of 1. One Fire that
// finds the placement reached raises PositioningComplete once and turns the timer off.
TEST(WindowPlacement, WaitEndsWhenThePlacementIsReached) {
    FakeClock clock;
    FakeScreens screens({FakeScreens::At(0, 1440, 900, 22)});
    std::unique_ptr<wndPlaced> window(Window::New<wndPlaced>());
    // Nothing wanted: reached at the first tick.
    window->PositionWindowStrXPN("", "", "", "");
    EXPECT_EQ(window->Wait()->Mode(), Timer::ModeMultiple);
    EXPECT_EQ(window->Wait()->Period(), 1);
    window->Wait()->Fire();
    EXPECT_EQ(window->completed, 1);
    EXPECT_EQ(window->Wait()->Mode(), Timer::ModeOff);
    // A width the window takes at once.
    window->PositionWindowStrXPN("", "", "640", "");
    // 640 is within the limits, so the first Fire finds it reached. The second Fire meets a timer
    // already off, so the count stays at 2.
    window->Wait()->Fire();
    window->Wait()->Fire(); // off: no second notice
    EXPECT_EQ(window->completed, 2);
    EXPECT_EQ(window->WidthXPN(), 640);
}

// The clock counts in microseconds here: 4999999 and then 1 more make the 5 seconds. Giving up
// still raises PositioningComplete once and turns the timer off.
TEST(WindowPlacement, WaitGivesUpAfterFiveSeconds) {
    FakeClock clock;
    FakeScreens screens({FakeScreens::At(0, 1440, 900, 22)});
    std::unique_ptr<wndPlaced> window(Window::New<wndPlaced>());
    window->PositionWindowStrXPN("300", "", "", "");
    window->SetTop(310); // the window manager keeps the window elsewhere
    window->Wait()->Fire();
    clock.advance(4999999);
    window->Wait()->Fire();
    EXPECT_EQ(window->completed, 0);
    // A new wait replaces the target and starts its 5 seconds again.
    window->PositionWindowStrXPN("320", "", "", "");
    window->SetTop(310);
    clock.advance(4999999);
    window->Wait()->Fire();
    EXPECT_EQ(window->completed, 0);
    clock.advance(1);
    window->Wait()->Fire();
    EXPECT_EQ(window->completed, 1);
    EXPECT_EQ(window->Wait()->Mode(), Timer::ModeOff);
}

// QPointer turns null if the window is destroyed. The final delete then deletes null, which does
// nothing. The test reads completed after Close, so it expects the window to still exist.
TEST(WindowPlacement, ClosingDuringAWaitStopsIt) {
    FakeClock clock;
    FakeScreens screens({FakeScreens::At(0, 1440, 900, 22)});
    QPointer<wndPlaced> window(Window::New<wndPlaced>());
    // The timer pointer is taken before Close, so the test can still fire it once the window has
    // closed.
    TimerWindowResizeWait* wait = window->Wait();
    window->PositionWindowStrXPN("300", "", "", "");
    window->SetTop(310);
    window->Close();
    EXPECT_EQ(wait->Mode(), Timer::ModeOff);
    wait->Fire();
    EXPECT_EQ(window->completed, 0);
    delete window.data();
}

#include "WindowPlacementTest.moc"

// The expectations read CreateRect's numbers as top 120, left 80, height 260 and width 420. The
// loop stops early once AnimTimer() is null. At most 40 ticks of 10000 give 400000 microseconds,
// longer than the 0.25-second run.
TEST(WindowPlacement, AnimationPlacesTheContentArea) {
    FakeClock clock;
    std::unique_ptr<wndToolbar> window(Window::New<wndToolbar>());
    const AKRect target = AKCore::CreateRect(120, 80, 260, 420);
    AKCore::Animate(window.get(), target, 0.25, 1);
    for (int tick = 0; tick < 40 && AKCore::AnimTimer(); ++tick) {
        AKCore::AnimTimer()->Event_Action();
        clock.advance(10000);
    }
    EXPECT_EQ(AKCore::AKBounds(*window), target);
    EXPECT_EQ(window->HeightXPN(), 260);
    EXPECT_EQ(window->WidthXPN(), 420);
    EXPECT_EQ(window->TopXPN(), 120);
}
