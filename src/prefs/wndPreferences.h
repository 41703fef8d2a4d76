#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

#include <cstdint>

class Label;
class PagePanel;
class TimerChangePaneCheck;
class Toolbar;
class ToolButton;
class ccDebugSettings;
class ccSoftwareUpdate;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_PREFERENCES_CONTROLS(X)          \
    X(PagePanel,            panMain)            \
    X(Label,                lblNoPrefsNotice)   \
    X(ccSoftwareUpdate,     ccSoftwareUpdate1)  \
    X(ccDebugSettings,      ccDebugSettings1)   \
    X(TimerChangePaneCheck, tmrChangePaneCheck) \
    X(Toolbar,              xToolbar)
// clang-format on

// The program's own preferences window: a toolbar of pane buttons ("General",
// "Software Update" and, in debugging mode, "Debug") over a page panel with
// one pane per page and a last, blank page shown while the window changes
// size. The title names the pane on show, and the content height follows it.
// Closing stores the record "WindowPreferences": the toolbar's display and
// the pane on show, which the next window opens on.
class wndPreferences : public WindowXPN {
    Q_OBJECT
public:
    wndPreferences();

    // The key of the window's record in the program's settings.
    static constexpr char RecordKey[] = "WindowPreferences";

    // Set while ConfigureControls runs.
    bool assigningValues = false;

    // Adds the pane buttons (Debug only in debugging mode) and gives the
    // toolbar the display mode and size of the stored record.
    void ToolbarInitialize();
    // Fills each pane from the settings.
    void LoadPanes();
    // The window's fill step; there is nothing to fill.
    void ConfigureControls();
    // Shows the pane (0 General, 1 Software Update, 2 Debug; any other index
    // changes nothing) with its title, pushes its toolbar button and gives
    // the window its height: at once, or with animate by moving the window
    // to the height over a quarter of a second with the blank page on show,
    // showing the pane once the window has its size. The third argument has
    // no effect.
    void ChangeTitle(int32_t pane, bool animate, bool unused);
    // The pane a window opens on for a stored pane: that pane when it exists
    // and has its toolbar button, otherwise General.
    int32_t FirstPane(int32_t storedPane) const;

    VANTOR_PREFERENCES_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

public slots:
    void tmrChangePaneCheck_Action();
    void xToolbar_Action(ToolButton* item);

protected:
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Close() override;

private:
    bool _ViewHideShowToolbar_Action();
    // Moves the window to the content size where it stands, after any move
    // under way.
    void MoveTo(int32_t width, int32_t height);
    // Starts the check that shows the pane once the window has the size.
    void AwaitSize(int32_t width, int32_t height, int32_t pane);
    bool Switching() const;
    // The pane on show, or the one the window is changing size for.
    int32_t CurrentPane() const;
};
