#pragma once

#include "framework/Control.h"
#include "framework/ControlAccessors.h"
#include "framework/Picture.h"
#include "settings/SettingsPage.h"
#include "ui/windows/WindowXPN.h"

#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ApplicationXPN;
class Canvas;
class Label;
class PagePanel;
class SidebarListbox;
class ccMain_Maintenance;
class ccMain_Miscellaneous;
class ccMain_System;
class ccMain_Tools;
class Window;

// A new main window, not yet shown; whether a window is a main window.
Window* NewMainWindow();
bool IsMainWindow(const Window* window);

// One row of the main window's sidebar and the page it selects. Adding a
// page is one row of wndMain::Rows() and the page's own files.
struct MainWindowRow {
    QString title;
    // The row's picture; none: the icon of the application with the bundle
    // identifier, found when the window opens. A page with an application
    // shows it, its version and its settings.
    PictureRef (*picture)() = nullptr;
    QString bundleIdentifier;
    // The page's controls on its page of panControls, which the window gives
    // (places in the window's content coordinates), and the controls inside
    // the page's tab panels.
    std::function<std::vector<LayoutRow>(int page)> controls;
    std::span<const LayoutRow> (*tabContents)() = nullptr;
    // A settings page: what it loads and saves. A page with an application
    // (a bundle identifier) is an ApplicationPage. A page without settings
    // whose control is a SelectablePage (a pane) is loaded through it.
    const SettingsPageDescription& (*settings)() = nullptr;
    // Gives the page's buttons their handlers, once the window has made the
    // page's settings (nil without settings).
    std::function<void(ControlOwner& window, SettingsPage* page)> handleEvents;
};

// The window's controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_MAIN_CONTROLS(X)                     \
    X(SidebarListbox,       lstPanels)              \
    X(PagePanel,            panControls)            \
    X(Label,                lblThisVersion)         \
    X(Canvas,               cvsVantorReriIcon)      \
    X(ccMain_System,        conMain_System)         \
    X(ccMain_Miscellaneous, conMain_Miscellaneous)  \
    X(ccMain_Maintenance,   conMain_Maintenance)    \
    X(ccMain_Tools,         conMain_Tools)
// clang-format on

// The program's working window: a fixed 600 x 480 content area with the
// sidebar lstPanels at its left edge and the page panel panControls to its
// right. Sidebar row i shows page i and loads it afresh (Rows() gives them):
// Welcome, the application pages Finder, Dock, iTunes, Mail, QuickTime X and
// Safari, Spotlight, and the embedded panes System, Miscellaneous,
// Maintenance and Tools. The window opens with its first page alone, so that
// it opens at the speed and in the memory of that page. A page is made ahead
// only when the user is about to open it: when the pointer rests on its row,
// or when a step of one row with the keyboard leads to its row next.
// Such a page is drawn once out of sight, so that its first showing takes no
// longer than a later one. A page still missing is made when its row is
// selected or a control of it is asked for. Making a page loads nothing: a
// page loads its settings when it is shown.
//
// The rows of the application pages carry their application (found by bundle
// identifier when the window opens, never looked up again), the other rows
// their page's picture.
//
// Closing the window while no other window is open quits the program as
// File > Quit does; with other windows open it only closes, and Window > Main
// Window makes a new one.
class wndMain : public WindowXPN {
    Q_OBJECT
public:
    wndMain();
    ~wndMain() override;

    // The application of the application page loaded last; nil until one is
    // loaded and after the Spotlight page is loaded.
    ApplicationXPNRef CurrentApplicationDetails;

    // The controls, each by its name; the arrays' members by their index.
    VANTOR_MAIN_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    // Members of the label arrays; nullptr for a member that does not exist.
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)

    // Fills the Welcome page's version and icon and the sidebar, then selects
    // the first row. Run once, when the window opens.
    void ConfigureControls();
    // Runs the load of the page on show; nothing for a page without one
    // (Welcome) or a value that names no page.
    void ReloadCurrentPane();
    // Makes every page not made yet at once: for checks that go over every
    // control of the window.
    void MakeEveryPage();

    // The sidebar's events.
    Q_INVOKABLE void lstPanels_Change();
    Q_INVOKABLE PictureRef lstPanels_GetCustomRowIcon(int row);

    // The sidebar's rows, first to last; a window made later shows the rows
    // the table then holds.
    static std::vector<MainWindowRow>& Rows();

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Paint(QPainter& g) override;
    // Follows the pointer over the sidebar's rows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table gives places in the content area's coordinates, also for
    // controls on a page or tab: each is moved into its holder here.
    void PlaceControl(QObject* control, const LayoutRow& row, QWidget* parent) override;
    bool MakeControlNamed(const QString& name, int index) override;

private:
    // Row i's page: its settings (nil for none), and what selecting the row
    // loads: the settings, or the pane that loads itself (nil for neither).
    struct Page {
        bool made = false;
        std::unique_ptr<SettingsPage> settings;
        bool hasApplication = false;
        SelectablePage* selectable = nullptr;
    };
    // Makes the page's controls, its settings and its handlers, once.
    void MakePage(size_t page);
    // The row names a page that is not made yet.
    bool NotMadeYet(int row) const;
    // Makes the page of the row, when it is not made yet, ahead of its first
    // showing, and draws it once out of sight; nothing for a closed window or
    // a value that names no page.
    void MakeAhead(int row);
    // The pointer has moved to the position in the sidebar's viewport, or
    // has left it (nullopt).
    void FollowPointer(std::optional<QPoint> at);

    std::vector<Page> mPages;
    // The sidebar's viewport, which the pointer moves over; the row under the
    // pointer, -1 for none, and the wait for the pointer to rest on it.
    QPointer<QWidget> mSidebarViewport;
    int mPointerRow = -1;
    QTimer mPointerRest;
    // The row that the last step of one row with the keyboard leads to next,
    // made ahead once the page selected has been painted; -1 for none.
    int mStepAhead = -1;
};
