/*
 * Checks the order and state in which WindowXPN raises its events and works its menu items,
 * timers, undo, toolbar and frame settings. wndRecorder appends a line to gLog for each event it
 * receives, with the state it sees at that moment; its drawn controls log their own repaints to
 * the same list. Windows owns every window a test makes and deletes them at scope end, even closed
 * ones, then clears gLog. WindowItems installs a menu bar holding the close, minimize and zoom
 * items for as long as it lives.
 */
#include "TestWindows.h"

#include "framework/MenuBar.h"
#include "framework/PushButton.h"
#include "framework/Toolbar.h"
#include "support/FakeClock.h"
#include "support/FakeScreens.h"
#include "support/FixtureRoot.h"
#include "support/QtPrinters.h"
#include "ui/controls/ComboBoxUndo.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/windows/TimerWindowResizeRefresh.h"
#include "ui/windows/TimerWindowResizeWait.h"
#include "ui/windows/WindowXPN.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that records every event its base raises, with the state it sees.
class wndRecorder : public WindowXPN {
    Q_OBJECT
public:
    // The activation test expects repaints in the reverse of this order (lst, cvs, tbr, bar), with
    // btnPlain left out.
    static inline const LayoutRow kControls[] = {
        Row<RecordingBar>("bar", 0, 0, 100, 20),
        Row<PushButton>("btnPlain", 0, 30, 80, 20),
        Row<RecordingCanvasToolbar>("tbr", 0, 60, 100, 30),
        Row<RecordingCanvas>("cvs", 0, 100, 50, 50),
        Row<RecordingList>("lst", 0, 160, 100, 60),
    };

    static inline const Layout kLayout = {
        .title = "Recorder", .width = 500, .height = 300, .resizeable = true};

    // The member initialiser runs before the body, so wantsSolidBackground is set before
    // BuildControls and before any Event_Open.
    explicit wndRecorder(const Layout& windowLayout = kLayout, bool wantsSolidBackground = false)
        : WindowXPN(windowLayout), wantsSolidBackground(wantsSolidBackground) {
        BuildControls(kControls);
    }

    const bool wantsSolidBackground;

    // Returned as the Timer base; the tests use only its Mode, Period, Fire and parent.
    Timer* RefreshTimer() const { return findChild<TimerWindowResizeRefresh*>(); }
    TimerWindowResizeWait* WaitTimer() const { return findChild<TimerWindowResizeWait*>(); }

protected:
    void Event_Open() override {
        gLog << QString("Open HasBackColor=%1").arg(HasBackColor());
        // The flag is set inside the event. The open test expects no back colour while Open runs,
        // and the solid colour afterwards only when the flag is true.
        CompositePlusToolbarWinBackgroundFix = wantsSolidBackground;
    }
    void Event_Activate() override { gLog << QString("Activate IsActive=%1").arg(IsActive); }
    void Event_Deactivate() override { gLog << QString("Deactivate IsActive=%1").arg(IsActive); }
    // Logs the timer modes as numbers, so the close test can check that both timers were stopped
    // before the event ran.
    void Event_Close() override {
        gLog << QString("Close bClosedForSure=%1 timers=%2,%3")
                    .arg(bClosedForSure)
                    .arg(RefreshTimer()->Mode())
                    .arg(WaitTimer()->Mode());
    }
    void Event_Maximize() override { gLog << QString("Maximize IsMaximizedXPN=%1").arg(IsMaximizedXPN); }
    void Event_Restore() override { gLog << QString("Restore IsMaximizedXPN=%1").arg(IsMaximizedXPN); }
    void Event_Resized() override { gLog << QString("Resized timer=%1").arg(RefreshTimer()->Mode()); }
    void Event_Resizing() override { gLog << QString("Resizing timer=%1").arg(RefreshTimer()->Mode()); }
    void Event_PositioningComplete() override { gLog << "PositioningComplete"; }
    // Logs the enabled items in a fixed order, so each row of the frame-button test compares one
    // string. It dereferences each lookup, so it needs WindowItems installed.
    void Event_EnableMenuItems() override {
        QStringList enabled;
        for (const char* name : {"FileClose", "WindowMinimize", "WindowZoom"})
            if (MenuBar::Current()->Lookup(name)->Enabled())
                enabled << name;
        gLog << "EnableMenuItems " + enabled.join(",");
    }
};

