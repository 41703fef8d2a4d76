#pragma once

#include "framework/Control.h"
#include "framework/MenuBar.h"

#include <QMainWindow>
#include <cstdint>

class QPainter;

// The framework's window. Its content area (the central widget) is exactly the
// size its layout record gives; the menu bar and a toolbar sit outside it and
// add to the outer window. Top, Left, Width and Height are the content area's,
// in global screen pixels.
//
// Life of a window:
// - Window::New<T>(...) constructs it (the constructor builds its controls from
//   its table with BuildControls), then raises Open on every control in order
//   and then the window's own Open, all before the window is shown. Show()
//   shows it afterwards (a window made otherwise opens at its first Show).
// - Events come as virtual methods. A subclass handles one by overriding
//   Event_<Name>; a base class that does work of its own around an event
//   overrides Handle<Name> and raises Event_<Name> at its fixed point.
// - Qt reports a size change with one resize event and no sign of the end of a
//   drag, so every change of the content area's size raises Resizing and then
//   Resized, from Open on (a hidden window hears of it when it is shown).
// - Close() asks Event_CancelClose first; a window that closes raises Close,
//   leaves the window list and is deleted later (never during its own event).
//
// Windows are listed front to back (WindowAt(0) is the frontmost); showing or
// activating a window brings it to the front of the list. Each window has a
// 32-bit Handle that no other window of the run gets.
class Window : public QMainWindow, public ControlOwner, public MenuTarget {
    Q_OBJECT
public:
    // The window's own layout record.
    struct Layout {
        QString title;
        int width = 300;
        int height = 300;
        bool resizeable = false;
        int minWidth = 64;
        int minHeight = 64;
        int maxWidth = 32000;
        int maxHeight = 32000;
        // 0 document, 1 movable modal, 2 modal dialog, 3 floating, 4 plain box,
        // 7 global floating, 8 sheet, 9 metal. Document and metal windows show
        // the menu bar; dialogs, floating windows and boxes do not.
        int frame = 0;
        bool closeBox = true;
        bool minimizeButton = true;
        bool maximizeButton = true;
        // Where the window first appears: 0 where the system puts it, 3
        // centred on the screen that holds the frontmost other window.
        int placement = 0;
    };

    explicit Window(const Layout& windowLayout, QWidget* parent = nullptr);
    ~Window() override;

    // While one of these lives, a window that closes stays until the last of
    // them has gone, instead of being deleted in the events that run
    // meanwhile. Code that closes windows and yields to the event loop holds
    // one when it may run inside an event of one of them (a quit chosen in a
    // window's menu, whose handler goes on once the quit has returned).
    class DeletionHold {
    public:
        DeletionHold();
        ~DeletionHold();
        DeletionHold(const DeletionHold&) = delete;
        DeletionHold& operator=(const DeletionHold&) = delete;
    };

    template <class T, class... Args> static T* New(Args&&... args) {
        T* window = new T(std::forward<Args>(args)...);
        window->OpenWindow();
        return window;
    }

    // The open windows, front to back.
    static int WindowCount();
    static Window* WindowAt(int i);
    static Window* FromHandle(int32_t handle);
    int32_t Handle() const { return mHandle; }
    int Frame() const { return mFrame; }

    QWidget* Content() const { return mContent; }
    int32_t Top() const;
    int32_t Left() const;
    int32_t Width() const;
    int32_t Height() const;
    void SetTop(int32_t top);
    void SetLeft(int32_t left);
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    int32_t MinWidth() const { return mMinWidth; }
    int32_t MinHeight() const { return mMinHeight; }
    int32_t MaxWidth() const { return mMaxWidth; }
    int32_t MaxHeight() const { return mMaxHeight; }
    // The title bar's height, as the window manager draws it (0 before it is
    // shown, and for a frameless window).
    int32_t TitleBarHeight() const;

    bool Visible() const { return isVisible(); }
    // The window holds changes not saved yet (shown in its title bar).
    bool ContentsChanged() const { return isWindowModified(); }
    void SetContentsChanged(bool changed) { setWindowModified(changed); }
    // Shows the window and brings it to the front.
    void Show();
    // Shows the window and returns when it has closed.
    void ShowModal();
    // Shows the window attached to the parent, as a sheet.
    void ShowWithin(Window* parent);
    void ShowModalWithin(Window* parent);
    void Hide() { hide(); }
    void setVisible(bool visible) override;
    // Asks the window to close; false when it refused.
    bool Close() { return close(); }
    // The window has closed: it has left the window list and waits to be deleted.
    bool IsClosed() const { return mClosed; }
    void Minimize();
    void Maximize();
    void Restore();
    void Refresh() { update(); }

    void SetBackColor(const QColor& color);
    QColor BackColor() const;
    bool HasBackColor() const;
    void SetHasBackColor(bool hasBackColor);

    bool Resizeable() const { return mResizeable; }
    void SetResizeable(bool resizeable);
    bool CloseBox() const { return windowFlags().testFlag(Qt::WindowCloseButtonHint); }
    void SetCloseBox(bool closeBox) { SetFrameButton(Qt::WindowCloseButtonHint, closeBox); }
    bool MinimizeButton() const { return windowFlags().testFlag(Qt::WindowMinimizeButtonHint); }
    void SetMinimizeButton(bool on) { SetFrameButton(Qt::WindowMinimizeButtonHint, on); }
    bool MaximizeButton() const { return windowFlags().testFlag(Qt::WindowMaximizeButtonHint); }
    void SetMaximizeButton(bool on) { SetFrameButton(Qt::WindowMaximizeButtonHint, on); }

    QObject* OwnerObject() override { return this; }
    void HandleEnableMenuItems() override { Event_EnableMenuItems(); }

signals:
    // The window has closed (it is deleted later).
    void Closed();

protected:
    // Framework events as the base classes receive them; each raises its event.
    virtual void HandleOpen() { Event_Open(); }
    virtual void HandleClose() { Event_Close(); }
    virtual void HandleActivate() { Event_Activate(); }
    virtual void HandleDeactivate() { Event_Deactivate(); }
    virtual void HandleMoved() { Event_Moved(); }
    virtual void HandleMaximize() { Event_Maximize(); }
    virtual void HandleRestore() { Event_Restore(); }
    virtual void HandleResized() { Event_Resized(); }
    virtual void HandleResizing() { Event_Resizing(); }
    virtual void HandlePaint(QPainter& g) { Event_Paint(g); }

    // Events for subclasses; the defaults do nothing.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True keeps the window open.
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_Moved() {}
    virtual void Event_Maximize() {}
    virtual void Event_Restore() {}
    virtual void Event_EnableMenuItems() {}
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual void Event_Paint(QPainter& /*g*/) {}

    QWidget* ContentArea() override { return mContent; }
    void PlaceControl(QObject* control, const LayoutRow& row, QWidget* parent) override;

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window has opened: its controls have had their Open event.
    bool Opened() const { return mOpened; }

private:
    void OpenWindow();
    void BringToFront();
    void SetContentSize(int width, int height);
    void SetFrameButton(Qt::WindowType button, bool on);
    void ActivateControls(bool active);
    void PlaceOnFrontScreen();

    QWidget* mContent;
    int32_t mHandle;
    int mFrame;
    bool mResizeable;
    int mMinWidth, mMinHeight, mMaxWidth, mMaxHeight;
    int mPlacement;
    bool mPlaced = false;
    // The content area's size as last set; kept until the window first appears.
    QSize mContentSize;
    bool mOpened = false;
    bool mClosed = false;
    bool mShown = false;
};
