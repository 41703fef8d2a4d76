#pragma once

#include "framework/Window.h"
#include "ui/windows/WindowDimensionsXPN.h"

#include <QList>
#include <QPointer>

class Toolbar;
class TimerWindowResizeRefresh;
class TimerWindowResizeWait;

// The base of every window of the program. It handles the framework's window
// events itself and raises each to the subclass (Event_Open, Event_Close, ...)
// at a fixed point:
//
//   Open             after the adjustment pass over the controls, before the
//                    solid background and the debugging size check
//   Activate,        after the active flag is set and the drawn controls are
//   Deactivate       marked for redrawing
//   Close            after the hidden floating windows are shown again, the
//                    window is marked closed for sure and both timers are off
//   Maximize,        after the zoom flag is updated
//   Restore, Moved
//   EnableMenuItems  after Window > Minimize, Window > Zoom and File > Close
//                    are enabled as the window's buttons allow
//   Resized,         first, then the refresh timer is restarted
//   Resizing
//   Paint            at once
//
// It answers Window > Minimize, Window > Zoom and File > Close for itself.
// Subclasses handle the events; they replace none of the operations here.
class WindowXPN : public Window {
    Q_OBJECT
public:
    explicit WindowXPN(const Layout& windowLayout, QWidget* parent = nullptr);

    // The window is in its zoomed state.
    bool IsMaximizedXPN = false;
    // Listed in the Window menu.
    bool IncludeInWindowMenu = true;
    // The window has really closed; never reset.
    bool bClosedForSure = false;
    // The window is the active window.
    bool IsActive = false;
    // Give the window a solid background when it opens (set it in Event_Open).
    bool CompositePlusToolbarWinBackgroundFix = false;
    // ShowWithinXPN has hidden the floating windows (at least once).
    bool HasHiddenFloaters = false;

    // The window's work is still under way (a task running as root, a report
    // being sent): a quit asks the window once to close, and when it refuses
    // (its own message tells why) the quit is abandoned.
    virtual bool WorkUnderWay() const { return false; }

    // Raises PositioningComplete: a placement from PositionWindowStrXPN has
    // been reached, or 5 seconds have passed.
    void PositioningComplete();
    // Places the window from decimal texts (the leading number of each; an
    // empty text keeps the current value), clamped to the menu bar, the screens
    // and the window's size limits, and waits for the placement.
    void PositionWindowStrXPN(const QString& top, const QString& left, const QString& width,
                              const QString& height);

    // The file the window stands for (shown in its title bar); empty for none.
    // With the setting "ResolveFileLocationsExtensively" the file is looked
    // up anew: its path with links resolved, empty when it no longer exists.
    QString GetWindowFileXPN() const;
    void SetWindowFileXPN(const QString& file);

    // Makes the current content of each undo-keeping text control its only
    // undo state.
    void ResetUndo();

    // Centres the window on the main screen, a third of the way down.
    void SetWindowCenterXPN();
    // Hides the floating windows (shown again when this window closes), then
    // shows this window attached to the parent; modal returns when it closes.
    void ShowWithinXPN(Window* parent, bool modal);
    // Moves and resizes the window to the content placement given.
    void SmoothMovementXPN(int32_t top, int32_t left, int32_t width, int32_t height);
    void MinimizeXPN();
    void MaximizeXPN();
    bool IsMinimizedXPN() const;

    // Geometry of the content area as the window manager reports it now.
    int32_t TopXPN() const { return Top(); }
    int32_t WidthXPN() const { return Width(); }
    int32_t HeightXPN() const { return Height(); }
    int32_t GetWindowFrameHeight() const { return TitleBarHeight(); }
    void GetWindowRect(int32_t& top, int32_t& left, int32_t& width, int32_t& height) const;
    // Windows have no menu bar of their own in the system's sense.
    int32_t GetWindowMenuBarHeightXPN() const { return 0; }

    void ResetTabIndexes();
    void Win32BringSelfForemostXPN() {}

    // The toolbar's display mode and size codes (see Toolbar); 0 without a
    // toolbar, and setting them without a toolbar does nothing.
    int32_t ToolbarViewModeXPN() const;
    void SetToolbarViewModeXPN(int32_t mode);
    int32_t ToolbarViewSizeXPN() const;
    void SetToolbarViewSizeXPN(int32_t size);
    // The window's toolbar control, or nullptr.
    Toolbar* GetToolbarXPN() const;

    bool ResizeableXPN() const { return Resizeable(); }
    void SetResizeableXPN(bool resizeable) { SetResizeable(resizeable); }
    bool HasCloseBoxXPN() const { return CloseBox(); }
    void SetHasCloseBoxXPN(bool on) { SetCloseBox(on); }
    bool HasMinimizeBoxXPN() const { return MinimizeButton(); }
    void SetHasMinimizeBoxXPN(bool on) { SetMinimizeButton(on); }
    bool HasMaximizeBoxXPN() const { return MaximizeButton(); }
    void SetHasMaximizeBoxXPN(bool on) { SetMaximizeButton(on); }

    // The adjustment pass, run on every control as its window or pane opens.
    // It leaves the control as its layout made it.
    static void FixControlGUIXPN(QObject* control);

    void HandleEnableMenuItems() final;

protected:
    virtual void Event_PositioningComplete() {}

    void HandleOpen() final;
    void HandleClose() final;
    void HandleActivate() final;
    void HandleDeactivate() final;
    void HandleMoved() final;
    void HandleMaximize() final;
    void HandleRestore() final;
    void HandleResized() final;
    void HandleResizing() final;
    void HandlePaint(QPainter& g) final;

private:
    bool _WindowMinimize_Action();
    bool _WindowZoom_Action();
    bool _FileClose_Action();

    void ActivateDeactivate();
    void RestartRefreshTimer();
    void FixTopLeftXPN(WindowDimensionsXPN& d) const;
    void FixWidthHeightXPN(WindowDimensionsXPN& d);

    bool isRestoring = false;
    QString xAssociatedFile;
    QList<int32_t> HiddenWindowHandles;
    // Both timers exist from construction until the window is deleted.
    TimerWindowResizeWait* tmrWindowResizeWait;
    TimerWindowResizeRefresh* tmrWindowResizeRefresh;
};

namespace CorePreferences {
// Stores the window's record under the key: its geometry unless it is
// minimised, its toolbar's display mode and size, the toolbar's visibility and
// the last pane shown (left out when 0).
void SetPrefsValue(const QString& key, const WindowXPN& window, bool toolbarVisible, int32_t lastPanel);
} // namespace CorePreferences