// The menu items the window base answers.
struct WindowItems {
    MenuBar bar;
    // Each MenuItem is created with new and appended to the bar.
    WindowItems() {
        auto* file = new MenuItem("FileMenu", "&File");
        file->Append(new MenuItem("FileClose", "Close", "Cmd+W", false));
        auto* window = new MenuItem("WindowMenu", "Window");
        window->Append(new MenuItem("WindowMinimize", "Minimize", "Cmd+M", false));
        window->Append(new MenuItem("WindowZoom", "Zoom", "", false));
        bar.Append(file);
        bar.Append(window);
        // Makes this bar the current one for the windows. The destructor resets it to null, so no
        // pointer to the member bar outlives the struct.
        MenuBar::SetCurrent(&bar);
    }
    ~WindowItems() { MenuBar::SetCurrent(nullptr); }
};

class wndTexts : public WindowXPN {
public:
    static inline const LayoutRow kControls[] = {
        Row<TextFieldUndo>("txtField", 0, 0, 100, 22), Row<QLineEdit>("txtPlain", 0, 30, 100, 22),
        Row<TextAreaUndo>("txtArea", 0, 60, 100, 60),  Row<ComboBoxUndo>("cmbBox", 0, 130, 100, 22),
        Row<BoundField>("txtBound", 0, 160, 100, 22),
    };
    // The plain QLineEdit among the controls has no undo history.
    wndTexts() : WindowXPN({.title = "Texts"}) { BuildControls(kControls); }
};

// Windows the test made, closed or not, are deleted at its end.
struct Windows {
    // QPointer entries turn null for windows destroyed elsewhere. The destructor's delete of null
    // then does nothing.
    QList<QPointer<Window>> made;
    template <class T = wndRecorder, class... Args> T* New(Args&&... args) {
        T* window = Window::New<T>(std::forward<Args>(args)...);
        made << window;
        return window;
    }
    ~Windows() {
        for (const QPointer<Window>& window : made)
            delete window.data();
        // Clearing gLog means the next test or loop case starts from an empty log.
        gLog.clear();
    }
};

} // namespace

// Each case gives the fixture a product version. The solid colour is E8 grey for the first two and
// F2 grey for the third. Without the flag there is no back colour at all.
TEST(WindowXPN, OpenRaisesOpenThenGivesTheSolidBackground) {
    const struct {
        const char* version;
        bool solid;
        QColor color;
    } cases[] = {{"10.6.8", true, QColor(0xE8, 0xE8, 0xE8)},
                 {"10.5", true, QColor(0xE8, 0xE8, 0xE8)},
                 {"10.4.11", true, QColor(0xF2, 0xF2, 0xF2)},
                 {"10.6.8", false, QColor()}};
    for (const auto& c : cases) {
        // The fixture and windows live inside the loop, so each case has its own version and an
        // empty log.
        FixtureRoot fixture;
        fixture.setProductVersion(c.version);
        Windows windows;
        auto* window = windows.New(wndRecorder::kLayout, c.solid);
        EXPECT_EQ(gLog, QStringList({"Open HasBackColor=0"})) << c.version;
        EXPECT_EQ(window->HasBackColor(), c.solid) << c.version;
        if (c.solid) {
            EXPECT_EQ(window->BackColor(), c.color) << c.version;
        }
    }
}

