#include "framework/Window.h"

#include "framework/ContainerControl.h"
#include "framework/MenuBarView.h"
#include "framework/Screens.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QWindowStateChangeEvent>
#include <utility>

namespace {

// Index 0 is the frontmost window. BringToFront moves a window to the head of the list; closing or
// destruction removes it.
QList<Window*> gWindows; // front to back
// Handles start at 1 and only count up.
int32_t gNextHandle = 1;
// The deletion holds that live, and the windows that closed meanwhile.
int gDeletionHolds = 0;
// QPointer turns a window destroyed meanwhile by other means into null, and the release loop skips
// it.
QList<QPointer<Window>> gHeldForDeletion;

// Frames 1 and 2 both become dialogs, while 0, 9 and unknown codes get a plain window.
// CustomizeWindowHint makes the three button flags below count one by one.
Qt::WindowFlags FlagsFor(const Window::Layout& windowLayout) {
    Qt::WindowFlags flags;
    switch (windowLayout.frame) {
    case 1:
    case 2:
        flags = Qt::Dialog;
        break;
    case 3:
        flags = Qt::Tool;
        break;
    case 4:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case 7:
        flags = Qt::Tool | Qt::WindowStaysOnTopHint;
        break;
    case 8:
        flags = Qt::Sheet;
        break;
    default:
        flags = Qt::Window;
        break;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, windowLayout.closeBox);
    flags.setFlag(Qt::WindowMinimizeButtonHint, windowLayout.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, windowLayout.maximizeButton);
    return flags;
}

// Only document (0) and metal (9) frames carry the menu commands.
bool TakesMenuCommands(int frame) {
    return frame == 0 || frame == 9;
}

} // namespace

Window::Window(const Layout& windowLayout, QWidget* parent)
    : QMainWindow(parent, FlagsFor(windowLayout)), mContent(new QWidget(this)), mHandle(gNextHandle++),
      mFrame(windowLayout.frame), mResizeable(windowLayout.resizeable), mMinWidth(windowLayout.minWidth),
      mMinHeight(windowLayout.minHeight), mMaxWidth(windowLayout.maxWidth),
      mMaxHeight(windowLayout.maxHeight), mPlacement(windowLayout.placement) {
    // Qt deletes the window when it closes, unless closeEvent turns this off while a DeletionHold
    // lives.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowLayout.title);
    setCentralWidget(mContent);
    // The filter routes the content area's resize and paint events to this window's events.
    mContent->installEventFilter(this);
    // The window carries the menus' commands: their shortcuts work there. It
    // shows them in a bar as MenuBarView decides.
    if (TakesMenuCommands(windowLayout.frame) && MenuBar::Current())
        new MenuBarView(MenuBar::Current(), this);
    // The fixed-size constraint makes the outer window follow its layout, so the content's fixed
    // size decides the window's size.
    if (!mResizeable)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetContentSize(windowLayout.width, windowLayout.height);
    // A new window joins at the back of the list and moves to the front on Show or activation.
    gWindows.append(this);
}

Window::~Window() {
    // This also covers a window deleted without being closed.
    gWindows.removeAll(this);
}

Window::DeletionHold::DeletionHold() {
    ++gDeletionHolds;
}

Window::DeletionHold::~DeletionHold() {
    // Nested holds only count down; the last one to go releases the windows.
    if (--gDeletionHolds > 0)
        return;
    // Posted here, the deletions wait until the event under way has returned
    // to the event loop, or the loop has ended.
    for (const QPointer<Window>& window : std::exchange(gHeldForDeletion, {}))
        if (window)
            window->deleteLater();
}

int Window::WindowCount() {
    return int(gWindows.size());
}

Window* Window::WindowAt(int i) {
    return i >= 0 && i < gWindows.size() ? gWindows.at(i) : nullptr;
}

Window* Window::FromHandle(int32_t handle) {
    // Closed windows have left the list, so their handles no longer resolve.
    for (Window* window : std::as_const(gWindows))
        if (window->mHandle == handle)
            return window;
    return nullptr;
}

void Window::OpenWindow() {
    OpenControls();
    mOpened = true;
    HandleOpen();
}

void Window::BringToFront() {
    // Only a window still in the list is moved; a closed one is never put back.
    if (!mClosed && gWindows.removeAll(this))
        gWindows.prepend(this);
}

int32_t Window::Top() const {
    // The content's top-left corner in global coordinates, so the title bar, menu bar and toolbar
    // are excluded.
    return mContent->mapToGlobal(QPoint(0, 0)).y();
}

