#include "framework/PagePanel.h"
#include "framework/ToolButton.h"
#include "framework/Toolbar.h"
#include "prefs/PreferencesHost.h"
#include "prefs/TimerChangePaneCheck.h"

#include <cmath>

namespace {

// A window opened in debugging mode, so that every pane has its button.
class PaneSwitch : public PreferencesHost {
protected:
    PaneSwitch() {
        CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, true);
        window = Open();
        top = window->Top();
    }

    // A click on the toolbar button of that name.
    void Click(const QString& name) {
        for (QAction* action : window->xToolbar()->actions())
            if (action->objectName() == name)
                action->trigger();
    }
    // One tick of the pane-switch check.
    void Check() { window->tmrChangePaneCheck()->Fire(); }
    bool Checking() const { return window->tmrChangePaneCheck()->Mode() == Timer::ModeMultiple; }

    QString Pushed() const {
        for (const QAction* action : window->xToolbar()->actions())
            if (action->isChecked())
                return action->objectName();
        return "none";
    }

    // Page, title and pushed button agree on the pane.
    void ExpectSettledOn(int page, const QString& title, int height) const {
        EXPECT_FALSE(Checking());
        EXPECT_EQ(window->panMain()->Value(), page);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(Pushed(), window->xToolbar()->actions().at(page)->objectName());
        EXPECT_EQ(window->Height(), height);
        EXPECT_EQ(window->Width(), 481);
        EXPECT_EQ(window->Top(), top);
    }

    wndPreferences* window = nullptr;
    int32_t top = 0;
};

constexpr int kBlank = 3;

// The quadratic ease-in of a move of 0.25 s, in whole pixels.
int32_t Eased(double microseconds, int32_t from, int32_t to) {
    const double x = microseconds / 250000;
    return static_cast<int32_t>(std::lround(from + (to - from) * x * x));
}

} // namespace

TEST_F(PaneSwitch, GrowsDownwardOverAQuarterSecondAndShowsThePaneOnceSized) {
    Click("btnDebug");
    // The title and the button change at once; the blank page shows while
    // the window moves.
    EXPECT_EQ(window->windowTitle(), "Debug");
    EXPECT_EQ(Pushed(), "btnDebug");
    EXPECT_EQ(window->panMain()->Value(), kBlank);
    EXPECT_TRUE(Checking());
    EXPECT_EQ(window->tmrChangePaneCheck()->Period(), 50);

    // A frame at most every 31,250 us: ticks every 40 ms each give one.
    Tick(0);
    for (double t = 40000; t < 250000; t += 40000) {
        SCOPED_TRACE(testing::Message() << "at " << t << " us");
        Tick(40000);
        EXPECT_EQ(window->Height(), Eased(t, 50, 431));
        EXPECT_EQ(window->Top(), top);
        EXPECT_EQ(window->Width(), 481);
        Check();
        EXPECT_EQ(window->panMain()->Value(), kBlank);
    }
    Tick(40000);
    EXPECT_EQ(window->Height(), 431);
    EXPECT_EQ(window->panMain()->Value(), kBlank);
    Check();
    ExpectSettledOn(2, "Debug", 431);
}

TEST_F(PaneSwitch, ShrinksUpwardBelowTheLayoutsMinimumHeight) {
    window->ChangeTitle(2, false, false);
    Click("btnGeneral");
    Tick(0);
    Tick(300000);
    Check();
    ExpectSettledOn(0, "General", 50);
    EXPECT_LT(window->Height(), window->MinHeight());
}

TEST_F(PaneSwitch, ClickOnThePaneOnShowChangesNothing) {
    window->setWindowTitle("Changed");
    Click("btnGeneral");
    EXPECT_FALSE(Checking());
    ExpectSettledOn(0, "General", 50);
}

TEST_F(PaneSwitch, RequestsDuringAMoveEndAtTheNewestDestination) {
    // On to Debug, then Software Update while the first move runs: the window
    // finishes the first move, then moves back to 215.
    Click("btnDebug");
    Tick(0);
    Tick(100000);
    Click("btnSoftwareUpdate");
    EXPECT_EQ(window->windowTitle(), "Software Update");
    EXPECT_EQ(Pushed(), "btnSoftwareUpdate");
    EXPECT_EQ(window->panMain()->Value(), kBlank);
    Tick(200000);
    EXPECT_EQ(window->Height(), 431);
    Check();
    EXPECT_EQ(window->panMain()->Value(), kBlank);
    Tick(0);
    Tick(300000);
    Check();
    ExpectSettledOn(1, "Software Update", 215);

    // Back to the pane the move started from, before its first frame: the
    // window returns there rather than showing it at the wrong size.
    Click("btnDebug");
    Click("btnSoftwareUpdate");
    EXPECT_EQ(window->panMain()->Value(), kBlank);
    for (int i = 0; i < 4; ++i) {
        Tick(0);
        Tick(300000);
    }
    Check();
    ExpectSettledOn(1, "Software Update", 215);

    // A request for the destination under way changes nothing of the move.
    Click("btnGeneral");
    Click("btnGeneral");
    Tick(0);
    Tick(300000);
    Check();
    ExpectSettledOn(0, "General", 50);
}

TEST_F(PaneSwitch, CheckGivesUpAfterOneSecondAndShowsTheDestination) {
    // The window never reaches the size (a window manager that refuses it):
    // the move is not run at all here.
    Click("btnSoftwareUpdate");
    clock.advance(999000);
    Check();
    EXPECT_EQ(window->panMain()->Value(), kBlank);
    EXPECT_TRUE(Checking());
    clock.advance(1000);
    Check();
    EXPECT_FALSE(Checking());
    EXPECT_EQ(window->panMain()->Value(), 1);
    EXPECT_EQ(window->windowTitle(), "Software Update");
}

TEST_F(PaneSwitch, ToolbarNamesCompareWithoutRegardToCase) {
    ToolButton shouted;
    shouted.setObjectName("BTNDEBUG");
    window->xToolbar_Action(&shouted);
    EXPECT_EQ(window->windowTitle(), "Debug");
    EXPECT_TRUE(Checking());

    ToolButton other;
    other.setObjectName("btnAdvanced");
    window->xToolbar_Action(&other);
    EXPECT_EQ(window->windowTitle(), "Debug");
    EXPECT_EQ(window->tmrChangePaneCheck()->DestinationPanel, 2);
}

TEST_F(PaneSwitch, DebugPaneWithoutItsButtonPushesNone) {
    Close(window);
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowDebugMenu, false);
    window = Open();
    window->ChangeTitle(2, false, false);
    EXPECT_EQ(window->panMain()->Value(), 2);
    EXPECT_EQ(window->windowTitle(), "Debug");
    EXPECT_EQ(window->Height(), 431);
    EXPECT_EQ(Pushed(), "none");
}