// Making the other window active first means the switch to window is a real change. gLog is
// cleared only after that switch, so the record starts clean. Each switch repaints the drawn
// controls from the last to the first and then raises the event, with IsActive already updated.
TEST(WindowXPN, ActivationRepaintsTheDrawnControlsBeforeTheEvent) {
    Windows windows;
    auto* window = windows.New();
    auto* other = windows.New<WindowXPN>(Window::Layout{.title = "Other"});
    window->Show();
    other->Show();
    QApplication::setActiveWindow(other);
    gLog.clear();
    QApplication::setActiveWindow(window);
    QApplication::setActiveWindow(other);
    // Last control first; the push button is left alone.
    EXPECT_EQ(gLog,
              QStringList({"lst InvalidateCell -1 -1", "cvs Invalidate 1", "tbr Enable 1", "bar Invalidate 0",
                           "Activate IsActive=1", "lst InvalidateCell -1 -1", "cvs Invalidate 1",
                           "tbr Enable 0", "bar Invalidate 0", "Deactivate IsActive=0"}));
}

TEST(WindowXPN, CloseShowsHiddenFloatersAndStopsTheTimersBeforeTheEvent) {
    Windows windows;
    auto* parent = windows.New();
    // frame = 3 picks the floating-window frame, so ShowWithinXPN hides this window while the
    // sheet is shown.
    auto* floater = windows.New(Window::Layout{.title = "Floater", .width = 100, .height = 100, .frame = 3});
    auto* sheet = windows.New();
    parent->Show();
    floater->Show();
    sheet->ShowWithinXPN(parent, false);
    EXPECT_FALSE(floater->isVisible());
    EXPECT_TRUE(sheet->HasHiddenFloaters);
    EXPECT_TRUE(sheet->isVisible());

    sheet->PositionWindowStrXPN("", "", "300", ""); // a wait under way
    sheet->SetWidth(400);                           // and a restarted refresh timer
    gLog.clear();
    // The single logged line shows that Close stops both timers and sets bClosedForSure before
    // Event_Close runs. The floater is shown again afterwards.
    EXPECT_TRUE(sheet->Close());
    EXPECT_EQ(gLog, QStringList({"Close bClosedForSure=1 timers=0,0"}));
    EXPECT_TRUE(floater->isVisible());
    EXPECT_TRUE(sheet->bClosedForSure);
    // The wait timer is detached from the sheet, while the refresh timer stays its child.
    EXPECT_EQ(sheet->WaitTimer()->wParent, nullptr);
    EXPECT_EQ(sheet->RefreshTimer()->parent(), sheet);
}

TEST(WindowXPN, ShowWithinWithoutFloatersStillMarksThem) {
    Windows windows;
    auto* parent = windows.New();
    auto* sheet = windows.New();
    parent->Show();
    sheet->ShowWithinXPN(parent, false);
    // Even with no floater to hide, the flag is expected to be set.
    EXPECT_TRUE(sheet->HasHiddenFloaters);
    EXPECT_TRUE(sheet->isVisible());
}

TEST(WindowXPN, ModalShowWithinReturnsWhenTheWindowCloses) {
    Windows windows;
    auto* parent = windows.New();
    auto* sheet = windows.New();
    parent->Show();
    // The zero-delay single shot runs only once the event loop turns. The modal ShowWithinXPN
    // therefore has to be running its own loop for the close to happen and for the call to return.
    QTimer::singleShot(0, sheet, [sheet] { sheet->Close(); });
    sheet->ShowWithinXPN(parent, true);
    EXPECT_TRUE(sheet->bClosedForSure);
    EXPECT_EQ(sheet->parentWidget(), parent);
}

TEST(WindowXPN, ResizeRaisesTheEventThenRestartsTheRefreshTimer) {
    Windows windows;
    auto* window = windows.New();
    window->Show(); // showing sends the first resize
    // Firing once clears the refresh timer that showing started. The log then shows the state of a
    // single resize.
    window->RefreshTimer()->Fire();
    gLog.clear();
    window->SetWidth(520);
    // Resizing sees the timer at mode 0 and Resized sees it at mode 1. The timer is restarted
    // between the two events, as a single shot with period 1.
    EXPECT_EQ(gLog, QStringList({"Resizing timer=0", "Resized timer=1"}));
    EXPECT_EQ(window->RefreshTimer()->Mode(), Timer::ModeSingle);
    EXPECT_EQ(window->RefreshTimer()->Period(), 1);
    window->RefreshTimer()->Fire(); // does nothing and switches itself off
    EXPECT_EQ(window->RefreshTimer()->Mode(), Timer::ModeOff);
}