int32_t Window::Left() const {
    return mContent->mapToGlobal(QPoint(0, 0)).x();
}

int32_t Window::Width() const {
    return mContent->width();
}

int32_t Window::Height() const {
    return mContent->height();
}

void Window::SetTop(int32_t top) {
    // Moves the frame by the difference. For example, content at y 100 with top 150 moves the
    // window down 50.
    move(pos() + QPoint(0, top - Top()));
}

void Window::SetLeft(int32_t left) {
    move(pos() + QPoint(left - Left(), 0));
}

void Window::SetWidth(int32_t width) {
    SetContentSize(width, Height());
}

void Window::SetHeight(int32_t height) {
    SetContentSize(Width(), height);
}

int32_t Window::TitleBarHeight() const {
    // The gap between the frame's top and the client area's top; it is 0 while both geometries
    // coincide.
    return geometry().top() - frameGeometry().top();
}

void Window::SetContentSize(int width, int height) {
    // Kept so that setVisible can apply it again when the window first appears.
    mContentSize = QSize(width, height);
    if (mResizeable) {
        // The content takes its bounds, and the layout is activated so mContent->size() is
        // current. The outer window then grows by the difference. For example, content 300×200 in
        // a 300×240 window, asked for 400×300, resizes the window to 400×340.
        mContent->setMinimumSize(mMinWidth, mMinHeight);
        mContent->setMaximumSize(mMaxWidth, mMaxHeight);
        layout()->activate();
        resize(size() + QSize(width, height) - mContent->size());
    } else {
        // A fixed size pins the content, and the fixed-size constraint derives the outer window
        // from it.
        mContent->setFixedSize(width, height);
    }
    // Lay the window out now, shown or not, so the content area has its size
    // when this returns.
    layout()->invalidate();
    layout()->activate();
}

void Window::SetResizeable(bool resizeable) {
    if (resizeable == mResizeable)
        return;
    // Read before the constraint changes, so the content size survives the switch.
    const QSize content = mContent->size();
    mResizeable = resizeable;
    layout()->setSizeConstraint(resizeable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (resizeable) {
        // Clears the minimum and maximum that the fixed-size constraint left on the outer window.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    SetContentSize(content.width(), content.height());
}

void Window::setVisible(bool visible) {
    // A hidden window is laid out anew when it first appears. What was added
    // outside the content area meanwhile (a toolbar and its buttons) adds to
    // the outer window; a fixed size keeps the content area by itself, a
    // resizeable window is grown here.
    if (visible && !mShown && mResizeable)
        SetContentSize(mContentSize.width(), mContentSize.height());
    // Once true, it stays true, so the growing on first appearance happens only once.
    mShown = mShown || visible;
    QMainWindow::setVisible(visible);
}

void Window::SetFrameButton(Qt::WindowType button, bool on) {
    // When the flag already has the wanted value, nothing happens and the window is not hidden and
    // shown again.
    if (windowFlags().testFlag(button) == on)
        return;
    const bool visible = isVisible();
    setWindowFlag(button, on); // Qt hides a window whose flags change
    // The window is shown again only if it was visible before.
    if (visible)
        show();
}

void Window::Show() {
    // A window made without New opens here, once.
    if (!mOpened)
        OpenWindow();
    show();
    raise();
    activateWindow();
    // Moves the window to the front of the list even when no activation change follows.
    BringToFront();
}

void Window::ShowModal() {
    // A modality set earlier, such as window-modal from ShowModalWithin, is kept; otherwise the
    // window becomes application-modal.
    if (windowModality() == Qt::NonModal)
        setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The local loop ends when Closed is emitted, which is what makes ShowModal return.
    connect(this, &Window::Closed, &loop, &QEventLoop::quit);
    Show();
    loop.exec();
}

void Window::ShowWithin(Window* parent) {
    // Passing the current flags keeps it a window; setParent with only a parent would reset its
    // flags.
    setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    Show();
}

void Window::ShowModalWithin(Window* parent) {
    setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    ShowModal();
}

void Window::Minimize() {
    // Minimized is added and maximized kept, so a Restore from here goes back to maximized.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Window::Maximize() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void Window::Restore() {
    // Restore clears minimized when it is set, and otherwise clears maximized; a window both
    // maximized and minimized first returns to maximized.
    const Qt::WindowStates state = windowState();
    setWindowState(state &
                   ~(state.testFlag(Qt::WindowMinimized) ? Qt::WindowMinimized : Qt::WindowMaximized));
}

void Window::SetBackColor(const QColor& color) {
    // The colour applies to the content area only, and it shows only while autoFillBackground is
    // on.
    QPalette palette = mContent->palette();
    palette.setColor(QPalette::Window, color);
    mContent->setPalette(palette);
}

QColor Window::BackColor() const {
    return mContent->palette().color(QPalette::Window);
}

bool Window::HasBackColor() const {
    return mContent->autoFillBackground();
}

void Window::SetHasBackColor(bool hasBackColor) {
    mContent->setAutoFillBackground(hasBackColor);
}

void Window::PlaceControl(QObject* control, const LayoutRow& row, QWidget* parent) {
    // A toolbar placed directly in the content area goes to the main window's toolbar area,
    // outside the content. A toolbar in a nested holder is placed like any other control.
    if (auto* toolbar = qobject_cast<QToolBar*>(control); toolbar && parent == mContent)
        addToolBar(toolbar);
    else
        ControlOwner::PlaceControl(control, row, parent);
}

void Window::ActivateControls(bool active) {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* pane = qobject_cast<ContainerControl*>(Control(i)))
            pane->SetActive(active);
}

void Window::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // No window events are raised before Open or after Close.
    if (!mOpened || mClosed)
        return;
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            // The window moves to the front of the list before its Activate handler runs.
            BringToFront();
            HandleActivate();
        } else {
            HandleDeactivate();
        }
        ActivateControls(isActiveWindow());
    } else if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        // Maximize is raised on gaining maximized. Restore is raised on going from maximized or
        // minimized to neither. Going from maximized to minimized raises nothing.
        const Qt::WindowStates zoomedOrMinimized = Qt::WindowMaximized | Qt::WindowMinimized;
        if (now.testFlag(Qt::WindowMaximized) && !before.testFlag(Qt::WindowMaximized))
            HandleMaximize();
        else if ((before & zoomedOrMinimized) && !(now & zoomedOrMinimized))
            HandleRestore();
    }
}

