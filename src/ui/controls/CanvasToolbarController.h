#pragma once

#include "framework/Canvas.h"
#include "framework/Control.h"
#include "ui/controls/CanvasToolbarItem.h"

#include <QList>
#include <QPointer>
#include <cstdint>
#include <memory>

class MenuItem;

// A toolbar placed in a window's content area: a canvas that holds its
// buttons (CanvasToolbarItem) and closes with an end cap
// (CanvasToolbarEndcap). It draws nothing itself. It collects its items by
// their item index (LoadToolbar), checks that the bar ends with its end cap
// (InitWithView) and slides every toolbar of the window up or down by its own
// height (Hide).
//
// Events to the owner: Open (after its own set-up), Close (before it lets go
// of its items) and ToolbarHidden (hidden, height). The owner never hears its
// Paint, MouseDown, MouseUp or contextual menu.
//
// A start that fails (an error while it opens, or a bar without its end cap)
// shows the program's message box and ends the program at once with a
// failure status.
class CanvasToolbarController : public Canvas, public OpenHandler {
    Q_OBJECT
public:
    explicit CanvasToolbarController(QWidget* parent = nullptr);
    ~CanvasToolbarController() override;

    int32_t view = 0;
    // The collected items by item index; the last element is the end cap's.
    QList<QPointer<CanvasToolbarItem>> ButtonArray{nullptr};
    std::unique_ptr<MenuItem> CMMenu;
    // The Enabled state of each item of ButtonArray when it was collected.
    QList<bool> lastButtonState{false};
    int32_t oldWidth = 0;
    bool IsHidden = false;
    bool showCM = false;
    bool blnInitial = false;
    bool PrefsStyle = false;
    bool ComplexWIndow = false;
    // The widest caption measured since the controller was made, in pixels.
    double dblVerticalWidth = 0;

    // Have no effect.
    void ChangeView(int32_t view);
    void Resized();
    bool ShowViewCM(int32_t x, int32_t y);
    void paintWindows(QPainter& g);
    // Takes the active state of its window or pane; it changes nothing.
    virtual void Enable(bool active);

    // Collects the bar, then ends the program when it does not end with the
    // end cap.
    void InitWithView(int32_t view);
    // Moves every toolbar item and controller of the window up (hide) or down
    // by this controller's height, then raises ToolbarHidden.
    void Hide(bool hide);
    // Collects the items inside this controller into ButtonArray by their
    // item index; an item whose index is negative or above the end cap's
    // place is left out.
    void LoadToolbar();

    void OpenControl() override;

protected:
    std::unique_ptr<MenuItem> PopupMenu;

    void Event_Paint(QPainter& g) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetupConMenu() {}
    void Event_Close();
    // Shows the message and ends the program with a failure status.
    [[noreturn]] void FailStart(const QString& message);

    QList<int32_t> ControlOffsets;
    bool mClosed = false;
};