TEST(WindowXPN, ZoomTogglesBetweenMaximisedAndRestored) {
    WindowItems items;
    Windows windows;
    auto* window = windows.New();
    window->Show();
    const MenuItem& zoom = *items.bar.Lookup("WindowZoom");
    gLog.clear();
    // Zoom maximises first and then restores. Each change raises its event after IsMaximizedXPN is
    // updated.
    EXPECT_TRUE(window->HandleMenuCommand(zoom));
    EXPECT_TRUE(window->IsMaximizedXPN);
    EXPECT_TRUE(window->HandleMenuCommand(zoom));
    EXPECT_FALSE(window->IsMaximizedXPN);
    EXPECT_EQ(gLog, QStringList({"Maximize IsMaximizedXPN=1", "Restore IsMaximizedXPN=0"}));

    EXPECT_TRUE(window->HandleMenuCommand(*items.bar.Lookup("WindowMinimize")));
    EXPECT_TRUE(window->IsMinimizedXPN());
    EXPECT_TRUE(window->HandleMenuCommand(*items.bar.Lookup("FileClose")));
    EXPECT_TRUE(window->bClosedForSure);
}

// Each row opens a window with one combination of frame buttons. The log shows the enabled items,
// separated by commas. The all-off row leaves a trailing space after "EnableMenuItems".
TEST(WindowXPN, EnablesTheWindowItemsByItsFrameButtons) {
    WindowItems items;
    const struct {
        bool closeBox, minimize, maximize;
        const char* enabled;
    } cases[] = {
        {true, true, true, "EnableMenuItems FileClose,WindowMinimize,WindowZoom"},
        {true, false, false, "EnableMenuItems FileClose"},
        {false, true, false, "EnableMenuItems WindowMinimize"},
        {false, false, true, "EnableMenuItems WindowZoom"},
        {false, false, false, "EnableMenuItems "},
    };
    for (const auto& c : cases) {
        Windows windows;
        auto* window = windows.New(Window::Layout{.title = "Buttons",
                                                  .closeBox = c.closeBox,
                                                  .minimizeButton = c.minimize,
                                                  .maximizeButton = c.maximize});
        gLog.clear();
        items.bar.Update(window);
        EXPECT_EQ(gLog, QStringList({c.enabled}));
        EXPECT_EQ(items.bar.Lookup("FileClose")->Text(), "Close");
    }
    // Without the items in the menu bar nothing fails.
    MenuBar::SetCurrent(nullptr);
    Windows windows;
    // The plain WindowXPN has no logging override, so only the base's menu handling runs against a
    // null menu bar.
    windows.New<WindowXPN>(Window::Layout{.title = "Plain"})->HandleEnableMenuItems();
}

TEST(WindowXPN, ResetUndoResetsEveryUndoKeepingTextControl) {
    Windows windows;
    auto* window = windows.New<wndTexts>();
    window->findChild<TextFieldUndo*>("txtField")->setText("field");
    window->findChild<TextAreaUndo*>("txtArea")->setPlainText("area");
    window->findChild<ComboBoxUndo*>("cmbBox")->setEditText("combo");
    window->findChild<BoundField*>("txtBound")->setText("bound");
    // Afterwards each history holds only the text the control had when ResetUndo was called.
    window->ResetUndo();
    EXPECT_EQ(window->findChild<TextFieldUndo*>("txtField")->History(), QStringList({"field"}));
    EXPECT_EQ(window->findChild<TextAreaUndo*>("txtArea")->History(), QStringList({"area"}));
    EXPECT_EQ(window->findChild<ComboBoxUndo*>("cmbBox")->History(), QStringList({"combo"}));
    EXPECT_EQ(window->findChild<BoundField*>("txtBound")->History(), QStringList({"bound"}));
}