void Window::showEvent(QShowEvent* event) {
    // Placed once, when it first appears: only then is its frame known.
    if (mPlacement == 3 && !mPlaced) {
        mPlaced = true;
        PlaceOnFrontScreen();
    }
    QMainWindow::showEvent(event);
}

void Window::PlaceOnFrontScreen() {
    const QList<Screens::Screen> screens = Screens::Current().List();
    if (screens.isEmpty())
        return;
    // Falls back to the first screen when no other visible window exists, or when that window's
    // centre lies on no screen.
    Screens::Screen screen = screens.first();
    // Only the frontmost visible window other than this one counts; if several screens contain its
    // centre, the last of them wins.
    for (const Window* front : std::as_const(gWindows)) {
        if (front == this || !front->Visible())
            continue;
        const QPoint centre(front->Left() + front->Width() / 2, front->Top() + front->Height() / 2);
        for (const Screens::Screen& candidate : screens)
            if (candidate.geometry.contains(centre))
                screen = candidate;
        break;
    }
    // Centres across the whole screen width and within the available height. For example, a screen
    // at left 0 and 1920 wide with content 400 wide puts Left at 760.
    SetLeft(screen.geometry.left() + (screen.Width() - Width()) / 2);
    SetTop(screen.available.top() + (screen.AvailableHeight() - Height()) / 2);
}

void Window::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (mOpened && !mClosed)
        HandleMoved();
}

void Window::closeEvent(QCloseEvent* event) {
    // CancelClose is asked only while the window is open; a close after that is accepted without
    // asking.
    if (!mClosed && Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // A repeated close stops here, so Close and Closed come once.
    if (mClosed)
        return;
    mClosed = true;
    gWindows.removeAll(this);
    // While a hold lives, delete-on-close is turned off so Qt does not delete the window; the end
    // of the last hold posts the deletion.
    if (gDeletionHolds > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        gHeldForDeletion.append(this);
    }
    HandleClose();
    emit Closed();
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mContent && mOpened && !mClosed) {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            // Only a real change of size raises the events, Resizing first and Resized after.
            if (resize->size() != resize->oldSize()) {
                HandleResizing();
                HandleResized();
            }
        } else if (event->type() == QEvent::Paint) {
            // The painter is valid here because the filter runs inside the content's paint event.
            QPainter g(mContent);
            HandlePaint(g);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
