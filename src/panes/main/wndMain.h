#pragma once

#include "framework/Picture.h"
#include "panes/main/ApplicationPage.h"
#include "ui/windows/WindowXPN.h"

#include <cstdint>
#include <memory>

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

// The program's working window: a fixed 600 x 480 content area with the
// sidebar lstPanels at its left edge and the page panel panControls to its
// right. Sidebar row i shows page i and reloads it from the system: Welcome,
// the application pages Finder, Dock, iTunes, Mail, QuickTime X and Safari,
// Spotlight, and the embedded panes System, Miscellaneous, Maintenance and
// Tools.
//
// Rows 1 to 6 carry their application (found by bundle identifier when the
// window opens, never looked up again), the other rows their page's picture.
//
// Closing the window while no other window is open quits the program as
// File > Quit does; with other windows open it only closes, and Window > Main
// Window makes a new one.
class wndMain : public WindowXPN {
    Q_OBJECT
public:
    wndMain();

    // The application of the application page loaded last; nil until one is
    // loaded and after the Spotlight page is loaded.
    ApplicationXPNRef CurrentApplicationDetails;

    SidebarListbox* lstPanels() const;
    PagePanel* panControls() const;
    Label* lblThisVersion() const;
    Canvas* cvsVantorReriIcon() const;
    // Members of the label arrays; nullptr for a member that does not exist.
    Label* lblBigInfo(int index) const;
    Label* lblSmallInfo(int index) const;
    ccMain_System* conMain_System() const;
    ccMain_Miscellaneous* conMain_Miscellaneous() const;
    ccMain_Maintenance* conMain_Maintenance() const;
    ccMain_Tools* conMain_Tools() const;

    // Fills the Welcome page's version and icon and the sidebar, then selects
    // the first row. Run once, when the window opens.
    void ConfigureControls();
    // Runs the load of the page on show; nothing for Welcome or a value that
    // names no page.
    void ReloadCurrentPane();

    // The sidebar's events.
    Q_INVOKABLE void lstPanels_Change();
    Q_INVOKABLE PictureRef lstPanels_GetCustomRowIcon(int row);

    // The page buttons' Action events.
    Q_INVOKABLE void btnFinderSaveChanges_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnFinderRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnFinderDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnFinderShowInFinder_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnFinderLaunch_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnFinderQuit_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockShowInFinder_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockRelaunch_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockSave_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btniTunesDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btniTunesRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btniTunesSave_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btniTunesLaunch_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btniTunesShow_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btniTunesQuit_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnMailLaunch_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnMailShow_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnMailQuit_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnMailSave_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnMailRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnMailDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnQuickTimeXQuit_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnQuickTimeXLaunch_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnQuickTimeXShow_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnQuickTimeXSave_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnQuickTimeXRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnQuickTimeXDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariShow_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariLaunch_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariQuit_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariSave_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSafariDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_RecentServers_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_RecentApps_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_RecentDocs_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_AppSpacer_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_DocsSpacer_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_FavVolumes_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnDockAdd_FavItems_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSpotlightSave_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSpotlightRevert_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSpotlightDefaults_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSpotlightEnable_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnSpotlightDisable_Action(int32_t x, int32_t y);

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Paint(QPainter& g) override;
    // The table gives places in the content area's coordinates, also for
    // controls on a page or tab: each is moved into its holder here.
    void PlaceControl(QObject* control, const ControlSpec& row, QWidget* parent) override;

private:
    // The icon of the application with that bundle identifier, size by size
    // pixels; nil when it is not found.
    PictureRef FindApplicationIcon(const QString& bundleIdentifier, int32_t size) const;

    // The application pages' loads.
    void Finder_LoadSettings();
    void Dock_LoadSettings();
    void iTunes_LoadSettings();
    void Mail_LoadSettings();
    void QuickTimeX_LoadSettings();
    void Safari_LoadSettings();
    void Spotlight_LoadSettings();
    // What every application page's load does: the selected row's
    // application becomes the current one, and the page shows its icon, its
    // version and its settings.
    void LoadApplicationPage(ApplicationPage& page);

    // The application pages' settings and buttons (their controls are the
    // window's own, found by name).
    ApplicationPage xFinderPage;
    ApplicationPage xDockPage;
    ApplicationPage xiTunesPage;
    ApplicationPage xMailPage;
    ApplicationPage xQuickTimeXPage;
    ApplicationPage xSafariPage;
    SettingsPage xSpotlightPage;
};