// Mode 2 gives icon-only buttons and size 2 gives 24x24 icons. An unknown code such as 42 is
// stored and read back unchanged.
TEST(WindowXPN, ToolbarModeAndSizeAreCodesKeptAsGiven) {
    Windows windows;
    auto* window = windows.New<wndToolbar>();
    Toolbar* toolbar = window->GetToolbarXPN();
    ASSERT_EQ(toolbar, window->findChild<Toolbar*>("tbMain"));
    EXPECT_EQ(window->ToolbarViewModeXPN(), 1);
    EXPECT_EQ(window->ToolbarViewSizeXPN(), 1);
    window->SetToolbarViewModeXPN(2);
    window->SetToolbarViewSizeXPN(2);
    EXPECT_EQ(window->ToolbarViewModeXPN(), 2);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(toolbar->iconSize(), QSize(24, 24));
    window->SetToolbarViewModeXPN(42);
    EXPECT_EQ(window->ToolbarViewModeXPN(), 42);

    auto* plain = windows.New();
    // Without a toolbar the setters change nothing, and both codes read 0.
    EXPECT_EQ(plain->GetToolbarXPN(), nullptr);
    plain->SetToolbarViewModeXPN(3);
    plain->SetToolbarViewSizeXPN(2);
    EXPECT_EQ(plain->ToolbarViewModeXPN(), 0);
    EXPECT_EQ(plain->ToolbarViewSizeXPN(), 0);
}

// The layout leaves resizeable unset, so the window starts fixed in size. Switching resizing off
// again keeps the 350x200 reached while it was on.
TEST(WindowXPN, FrameAttributesReadBackAsSet) {
    Windows windows;
    auto* window =
        windows.New(Window::Layout{.title = "Frame", .width = 300, .height = 200, .maximizeButton = false});
    window->Show();
    EXPECT_FALSE(window->HasMaximizeBoxXPN());
    EXPECT_TRUE(window->HasCloseBoxXPN());
    // Removing the close box must not hide the shown window.
    window->SetHasCloseBoxXPN(false);
    EXPECT_FALSE(window->HasCloseBoxXPN());
    EXPECT_TRUE(window->isVisible());
    window->SetHasCloseBoxXPN(true);
    EXPECT_TRUE(window->HasCloseBoxXPN());
    window->SetHasMinimizeBoxXPN(false);
    EXPECT_FALSE(window->HasMinimizeBoxXPN());
    window->SetHasMaximizeBoxXPN(true);
    EXPECT_TRUE(window->HasMaximizeBoxXPN());

    EXPECT_FALSE(window->ResizeableXPN());
    window->SetResizeableXPN(true);
    EXPECT_TRUE(window->ResizeableXPN());
    window->SetWidth(350);
    EXPECT_EQ(window->WidthXPN(), 350);
    window->SetResizeableXPN(false);
    EXPECT_FALSE(window->ResizeableXPN());
    EXPECT_EQ(QSize(window->WidthXPN(), window->HeightXPN()), QSize(350, 200));
}

TEST(WindowXPN, WindowFileIsTheOneLastGiven) {
    Windows windows;
    auto* window = windows.New();
    EXPECT_EQ(window->GetWindowFileXPN(), "");
    window->SetWindowFileXPN("/tmp/Some File.txt");
    EXPECT_EQ(window->GetWindowFileXPN(), "/tmp/Some File.txt");
    // The name is also passed on to Qt's own window file path.
    EXPECT_EQ(window->windowFilePath(), "/tmp/Some File.txt");
}

TEST(WindowXPN, GeometryIsTheContentArea) {
    Windows windows;
    auto* window = windows.New();
    window->SetTop(80);
    window->SetLeft(100);
    int32_t top = 0, left = 0, width = 0, height = 0;
    window->GetWindowRect(top, left, width, height);
    // The numbers are the content area: top and left as set, and 500x300 from kLayout.
    EXPECT_EQ(QList<int32_t>({top, left, width, height}), QList<int32_t>({80, 100, 500, 300}));
    EXPECT_EQ(window->TopXPN(), 80);
    // QPoint is x first, so left 100 comes before top 80.
    EXPECT_EQ(window->Content()->mapToGlobal(QPoint(0, 0)), QPoint(100, 80));
    EXPECT_EQ(window->GetWindowMenuBarHeightXPN(), 0);
}

#include "WindowXPNTest.moc"
