/*
 * Implements the window base. Framework events update the window's flags, raise the subclass
 * Event_ methods, and resizes also restart the refresh timer. Placement requests are parsed from
 * text, clamped against the summed screen sizes and the menu bar, and handed to the resize-wait
 * timer, which calls PositioningComplete back. The remaining helpers delegate to ControlPasses, to
 * the first toolbar control or to the framework's window operations.
 */
#include "ui/windows/WindowXPN.h"

#include "core/CorePreferences.h"
#include "core/GlobalMethods.h"
#include "core/WindowPrefs.h"
#include "framework/MenuItem.h"
#include "framework/MenuItems.h"
#include "framework/Screens.h"
#include "framework/Toolbar.h"
#include "ui/windows/ControlPasses.h"
#include "ui/windows/TimerWindowResizeRefresh.h"
#include "ui/windows/TimerWindowResizeWait.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

namespace {

// The leading decimal number of a text ("12px" is 12, "-3.7" is -3.7), or 0
// when the text does not start with one; as a 32-bit integer, the fraction cut
// off and out-of-range values held at the ends of the range.
int32_t LeadingInt32(const QString& text) {
    // The pattern is static, so it is compiled only once. It takes an optional sign, digits with
    // an optional point or a fraction with a leading point, and an optional exponent: " 1.5e2px"
    // gives 150.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).trimmed().toDouble();
    // Clamping before the cast keeps the conversion defined: "1e12" becomes 2147483647, and the
    // cast cuts -3.7 to -3.
    return static_cast<int32_t>(std::clamp(value, double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}

// The screens' heights and widths added up, as if they stood in one column and
// one row.
QSize ScreenTotals() {
    QSize total(0, 0);
    // Each screen is added on its own, so two 1920x1080 screens side by side give 3840x2160; the
    // totals serve only as outer limits.
    for (const Screens::Screen& screen : Screens::Current().List()) {
        total.rheight() += screen.Height();
        total.rwidth() += screen.Width();
    }
    return total;
}

} // namespace

WindowXPN::WindowXPN(const Layout& windowLayout, QWidget* parent)
    : Window(windowLayout, parent), tmrWindowResizeWait(new TimerWindowResizeWait(this)),
      tmrWindowResizeRefresh(new TimerWindowResizeRefresh(this)) {
    tmrWindowResizeWait->setObjectName(QStringLiteral("tmrWindowResizeWait"));
    // The timers hold a QPointer back to this window; HandleClose clears it so that later ticks
    // find no window.
    tmrWindowResizeWait->wParent = this;
    tmrWindowResizeRefresh->setObjectName(QStringLiteral("tmrWindowResizeRefresh"));
    tmrWindowResizeRefresh->wParent = this;
    // The 1 ms period is set only once; RestartRefreshTimer just resets the timer and arms it
    // again.
    tmrWindowResizeRefresh->SetPeriod(1);
    AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
    AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return _WindowZoom_Action(); });
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

void WindowXPN::FixControlGUIXPN(QObject* /*control*/) {}

void WindowXPN::HandleOpen() {
    for (int i = 0; i < ControlCount(); ++i)
        FixControlGUIXPN(Control(i));
    Event_Open();
    // This is read after Event_Open, the handler in which a subclass sets the flag; the grey used
    // depends on the IsAtLeastOS result.
    if (CompositePlusToolbarWinBackgroundFix) {
        SetBackColor(GlobalMethods::IsAtLeastOS(0x1050) ? QColor(0xE8, 0xE8, 0xE8)
                                                        : QColor(0xF2, 0xF2, 0xF2));
        SetHasBackColor(true);
    }
    if (GlobalMethods::DebuggingEnabledXPN())
        ControlPasses::CheckSizes(*this);
}

void WindowXPN::HandleClose() {
    // Showing a window reorders the window list, so the windows to show are
    // found first.
    QList<Window*> hidden;
    for (int i = 0; i < WindowCount(); ++i) {
        Window* window = WindowAt(i);
        // Only windows that are invisible now and whose handle ShowWithinXPN recorded qualify.
        if (!window->Visible() && HiddenWindowHandles.contains(window->Handle()))
            hidden.append(window);
    }
    for (Window* window : std::as_const(hidden))
        window->Show();
    bClosedForSure = true;
    // Both timers stop and lose their back pointer before Event_Close, so no refresh or placement
    // callback reaches the closing window.
    tmrWindowResizeRefresh->SetMode(Timer::ModeOff);
    tmrWindowResizeRefresh->wParent = nullptr;
    tmrWindowResizeWait->SetMode(Timer::ModeOff);
    tmrWindowResizeWait->wParent = nullptr;
    Event_Close();
}

void WindowXPN::HandleActivate() {
    IsActive = true;
    ActivateDeactivate();
    Event_Activate();
}

void WindowXPN::HandleDeactivate() {
    IsActive = false;
    ActivateDeactivate();
    Event_Deactivate();
}

void WindowXPN::HandleMaximize() {
    IsMaximizedXPN = true;
    Event_Maximize();
}

void WindowXPN::HandleRestore() {
    // isRestoring stays set until the next Moved event clears it.
    isRestoring = true;
    IsMaximizedXPN = false;
    Event_Restore();
}

void WindowXPN::HandleMoved() {
    isRestoring = false;
    Event_Moved();
}

void WindowXPN::HandleEnableMenuItems() {
    // Here each item is only enabled, never disabled; an item whose window button is absent keeps
    // its previous state.
    if (MenuItem* item = WindowMinimize(); item && MinimizeButton())
        item->Enable();
    if (MenuItem* item = WindowZoom(); item && MaximizeButton())
        item->Enable();
    if (MenuItem* item = FileClose(); item && CloseBox())
        item->Enable();
    Event_EnableMenuItems();
}

void WindowXPN::HandleResized() {
    Event_Resized();
    RestartRefreshTimer();
}

void WindowXPN::HandleResizing() {
    Event_Resizing();
    RestartRefreshTimer();
}

void WindowXPN::HandlePaint(QPainter& g) {
    Event_Paint(g);
}

void WindowXPN::RestartRefreshTimer() {
    // Resetting before arming means every resize event pushes the single shot back again.
    tmrWindowResizeRefresh->Reset();
    tmrWindowResizeRefresh->SetMode(Timer::ModeSingle);
}

bool WindowXPN::_WindowMinimize_Action() {
    MinimizeXPN();
    return true;
}

bool WindowXPN::_WindowZoom_Action() {
    // The toggle follows the window's own flag, which HandleMaximize, HandleRestore and
    // MaximizeXPN keep up to date.
    if (IsMaximizedXPN)
        Restore();
    else
        MaximizeXPN();
    return true;
}

bool WindowXPN::_FileClose_Action() {
    Close();
    return true;
}

void WindowXPN::PositioningComplete() {
    Event_PositioningComplete();
}

void WindowXPN::MinimizeXPN() {
    Minimize();
}

void WindowXPN::MaximizeXPN() {
    Maximize();
    // The flag is set here directly as well, not only through HandleMaximize.
    IsMaximizedXPN = true;
}

bool WindowXPN::IsMinimizedXPN() const {
    return isMinimized();
}

QString WindowXPN::GetWindowFileXPN() const {
    if (CorePreferences::GetPrefsBoolValue(CorePreferences::Key::ResolveFileLocationsExtensively))
        return windowFilePath().isEmpty() ? QString() : QFileInfo(windowFilePath()).canonicalFilePath();
    return xAssociatedFile;
}

void WindowXPN::SetWindowFileXPN(const QString& file) {
    setWindowFilePath(file);
    // Both the title-bar path and the stored copy are set, so either branch of GetWindowFileXPN
    // finds the file.
    xAssociatedFile = file;
}

void WindowXPN::ResetUndo() {
    ControlPasses::ResetUndo(*this);
}

void WindowXPN::ActivateDeactivate() {
    ControlPasses::Repaint(*this, IsActive);
}

void WindowXPN::ResetTabIndexes() {
    ControlPasses::ResetTabOrder(*this);
}

Toolbar* WindowXPN::GetToolbarXPN() const {
    // The first Toolbar in control order wins, and the four toolbar accessors all use it.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* toolbar = qobject_cast<Toolbar*>(Control(i)))
            return toolbar;
    return nullptr;
}

int32_t WindowXPN::ToolbarViewModeXPN() const {
    const Toolbar* toolbar = GetToolbarXPN();
    return toolbar ? toolbar->DisplayMode() : 0;
}

void WindowXPN::SetToolbarViewModeXPN(int32_t mode) {
    if (Toolbar* toolbar = GetToolbarXPN())
        toolbar->SetDisplayMode(mode);
}

int32_t WindowXPN::ToolbarViewSizeXPN() const {
    const Toolbar* toolbar = GetToolbarXPN();
    return toolbar ? toolbar->DisplaySize() : 0;
}

void WindowXPN::SetToolbarViewSizeXPN(int32_t size) {
    if (Toolbar* toolbar = GetToolbarXPN())
        toolbar->SetDisplaySize(size);
}

void WindowXPN::GetWindowRect(int32_t& top, int32_t& left, int32_t& width, int32_t& height) const {
    top = TopXPN();
    left = Left();
    width = WidthXPN();
    height = HeightXPN();
}

void WindowXPN::FixTopLeftXPN(WindowDimensionsXPN& d) const {
    const QSize total = ScreenTotals();
    const int32_t frame = GetWindowFrameHeight();
    int32_t t = d.Top;
    int32_t l = d.Left;
    const int32_t m = GlobalMethods::GetMenuBarHeight() + frame;
    // The top may not rise above the menu bar plus the frame: with a 24 menu bar and a 28 frame, a
    // requested top of 10 becomes 52.
    if (t < m)
        t = m;
    // A window pushed further left than its own width is pulled back so that 10 pixels remain:
    // width 600 and left -700 give -590.
    if (l < -Width())
        l = 10 - Width();
    // The lower and right limits use the summed screen sizes: with a total width of 3840, a left
    // of 4000 becomes 3830.
    if (t > total.height() - frame)
        t = total.height() - frame;
    if (l > total.width())
        l = total.width() - 10;
    d.Top = t;
    d.Left = l;
}

void WindowXPN::FixWidthHeightXPN(WindowDimensionsXPN& d) {
    const QSize total = ScreenTotals();
    // The window's own limits apply first, then the screen totals: a height of 3000 (within
    // MaxHeight) against a total of 2160, with a 28 frame and a 24 menu bar, becomes 2108.
    int32_t w = std::min(std::max(d.Width, MinWidth()), MaxWidth());
    int32_t h = std::min(std::max(d.Height, MinHeight()), MaxHeight());
    if (h > total.height())
        h = total.height() - GetWindowFrameHeight() - GlobalMethods::GetMenuBarHeight();
    if (w > total.width())
        w = total.width();
    // This uses the current Left rather than d.Left and moves the window at once, before the wait
    // begins.
    if (Left() < -w)
        SetLeft(10 - w);
    d.Width = w;
    d.Height = h;
}

void WindowXPN::PositionWindowStrXPN(const QString& top, const QString& left, const QString& width,
                                     const QString& height) {
    WindowDimensionsXPN d;
    d.Top = LeadingInt32(top);
    d.Left = LeadingInt32(left);
    d.Width = LeadingInt32(width);
    d.Height = LeadingInt32(height);
    // Empty texts still parse, to 0, but only non-empty ones get a flag; the pair is clamped when
    // either of its texts is given.
    if (!top.isEmpty() || !left.isEmpty()) {
        FixTopLeftXPN(d);
        d.HasTop = !top.isEmpty();
        d.HasLeft = !left.isEmpty();
    }
    if (!width.isEmpty() || !height.isEmpty()) {
        FixWidthHeightXPN(d);
        d.HasWidth = !width.isEmpty();
        d.HasHeight = !height.isEmpty();
    }
    // A wait always starts; with all four texts empty nothing is applied, and the first tick ends
    // the wait.
    tmrWindowResizeWait->BeginWaitForSize(d);
}

void WindowXPN::SetWindowCenterXPN() {
    const QList<Screens::Screen> screens = Screens::Current().List();
    if (screens.isEmpty())
        return;
    const Screens::Screen& main = screens.first();
    const int32_t f = GetWindowFrameHeight();
    const int32_t b = GlobalMethods::GetMenuBarHeight();
    // With an available height of 900, a window of 400, a frame of 28 and a menu bar of 24:
    // (900-400-28)/3 + 52 = 209. The result is then raised to at least the available top plus the
    // frame.
    int32_t t = static_cast<int32_t>((main.AvailableHeight() - Height() - f) / 3.0 + b + f);
    if (t < main.AvailableTop() + f)
        t = main.AvailableTop() + f;
    SetTop(t);
    // The left edge is centred on the full screen width, measured from x 0: a screen width of 1440
    // and a window of 600 give 420.
    SetLeft(static_cast<int32_t>(main.Width() / 2.0 - Width() / 2.0));
}

void WindowXPN::ShowWithinXPN(Window* parent, bool modal) {
    for (int i = WindowCount() - 1; i >= 0; --i) {
        Window* window = WindowAt(i);
        // Windows whose Frame is 3 or 7 are hidden, and their handles are recorded so that
        // HandleClose can show them again.
        if (window->Frame() == 3 || window->Frame() == 7) {
            HiddenWindowHandles.append(window->Handle());
            window->Hide();
        }
    }
    HasHiddenFloaters = true;
    if (modal)
        ShowModalWithin(parent);
    else
        ShowWithin(parent);
}

void WindowXPN::SmoothMovementXPN(int32_t top, int32_t left, int32_t width, int32_t height) {
    SetTop(top);
    SetLeft(left);
    SetWidth(width);
    SetHeight(height);
    Refresh();
}

void CorePreferences::SetPrefsValue(const QString& key, const WindowXPN& window, bool toolbarVisible,
                                    int32_t lastPanel) {
    WindowPrefs prefs;
    // For a minimised window the four geometry fields stay at the WindowPrefs defaults in the
    // stored record.
    if (!window.IsMinimizedXPN()) {
        prefs.Width = QString::number(window.WidthXPN());
        prefs.Height = QString::number(window.HeightXPN());
        prefs.Top = QString::number(window.TopXPN());
        prefs.Left = QString::number(window.Left());
    }
    prefs.ToolbarViewSize = window.ToolbarViewSizeXPN();
    prefs.ToolbarViewMode = window.ToolbarViewModeXPN();
    prefs.ToolbarVisible = toolbarVisible;
    prefs.LastPanel = lastPanel;
    SetPrefsValue(key, prefs);
}
