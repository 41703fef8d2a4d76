#include "panes/main/wndMain.h"

#include "app/App.h"
#include "app/menuMain.h"
#include "core/GlobalImages.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/MenuItems.h"
#include "framework/PagePanel.h"
#include "framework/SystemColors.h"
#include "framework/TabPanel.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/system/ccMain_Miscellaneous.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ccMain_Tools.h"
#include "platform/cf/CFObjectMBS.h"
#include "settings/ApplicationXPN.h"
#include "support/BundlePictures.h"
#include "support/FixtureApps.h"
#include "support/FixtureRoot.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands for the application object's side of the menus: it records File >
// Quit instead of quitting, and passes Window > Main Window on to the
// application object.
class QuitRecorder : public MenuTarget {
public:
    QuitRecorder() {
        AddMenuHandler(QStringLiteral("FileQuit"), [this] {
            ++quits;
            return true;
        });
        AddMenuHandler(QStringLiteral("WindowMainWindow"),
                       [] { return App::Instance()._WindowMainWindow_Action(); });
    }
    void HandleEnableMenuItems() override { App::Instance().HandleEnableMenuItems(); }
    int quits = 0;
};

// The program's menu bar, a fixture system and the bundle's pictures; the
// windows opened meanwhile are closed and deleted at the end.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() {
        MenuBar::SetCurrent(menuMain::Instance());
        MenuBar::SetApplication(&recorder);
    }
    ~MainWindow() override {
        for (int i = Window::WindowCount() - 1; i >= 0; --i)
            delete Window::WindowAt(i);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuBar::SetApplication(nullptr);
        MenuBar::SetCurrent(nullptr);
    }

    // Opens the main window as the program does and returns it.
    wndMain* Open() {
        App::Instance().OpenMainWindow();
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (auto* window = qobject_cast<wndMain*>(Window::WindowAt(i)))
                return window;
        return nullptr;
    }

    FixtureRoot fixture;
    BundlePictures pictures;
    QuitRecorder recorder;
};

// A control's place in the content area of its window.
QRect InContent(const wndMain& window, const QWidget* control) {
    return QRect(control->mapTo(window.Content(), QPoint(0, 0)), control->size());
}

// Whether the control shows, within the window.
bool Shows(const wndMain& window, const QWidget* control) {
    return control->isVisibleTo(window.Content());
}

TEST_F(MainWindow, ItsControlsStandAsTheLayoutGivesThem) {
    struct Expected {
        const char* name;
        int index;
        const char* kind;
        QRect place; // in the content area
        const char* font;
        bool bold;
        const char* caption;
        const char* holder; // its page or tab panel, empty for the window
        int page;
        int tabIndex;
        bool enabled;
    };
    // clang-format off
    const Expected expected[] = {
        {"lstPanels",                -1, "SidebarListbox",       {0, 0, 151, 480},     "System",      false, "",                              "",                     -1, 0, true},
        {"panControls",              -1, "PagePanel",            {152, 0, 448, 480},   "System",      false, "",                              "",                     -1, 1, true},
        {"cvsVantorReriIcon",        -1, "Canvas",               {312, 14, 128, 128},  "System",      false, "",                              "panControls",          0,  0, true},
        {"lblBigInfo",                5, "Label",                {312, 150, 128, 16},  "System",      true,  "Vantor Reri",                   "panControls",          0,  1, true},
        {"lblThisVersion",           -1, "Label",                {312, 170, 128, 13},  "SmallSystem", false, "Version X.X",                   "panControls",          0,  2, false},
        {"cvsFinderIcon",            -1, "Canvas",               {164, 14, 64, 64},    "System",      false, "",                              "panControls",          1,  0, true},
        {"lblBigInfo",                0, "Label",                {240, 14, 348, 16},   "System",      true,  "Finder",                        "panControls",          1,  1, true},
        {"lblVersionFinder",         -1, "Label",                {240, 34, 348, 13},   "SmallSystem", false, "Version X.X",                   "panControls",          1,  2, false},
        {"btnFinderShowInFinder",    -1, "TexturedButtonXPN",    {240, 55, 113, 23},   "System",      false, "Show in Finder",                "panControls",          1,  3, true},
        {"btnFinderLaunch",          -1, "TexturedButtonXPN",    {365, 55, 75, 23},    "System",      false, "Launch",                        "panControls",          1,  4, true},
        {"btnFinderQuit",            -1, "TexturedButtonXPN",    {452, 55, 60, 23},    "System",      false, "Quit",                          "panControls",          1,  5, true},
        {"tabFinderSettings",        -1, "TabPanel",             {164, 90, 424, 343},  "System",      false, "Features && Interface\rAnimations\rMenubar", "panControls", 1, 6, true},
        {"btnFinderDefaults",        -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          1,  7, true},
        {"btnFinderRevert",          -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          1,  8, true},
        {"btnFinderSaveChanges",     -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          1,  9, true},
        {"cvsDockIcon",              -1, "Canvas",               {164, 14, 64, 64},    "System",      false, "",                              "panControls",          2,  0, true},
        {"lblBigInfo",                6, "Label",                {240, 14, 348, 16},   "System",      true,  "Dock",                          "panControls",          2,  1, true},
        {"lblVersionDock",           -1, "Label",                {240, 34, 348, 13},   "SmallSystem", false, "Version X.X",                   "panControls",          2,  2, false},
        {"btnDockShowInFinder",      -1, "TexturedButtonXPN",    {240, 55, 113, 23},   "System",      false, "Show in Finder",                "panControls",          2,  3, true},
        {"btnDockRelaunch",          -1, "TexturedButtonXPN",    {365, 55, 85, 23},    "System",      false, "Relaunch",                      "panControls",          2,  4, true},
        {"tabDockSettings",          -1, "TabPanel",             {164, 90, 424, 344},  "System",      false, "Appearance\rFeatures\rAdd Stacks", "panControls",       2,  5, true},
        {"btnDockAdd_RecentServers", -1, "TexturedButtonXPN",    {286, 130, 181, 23},  "System",      false, "Add Recent Servers Stack",      "tabDockSettings",      2,  0, true},
        {"btnDockAdd_RecentApps",    -1, "TexturedButtonXPN",    {265, 164, 222, 23},  "System",      false, "Add Recent Applications Stack", "tabDockSettings",      2,  1, true},
        {"btnDockAdd_RecentDocs",    -1, "TexturedButtonXPN",    {272, 198, 209, 23},  "System",      false, "Add Recent Documents Stack",    "tabDockSettings",      2,  2, true},
        {"btnDockAdd_AppSpacer",     -1, "TexturedButtonXPN",    {287, 300, 180, 23},  "System",      false, "Add Applications Spacer",       "tabDockSettings",      2,  5, true},
        {"btnDockAdd_DocsSpacer",    -1, "TexturedButtonXPN",    {291, 334, 174, 23},  "System",      false, "Add Documents Spacer",          "tabDockSettings",      2,  6, true},
        {"btnDockAdd_FavVolumes",    -1, "TexturedButtonXPN",    {275, 232, 204, 23},  "System",      false, "Add Favourite Volumes Stack",   "tabDockSettings",      2,  3, true},
        {"btnDockAdd_FavItems",      -1, "TexturedButtonXPN",    {285, 266, 185, 23},  "System",      false, "Add Favourite Items Stack",     "tabDockSettings",      2,  4, true},
        {"btnDockDefaults",          -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          2,  6, true},
        {"btnDockRevert",            -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          2,  7, true},
        {"btnDockSave",              -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          2,  8, true},
        {"cvsiTunesIcon",            -1, "Canvas",               {164, 14, 64, 64},    "System",      false, "",                              "panControls",          3,  0, true},
        {"lblBigInfo",                8, "Label",                {240, 14, 348, 16},   "System",      true,  "iTunes",                        "panControls",          3,  1, true},
        {"lblVersioniTunes",         -1, "Label",                {240, 34, 348, 13},   "SmallSystem", false, "Version X.X",                   "panControls",          3,  2, false},
        {"btniTunesShow",            -1, "TexturedButtonXPN",    {240, 55, 113, 23},   "System",      false, "Show in Finder",                "panControls",          3,  3, true},
        {"btniTunesLaunch",          -1, "TexturedButtonXPN",    {365, 55, 75, 23},    "System",      false, "Launch",                        "panControls",          3,  4, true},
        {"btniTunesQuit",            -1, "TexturedButtonXPN",    {452, 55, 60, 23},    "System",      false, "Quit",                          "panControls",          3,  5, true},
        {"tabiTunesSettings",        -1, "TabPanel",             {164, 90, 424, 344},  "System",      false, "Appearance\rFeatures",          "panControls",          3,  6, true},
        {"btniTunesDefaults",        -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          3,  7, true},
        {"btniTunesRevert",          -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          3,  8, true},
        {"btniTunesSave",            -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          3,  9, true},
        {"cvsMailIcon",              -1, "Canvas",               {164, 14, 64, 64},    "System",      false, "",                              "panControls",          4,  0, true},
        {"lblBigInfo",                9, "Label",                {240, 14, 348, 16},   "System",      true,  "Mail",                          "panControls",          4,  1, true},
        {"lblVersionMail",           -1, "Label",                {240, 34, 348, 13},   "SmallSystem", false, "Version X.X",                   "panControls",          4,  2, false},
        {"btnMailShow",              -1, "TexturedButtonXPN",    {240, 55, 113, 23},   "System",      false, "Show in Finder",                "panControls",          4,  3, true},
        {"btnMailLaunch",            -1, "TexturedButtonXPN",    {365, 55, 75, 23},    "System",      false, "Launch",                        "panControls",          4,  4, true},
        {"btnMailQuit",              -1, "TexturedButtonXPN",    {452, 55, 60, 23},    "System",      false, "Quit",                          "panControls",          4,  5, true},
        {"tabMailSettings",          -1, "TabPanel",             {164, 90, 424, 344},  "System",      false, "Appearance\rFeatures",          "panControls",          4,  6, true},
        {"btnMailDefaults",          -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          4,  7, true},
        {"btnMailRevert",            -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          4,  8, true},
        {"btnMailSave",              -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          4,  9, true},
        {"cvsQuickTimeXIcon",        -1, "Canvas",               {164, 14, 64, 64},    "System",      false, "",                              "panControls",          5,  0, true},
        {"lblBigInfo",               10, "Label",                {240, 14, 348, 16},   "System",      true,  "QuickTime Player X",            "panControls",          5,  1, true},
        {"lblVersionQuickTimeX",     -1, "Label",                {240, 34, 348, 13},   "SmallSystem", false, "Version X.X",                   "panControls",          5,  2, false},
        {"btnQuickTimeXShow",        -1, "TexturedButtonXPN",    {240, 55, 113, 23},   "System",      false, "Show in Finder",                "panControls",          5,  3, true},
        {"btnQuickTimeXLaunch",      -1, "TexturedButtonXPN",    {365, 55, 75, 23},    "System",      false, "Launch",                        "panControls",          5,  4, true},
        {"btnQuickTimeXQuit",        -1, "TexturedButtonXPN",    {452, 55, 60, 23},    "System",      false, "Quit",                          "panControls",          5,  5, true},
        {"tabQuickTimeXSettings",    -1, "TabPanel",             {164, 90, 424, 344},  "System",      false, "Appearance\rFeatures",          "panControls",          5,  6, true},
        {"btnQuickTimeXDefaults",    -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          5,  7, true},
        {"btnQuickTimeXRevert",      -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          5,  8, true},
        {"btnQuickTimeXSave",        -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          5,  9, true},
        {"cvsSafariIcon",            -1, "Canvas",               {164, 14, 64, 64},    "System",      false, "",                              "panControls",          6,  0, true},
        {"lblBigInfo",               11, "Label",                {240, 14, 348, 16},   "System",      true,  "Safari",                        "panControls",          6,  1, true},
        {"lblVersionSafari",         -1, "Label",                {240, 34, 348, 13},   "SmallSystem", false, "Version X.X",                   "panControls",          6,  2, false},
        {"btnSafariShow",            -1, "TexturedButtonXPN",    {240, 55, 113, 23},   "System",      false, "Show in Finder",                "panControls",          6,  3, true},
        {"btnSafariLaunch",          -1, "TexturedButtonXPN",    {365, 55, 75, 23},    "System",      false, "Launch",                        "panControls",          6,  4, true},
        {"btnSafariQuit",            -1, "TexturedButtonXPN",    {452, 55, 60, 23},    "System",      false, "Quit",                          "panControls",          6,  5, true},
        {"btnSafariSettings",        -1, "TabPanel",             {164, 90, 424, 344},  "System",      false, "Features\rAppearance\rHistory\rPrinting", "panControls", 6, 6, true},
        {"btnSafariDefaults",        -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          6,  7, true},
        {"btnSafariRevert",          -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          6,  8, true},
        {"btnSafariSave",            -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          6,  9, true},
        {"btnSpotlightSave",         -1, "TexturedButtonXPN",    {469, 445, 119, 23},  "System",      false, "Save Changes",                  "panControls",          7,  3, true},
        {"btnSpotlightRevert",       -1, "TexturedButtonXPN",    {382, 445, 75, 23},   "System",      false, "Revert",                        "panControls",          7,  2, true},
        {"btnSpotlightDefaults",     -1, "TexturedButtonXPN",    {164, 445, 85, 23},   "System",      false, "Defaults",                      "panControls",          7,  1, true},
        {"tabSpotlightSettings",     -1, "TabPanel",             {164, 8, 424, 426},   "System",      false, "Features\rIndexing",            "panControls",          7,  0, true},
        {"btnSpotlightEnable",       -1, "TexturedButtonXPN",    {282, 48, 186, 23},   "System",      false, "Enable Spotlight Indexing",     "tabSpotlightSettings", 1,  0, true},
        {"btnSpotlightDisable",      -1, "TexturedButtonXPN",    {282, 78, 186, 23},   "System",      false, "Disable Spotlight Indexing",    "tabSpotlightSettings", 1,  1, true},
        {"conMain_Miscellaneous",    -1, "ccMain_Miscellaneous", {152, 0, 448, 480},   "System",      false, "",                              "panControls",          9,  0, true},
        {"conMain_System",           -1, "ccMain_System",        {152, 0, 448, 480},   "System",      false, "",                              "panControls",          8,  0, true},
        {"conMain_Maintenance",      -1, "ccMain_Maintenance",   {152, 0, 448, 480},   "System",      false, "",                              "panControls",          10, 0, true},
        {"conMain_Tools",            -1, "ccMain_Tools",         {152, 0, 448, 480},   "System",      false, "",                              "panControls",          11, 0, true},
        // The contents of the pages' tab panels, built after the frames.
        {"chkFinderAnimateInfoWindowPanes", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Animate Info window panes", "tabFinderSettings", 1, 0, true},
        {"chkFinderAnimateSnapToGrid", -1, "CFCheckboxXPN", {176, 199, 400, 18}, "System", false, "Animate snap to grid", "tabFinderSettings", 1, 2, true},
        {"chkFinderAnimateWindowOpeningClosing", -1, "CFCheckboxXPN", {176, 281, 400, 18}, "System", false, "Animate window opening and closing", "tabFinderSettings", 1, 4, true},
        {"chkFinderAnimateZoomFilesApps", -1, "CFCheckboxXPN", {176, 337, 400, 18}, "System", false, "Zoom animation when opening files and applications", "tabFinderSettings", 1, 6, true},
        {"chkFinderShowUNIXPath", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Show UNIX path in folder title bars", "tabFinderSettings", 0, 0, true},
        {"chkFinderShowHiddenFiles", -1, "CFCheckboxXPN", {176, 173, 400, 18}, "System", false, "Show hidden files and folders", "tabFinderSettings", 0, 2, true},
        {"chkFinderDisableDSStore", -1, "CFCheckboxXPN", {176, 242, 400, 18}, "System", false, "Disable .DS_Store creation over a network", "tabFinderSettings", 0, 4, true},
        {"chkFinderEnableQLXRay", -1, "CFCheckboxXPN", {176, 376, 364, 18}, "System", false, "Enable QuickLook's X-Ray mode for folders", "tabFinderSettings", 0, 6, true},
        {"chkFinderViewMenu_HideShowViewOptions", -1, "CFCheckboxXPN", {270, 130, 306, 18}, "System", false, "Hide \"Show View Options\" item", "tabFinderSettings", 2, 1, true},
        {"lblBigInfo", 1, "Label", {176, 131, 86, 16}, "System", false, "View Menu:", "tabFinderSettings", 2, 0, true},
        {"lblBigInfo", 2, "Label", {176, 183, 86, 16}, "System", false, "File Menu:", "tabFinderSettings", 2, 3, true},
        {"lblBigInfo", 3, "Label", {176, 235, 86, 16}, "System", false, "Finder Menu:", "tabFinderSettings", 2, 6, true},
        {"chkFinderViewMenu_CustomizeToolbar", -1, "CFCheckboxXPN", {270, 152, 306, 18}, "System", false, "Hide \"Customize Toolbar\" item", "tabFinderSettings", 2, 2, true},
        {"chkFinderFileMenu_HideBurnDisc", -1, "CFCheckboxXPN", {270, 182, 306, 18}, "System", false, "Hide \"Burn Disc\" item", "tabFinderSettings", 2, 4, true},
        {"chkFinderFileMenu_HideEject", -1, "CFCheckboxXPN", {270, 204, 306, 18}, "System", false, "Hide \"Eject\" item", "tabFinderSettings", 2, 5, true},
        {"chkFinderFinderMenu_HideEmptyTrash", -1, "CFCheckboxXPN", {270, 234, 306, 18}, "System", false, "Hide \"Empty Trash\" item", "tabFinderSettings", 2, 7, true},
        {"chkFinderFinderMenu_HidePreferences", -1, "CFCheckboxXPN", {270, 256, 306, 18}, "System", false, "Hide \"Preferences\" item", "tabFinderSettings", 2, 8, true},
        {"chkFinderFinderMenu_ShowQuitFinder", -1, "CFCheckboxXPN", {270, 278, 306, 18}, "System", false, "Show \"Quit Finder\" item", "tabFinderSettings", 2, 9, true},
        {"chkFinderAnimationsAllDisabled", -1, "CFCheckboxXPN", {176, 393, 400, 18}, "System", false, "Disable all animations", "tabFinderSettings", 1, 8, true},
        {"lblSmallInfo", 4, "Label", {194, 152, 382, 39}, "SmallSystem", false, "In the \"Get Info\" window, there are numerous expandable panes such as \"More Info\",\"Preview\",\"Sharing & Permissions.\" This feature toggles the sliding animation when those panes are hidden or shown.", "tabFinderSettings", 1, 1, true},
        {"lblSmallInfo", 5, "Label", {194, 221, 382, 52}, "SmallSystem", false, "In the Finder, when in Icon mode (or on your Desktop) if you hold down the command key while dragging an item, it will snap on to a grid when the mouse is released. This feature toggles the sliding animation of the icon into place.", "tabFinderSettings", 1, 3, true},
        {"lblSmallInfo", 6, "Label", {194, 303, 382, 26}, "SmallSystem", false, "This is the animation that makes windows appear as if they're zooming towards or away from you when a window is opened or closed.", "tabFinderSettings", 1, 5, true},
        {"lblSmallInfo", 7, "Label", {194, 359, 382, 26}, "SmallSystem", false, "This is the animation of a file or application icon zooming towards you and fading out when it is opened.", "tabFinderSettings", 1, 7, true},
        {"lblSmallInfo", 0, "Label", {194, 152, 382, 13}, "SmallSystem", false, "Full paths like /Users/MyUser/Pictures will be shown in title bars.", "tabFinderSettings", 0, 1, true},
        {"lblSmallInfo", 1, "Label", {194, 195, 382, 39}, "SmallSystem", false, "Files flagged as invisible by the operating system, and invisible files starting with periods will be shown in the Finder. These include files like .DS_Store, and numerous protected operating system folders.", "tabFinderSettings", 0, 3, true},
        {"lblSmallInfo", 2, "Label", {194, 264, 382, 104}, "SmallSystem", false, "Hidden .DS_Store files reside in every folder on Mac OS X that has had custom view settings applied (ie. icon size, list style, sort directions, window position). On other non-Mac systems these files do not serve any purpose and may no longer be hidden.\n\nThese files can become a nuisance to non-Mac users on a network. Enable this feature to prevent these files from being created on network shares, therefore also disallowing saving view settings.", "tabFinderSettings", 0, 5, true},
        {"lblSmallInfo", 3, "Label", {194, 398, 382, 26}, "SmallSystem", false, "Using QuickLook on a folder will show a preview of images and movies contained inside.", "tabFinderSettings", 0, 7, true},
        {"chkDockAutoHide", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Automatically hide and show the Dock", "tabDockSettings", 1, 0, true},
        {"chkDockContentsLocked", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Items cannot be added, moved, or removed", "tabDockSettings", 1, 1, true},
        {"chkDockSizeLocked", -1, "CFCheckboxXPN", {176, 182, 400, 18}, "System", false, "Size cannot be changed", "tabDockSettings", 1, 2, true},
        {"chkDockExposeApplications", -1, "CFCheckboxXPN", {176, 208, 400, 18}, "System", false, "Exposé application when file drags over Dock", "tabDockSettings", 1, 3, true},
        {"chkDockSingleAppMode", -1, "CFCheckboxXPN", {176, 234, 400, 18}, "System", false, "Single Application Mode", "tabDockSettings", 1, 4, true},
        {"chkDockHiddenAppsHaveTranslucentIcons", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Hidden applications have translucent icons", "tabDockSettings", 0, 0, true},
        {"chkDock2D", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Two dimensional appearance", "tabDockSettings", 0, 1, true},
        {"chkDockNewListStyleStack", -1, "CFCheckboxXPN", {176, 182, 400, 18}, "System", false, "Use new list-style stack", "tabDockSettings", 0, 2, true},
        {"chkDockHighlightStackMouseOver", -1, "CFCheckboxXPN", {176, 238, 400, 18}, "System", false, "Highlight stack items on mouse-over", "tabDockSettings", 0, 4, true},
        {"chkDockBounce", -1, "CFCheckboxXPN", {176, 294, 400, 18}, "System", false, "Bounce icon in the Dock during application launch", "tabDockSettings", 0, 6, true},
        {"chkDockBackgroundNotifications", -1, "CFCheckboxXPN", {176, 320, 400, 18}, "System", false, "Allow application icons to bounce when they have alerts", "tabDockSettings", 0, 7, true},
        {"lblBigInfo", 7, "Label", {176, 396, 224, 16}, "System", false, "Window Minimization Visual Effect:", "tabDockSettings", 0, 10, true},
        {"popDockMinEffect", -1, "CFPopupMenuXPN", {408, 394, 80, 20}, "System", false, "", "tabDockSettings", 0, 11, true},
        {"lblSmallInfo", 9, "Label", {194, 204, 382, 26}, "SmallSystem", false, "When a stack is in List mode, the stack icons are larger, and automatically highlight when the mouse goes over them.", "tabDockSettings", 0, 3, true},
        {"lblSmallInfo", 10, "Label", {194, 260, 382, 26}, "SmallSystem", false, "In Fan and Grid mode, a visible selection effect is shown around the item under the mouse cursor.", "tabDockSettings", 0, 5, true},
        {"lblSmallInfo", 11, "Label", {194, 342, 382, 26}, "SmallSystem", false, "If an application in the background shows an alert, the Dock will bounce its icon until the application is brought foremost.", "tabDockSettings", 0, 8, true},
        {"lblSmallInfo", 12, "Label", {194, 256, 382, 26}, "SmallSystem", false, "With this mode enabled, only the foremost application will be able to show windows. Windows from all other applictions are hidden.", "tabDockSettings", 1, 5, true},
        {"sepDock", -1, "Separator", {176, 380, 400, 2}, "System", false, "", "tabDockSettings", 0, 9, true},
        {"lblSmallInfo", 13, "Label", {200, 383, 376, 39}, "SmallSystem", false, "The features above are applied immediately. To remove any of the items from the Dock, including the spaces, just drag them out of the Dock and let the mouse up.", "tabDockSettings", 2, 8, true},
        {"cvsDockAlert", -1, "AlertCanvas", {176, 383, 16, 16}, "System", false, "", "tabDockSettings", 2, 7, true},
        // The iTunes, Mail, QuickTime X, Safari and Spotlight tab panels' contents.
        {"chkiTunesShowGenre", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Show the genre in the Browser", "tabiTunesSettings", 0, 1, true},
        {"chkiTunesEnableGenius", -1, "CFCheckboxXPN", {176, 182, 400, 18}, "System", false, "Enable Genius", "tabiTunesSettings", 0, 2, true},
        {"chkiTunesShowLibraryPlaylist", -1, "CFCheckboxXPN", {176, 208, 400, 18}, "System", false, "Show Library playlist", "tabiTunesSettings", 0, 3, true},
        {"chkiTunesShowLinks", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Show links to iTunes Store", "tabiTunesSettings", 0, 0, true},
        {"chkiTunesStoreLinksInverted", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Set links in the store to point to the local library", "tabiTunesSettings", 1, 0, true},
        {"chkiTunesPlayWhileImporting", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Play songs while converting or importing", "tabiTunesSettings", 1, 1, true},
        {"chkiTunesCreateFileNamesWithTrackNum", -1, "CFCheckboxXPN", {176, 182, 400, 18}, "System", false, "Create file names with track number included", "tabiTunesSettings", 1, 2, true},
        {"chkMailPreferPlainText", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Prefer displaying plain text messages", "tabMailSettings", 0, 0, true},
        {"chkMailEnableDataDetectors", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Enable data detectors", "tabMailSettings", 1, 0, true},
        {"chkMailCopyNameWithAddress", -1, "CFCheckboxXPN", {176, 225, 400, 18}, "System", false, "Copy name with address", "tabMailSettings", 1, 2, true},
        {"lblSmallInfo", 14, "Label", {194, 152, 382, 182}, "SmallSystem", false, "In the world of the web, many e-mail clients send two components along with every styled message. First, the plain text component which is just the text of your message. The second part is the HTML/styled version of the message.\n\nBy default, a lot of mail clients when receiving messages will do their best to show the HTML/styled version, but if that fails, then the plain text backup version is shown instead. Additionally, this plain text version is shown if HTML/styled support does not exist in the recipient's client.\n\nBy preferring plain text display, Mail.app will turn off support for HTML/styled messages when a plain text version has been sent with the message.", "tabMailSettings", 0, 1, true},
        {"lblSmallInfo", 15, "Label", {194, 152, 382, 65}, "SmallSystem", false, "When a message is opened in Mail.app, it scans the body of the document for bits of text that look like dates, names, e-mail addresses, phone numbers and so forth. It then makes these items clickable and provides an array of options to the user. This feature is called Data Detectors.", "tabMailSettings", 1, 1, true},
        {"lblSmallInfo", 16, "Label", {194, 247, 382, 39}, "SmallSystem", false, "When clicking the address fields of a message, and then choosing copy, Mail.app can be told to either just copy the e-mail address or copy both the name and e-mail.", "tabMailSettings", 1, 3, true},
        {"chkMailShowControlCharactersInRawSource", -1, "CFCheckboxXPN", {176, 346, 400, 18}, "System", false, "Show invisible characters in message source", "tabMailSettings", 0, 2, true},
        {"lblSmallInfo", 17, "Label", {194, 368, 382, 39}, "SmallSystem", false, "When viewing the source for a message, control characters such as linebreak, tab, and so forth will be visually represented by text like \"\\r\\n\" for CRLF (Windows Linebreak) or \"\\t\" (Tab).", "tabMailSettings", 0, 3, true},
        {"chkQuickTimeXAllowSimRec", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Allow simultaneous recordings", "tabQuickTimeXSettings", 1, 0, true},
        {"chkQuickTimeXRoundedCorners", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Show rounded corners", "tabQuickTimeXSettings", 0, 0, true},
        {"chkQuickTimeXAutoPlay", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Automatically play movies", "tabQuickTimeXSettings", 1, 1, true},
        {"chkQuickTimeXShowCCAndSubTitles", -1, "CFCheckboxXPN", {176, 182, 400, 18}, "System", false, "Show closed captioning and subtitles", "tabQuickTimeXSettings", 1, 2, true},
        {"chkQuickTimeXAlwaysShowController", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Never automatically hide the controller", "tabQuickTimeXSettings", 0, 1, true},
        {"chkSafariEnablePDF", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Enable in-browser PDF support", "btnSafariSettings", 0, 0, true},
        {"chkSafariConfirmClosing", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Confirm when closing multiple pages", "btnSafariSettings", 0, 1, true},
        {"chkSafariForceTargetSameWindow", -1, "CFCheckboxXPN", {176, 182, 400, 18}, "System", false, "Force _target links to open in the same window", "btnSafariSettings", 0, 2, true},
        {"chkSafariAlwaysShowTabBar", -1, "CFCheckboxXPN", {176, 234, 400, 18}, "System", false, "Always show the tab bar", "btnSafariSettings", 0, 4, true},
        {"chkSafariAutoOpenDownloads", -1, "CFCheckboxXPN", {176, 260, 400, 18}, "System", false, "Automatically open downloads", "btnSafariSettings", 0, 5, true},
        {"chkSafariShowLinkURLsToolTips", -1, "CFCheckboxXPN", {176, 286, 400, 18}, "System", false, "Show link URLs in tooltips", "btnSafariSettings", 0, 6, true},
        {"chkSafariShowBookmarkIcons", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Show Bookmark icons", "btnSafariSettings", 1, 0, true},
        {"chkSafariIncludeHeadersFooters", -1, "CFCheckboxXPN", {176, 130, 400, 18}, "System", false, "Include headers and footers", "btnSafariSettings", 3, 0, true},
        {"chkSafariIncludeBackgrounds", -1, "CFCheckboxXPN", {176, 156, 400, 18}, "System", false, "Include page background color and image", "btnSafariSettings", 3, 1, true},
        {"lblBigInfo", 12, "Label", {178, 177, 128, 16}, "System", false, "Minimum Font Size:", "btnSafariSettings", 1, 2, true},
        {"Separator1", -1, "Separator", {176, 160, 400, 2}, "System", false, "", "btnSafariSettings", 1, 1, true},
        {"chkSafariForceExternalSameWindow", -1, "CFCheckboxXPN", {176, 208, 400, 18}, "System", false, "Force external links to open in same window", "btnSafariSettings", 0, 3, true},
        {"Separator2", -1, "Separator", {176, 342, 400, 2}, "System", false, "", "btnSafariSettings", 0, 8, true},
        {"lblBigInfo", 13, "Label", {176, 359, 205, 16}, "System", false, "Back/Foward Button Page Limit:", "btnSafariSettings", 0, 9, true},
        {"txtSafariBackForwardButtonPageLimit", -1, "CFTextFieldXPN", {389, 356, 58, 22}, "System", false, "", "btnSafariSettings", 0, 10, true},
        {"lblBigInfo", 15, "Label", {455, 359, 53, 16}, "System", false, "pages", "btnSafariSettings", 0, 11, true},
        {"chkSafariShowDevelopMenu", -1, "CFCheckboxXPN", {176, 312, 400, 18}, "System", false, "Show Develop menu", "btnSafariSettings", 0, 7, true},
        {"lblBigInfo", 16, "Label", {384, 177, 53, 16}, "System", false, "points", "btnSafariSettings", 1, 4, true},
        {"txtSafariMinPageFontSize", -1, "CFTextFieldXPN", {318, 174, 58, 22}, "System", false, "", "btnSafariSettings", 1, 3, true},
        {"lblBigInfo", 14, "Label", {176, 133, 184, 16}, "System", false, "Maximum page age:", "btnSafariSettings", 2, 0, true},
        {"txtSafariHistoryPageAgeDays", -1, "CFTextFieldXPN", {372, 130, 58, 22}, "System", false, "", "btnSafariSettings", 2, 1, true},
        {"lblBigInfo", 17, "Label", {438, 133, 53, 16}, "System", false, "days", "btnSafariSettings", 2, 2, true},
        {"lblBigInfo", 18, "Label", {438, 164, 53, 16}, "System", false, "days", "btnSafariSettings", 2, 5, true},
        {"lblBigInfo", 19, "Label", {176, 164, 184, 16}, "System", false, "Maximum History menu age:", "btnSafariSettings", 2, 3, true},
        {"lblBigInfo", 20, "Label", {438, 195, 53, 16}, "System", false, "items", "btnSafariSettings", 2, 7, true},
        {"txtSafariHistoryMenuPageAgeItems", -1, "CFTextFieldXPN", {372, 192, 58, 22}, "System", false, "", "btnSafariSettings", 2, 6, true},
        {"txtSafariHistoryMenuPageAgeDays", -1, "CFTextFieldXPN", {372, 161, 58, 22}, "System", false, "", "btnSafariSettings", 2, 4, true},
        {"lblSmallInfo", 19, "Label", {259, 113, 238, 13}, "SmallSystem", false, "The features above take effect immediately.", "tabSpotlightSettings", 1, 3, true},
        {"cvsAlertSpotlightIndexing", -1, "AlertCanvas", {235, 112, 16, 16}, "System", false, "", "tabSpotlightSettings", 1, 2, true},
        {"chkSpotlightCalculator", -1, "CFCheckboxXPN", {176, 48, 400, 18}, "System", false, "Enable Calculator", "tabSpotlightSettings", 0, 0, true},
        {"chkSpotlightDictionary", -1, "CFCheckboxXPN", {176, 74, 400, 18}, "System", false, "Enable Dictionary", "tabSpotlightSettings", 0, 1, true},
        {"chkSpotlightDictionaryOneWindow", -1, "CFCheckboxXPN", {176, 100, 400, 18}, "System", false, "Force Dictionary to open in one window", "tabSpotlightSettings", 0, 2, true},
        {"lblSmallInfo", 18, "Label", {200, 131, 376, 13}, "SmallSystem", false, "The features above may require a restart.", "tabSpotlightSettings", 0, 4, true},
        {"cvsAlertSpotlight", -1, "AlertCanvas", {176, 130, 16, 16}, "System", false, "", "tabSpotlightSettings", 0, 3, true},
    };
    // clang-format on

    // Built, not opened yet: the layout as it stands before the window's Open.
    auto* window = new wndMain;
    EXPECT_EQ(window->lstPanels()->ListCount(), 0);
    EXPECT_EQ(window->panControls()->Value(), 0);
    ASSERT_EQ(window->ControlCount(), int(std::size(expected)));
    EXPECT_EQ(window->Content()->size(), QSize(600, 480));
    for (int i = 0; i < window->ControlCount(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(e.name)).arg(e.index).toStdString());
        auto* control = qobject_cast<QWidget*>(window->Control(i));
        ASSERT_TRUE(control);
        EXPECT_EQ(control, window->Control(QLatin1String(e.name), e.index));
        EXPECT_STREQ(control->metaObject()->className(), e.kind);
        EXPECT_EQ(InContent(*window, control), e.place);
        EXPECT_EQ(ControlInfo::TextFont(control), QLatin1String(e.font));
        if (!qobject_cast<TexturedButtonXPN*>(control)) { // the buttons choose their own font
            EXPECT_EQ(control->font().pixelSize(), QLatin1String(e.font) == "System" ? 13 : 11);
        }
        EXPECT_EQ(control->font().bold(), e.bold);
        EXPECT_EQ(control->property("text").toString(), QString::fromUtf8(e.caption));
        EXPECT_EQ(ControlInfo::TabIndex(control), e.tabIndex);
        EXPECT_EQ(control->isEnabled(), e.enabled);

        // The holder: the window, a page of panControls or a tab's page.
        QWidget* holder = control->parentWidget();
        if (*e.holder == 0) {
            EXPECT_EQ(holder, window->Content());
        } else if (auto* pages = window->Control<PagePanel>(QLatin1String(e.holder))) {
            EXPECT_EQ(holder, pages->widget(e.page));
        } else {
            auto* tabs = window->Control<TabPanel>(QLatin1String(e.holder));
            ASSERT_TRUE(tabs);
            EXPECT_EQ(holder, tabs->Page(e.page));
        }
    }

    // The label arrays have gaps; the tab captions show one ampersand.
    EXPECT_EQ(window->lblBigInfo(4), nullptr);
    EXPECT_EQ(window->lblSmallInfo(8), nullptr);
    EXPECT_EQ(window->Control<TabPanel>("tabFinderSettings")->Caption(0), "Features && Interface");
    EXPECT_EQ(window->Control("tabSafariSettings"), nullptr);
    delete window;
}

TEST_F(MainWindow, TheSidebarCarriesTheApplicationsFoundAndThePagesPictures) {
    const QString finder = FixtureApps::addApplication(fixture, "/System/Library/CoreServices", "Finder",
                                                       "com.apple.finder", NewCFStringMBS("10.6.8"));
    FixtureApps::setIcon(finder, "Finder", "Finder.icns",
                         FixtureApps::iconFamily({{"ic07", FixtureApps::pngOfColour(128, Qt::blue)}}));
    // Found by its identifier whatever its case.
    FixtureApps::addApplication(fixture, "/Applications", "Safari", "com.apple.Safari",
                                NewCFStringMBS("5.1.7"));

    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    const QStringList titles = {"Welcome", "Finder",        "Dock",        "iTunes",
                                "Mail",    "QuickTime X",   "Safari",      "Spotlight",
                                "System",  "Miscellaneous", "Maintenance", "Tools"};
    ASSERT_EQ(list->ListCount(), titles.size());
    const QList<PictureRef (*)()> pictures = {GlobalImages::picIconWelcome,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              GlobalImages::picIconSpotlight,
                                              GlobalImages::picIconSystem,
                                              GlobalImages::picIconMiscellaneous,
                                              GlobalImages::picIconMaintenance,
                                              GlobalImages::picIconTools};
    const QStringList identifiers = {"",
                                     "com.apple.finder",
                                     "com.apple.dock",
                                     "com.apple.iTunes",
                                     "com.apple.mail",
                                     "com.apple.QuickTimePlayerX",
                                     "com.apple.safari"};
    for (int row = 0; row < list->ListCount(); ++row) {
        SCOPED_TRACE(titles.at(row).toStdString());
        EXPECT_EQ(list->Cell(row, 0), titles.at(row));
        EXPECT_FALSE(list->RowIsHeader(row));
        const Variant tag = list->RowTag(row);
        if (pictures.at(row)) {
            ASSERT_TRUE(pictures.at(row)());
            EXPECT_EQ(tag.value<PictureRef>(), pictures.at(row)());
            EXPECT_EQ(list->RowPicture(row), pictures.at(row)());
            continue;
        }
        const auto application = tag.value<ApplicationXPNRef>();
        ASSERT_TRUE(application);
        EXPECT_EQ(application->Domain, identifiers.at(row));
        EXPECT_EQ(list->RowPicture(row), application->Icon32);
        const bool found = row == 1 || row == 6;
        EXPECT_EQ(application->File.IsNull(), !found);
        // The Finder has an icon file; Safari has none and shows the generic
        // application picture, as an application that is not found does.
        EXPECT_EQ(application->Icon32 == GlobalImages::picIconApplication32(), row != 1);
    }
    // The Finder's own icon, drawn from its icon file.
    EXPECT_EQ(list->RowPicture(1)->pixelColor(16, 16), QColor(Qt::blue));

    // A row without a tag gets an empty picture of 32 x 32.
    list->SetRowTag(0, Variant());
    const PictureRef empty = window->lstPanels_GetCustomRowIcon(0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), QSize(32, 32));
    EXPECT_EQ(empty->pixelColor(10, 10).alpha(), 0);
}

TEST_F(MainWindow, SelectingARowShowsItsPageAndReloadsIt) {
    FixtureApps::addApplication(fixture, "/System/Library/CoreServices", "Finder", "com.apple.finder",
                                NewCFStringMBS("10.6.8"));
    wndMain* window = Open();
    ASSERT_TRUE(window);
    SidebarListbox* list = window->lstPanels();
    PagePanel* pages = window->panControls();

    // Opened: Welcome shows, with the program's version; no page was loaded.
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(pages->Value(), 0);
    EXPECT_EQ(window->lblThisVersion()->text(), "Version " + App::Instance().ShortVersion());
    EXPECT_EQ(window->cvsVantorReriIcon()->Backdrop(), GlobalImages::picAppIcon_128x128());
    EXPECT_EQ(window->CurrentApplicationDetails, nullptr);
    EXPECT_EQ(window->Control<Label>("lblVersionFinder")->text(), "Version X.X");

    // An application page: its row's application, icon and version.
    list->SetListIndex(1);
    EXPECT_EQ(pages->Value(), 1);
    EXPECT_TRUE(Shows(*window, window->Control<QWidget>("btnFinderSaveChanges")));
    EXPECT_FALSE(Shows(*window, window->lblThisVersion()));
    const auto finder = list->RowTag(1).value<ApplicationXPNRef>();
    EXPECT_EQ(window->CurrentApplicationDetails, finder);
    EXPECT_EQ(window->Control<Label>("lblVersionFinder")->text(), "Version 10.6.8");
    EXPECT_EQ(window->Control<Canvas>("cvsFinderIcon")->Backdrop(), finder->Icon64);

    // Selecting the same row again loads the page again.
    window->CurrentApplicationDetails = nullptr;
    list->SetListIndex(1);
    EXPECT_EQ(window->CurrentApplicationDetails, finder);

    // An application that is not installed: the generic picture, no version.
    list->SetListIndex(4);
    EXPECT_EQ(window->Control<Canvas>("cvsMailIcon")->Backdrop(), GlobalImages::picIconApplication64());
    EXPECT_EQ(window->Control<Label>("lblVersionMail")->text(), "");

    // Welcome and the panes leave the current application alone; Spotlight clears it.
    const auto mail = window->CurrentApplicationDetails;
    ASSERT_TRUE(mail);
    for (int row : {0, 8, 9, 10, 11}) {
        list->SetListIndex(row);
        EXPECT_EQ(pages->Value(), row);
        EXPECT_EQ(window->CurrentApplicationDetails, mail);
    }
    EXPECT_TRUE(Shows(*window, window->conMain_Tools()));
    EXPECT_FALSE(Shows(*window, window->conMain_System()));
    list->SetListIndex(7);
    EXPECT_EQ(window->CurrentApplicationDetails, nullptr);

    // No row: no page shows and nothing is loaded.
    list->SetListIndex(1);
    window->CurrentApplicationDetails = nullptr;
    list->SetListIndex(-1);
    EXPECT_EQ(pages->Value(), -1);
    EXPECT_EQ(window->CurrentApplicationDetails, nullptr);
    EXPECT_FALSE(Shows(*window, window->Control<QWidget>("btnFinderSaveChanges")));
    list->SetListIndex(1);
    EXPECT_TRUE(Shows(*window, window->Control<QWidget>("btnFinderSaveChanges")));
    EXPECT_EQ(window->CurrentApplicationDetails, finder);

    // A control on a tab shows while its page and its tab are both selected.
    list->SetListIndex(2);
    auto* stack = window->Control<QWidget>("btnDockAdd_RecentServers");
    auto* tabs = window->Control<TabPanel>("tabDockSettings");
    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_FALSE(Shows(*window, stack));
    tabs->SetValue(2);
    EXPECT_TRUE(Shows(*window, stack));
    list->SetListIndex(3);
    EXPECT_FALSE(Shows(*window, stack));

    // Clicking a drawn button or an icon leaves the keyboard focus in the sidebar.
    list->SetListIndex(1);
    QApplication::setActiveWindow(window);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    QTest::mouseClick(window->Control<QWidget>("btnFinderDefaults"), Qt::LeftButton);
    QTest::mouseClick(window->Control<QWidget>("cvsFinderIcon"), Qt::LeftButton);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(MainWindow, TheContentIs600By480UnderItsMenuBarWithTheDividerBesideTheSidebar) {
    wndMain* window = Open();
    ASSERT_TRUE(window);
    QApplication::processEvents();
    const QMenuBar* menus = window->menuBar();
    ASSERT_TRUE(menus && menus->isVisible());
    EXPECT_GT(menus->height(), 0);
    EXPECT_EQ(window->Content()->size(), QSize(600, 480));

    const QImage grabbed = window->grab().toImage();
    EXPECT_EQ(grabbed.size(), QSize(600, 480 + menus->height()));
    const QImage content = window->Content()->grab().toImage();
    for (int y : {0, 240, 479})
        EXPECT_EQ(content.pixel(151, y), SystemColors::DarkBevelColor().rgb()) << y;

    // Twelve rows of 40 pixels fill the sidebar: no scroll bar.
    EXPECT_FALSE(window->lstPanels()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_TRUE(window->MinimizeButton());
    EXPECT_EQ(window->windowTitle(), "Vantor Reri");
}

TEST_F(MainWindow, ClosingItAloneQuitsAndBesideAnotherWindowOnlyClosesIt) {
    // Alone: the program quits as File > Quit makes it.
    QPointer<wndMain> window = Open();
    ASSERT_TRUE(window);
    window->Close();
    EXPECT_EQ(recorder.quits, 1);

    // With another window open it only closes; Window > Main Window makes a
    // new one, which starts again at Welcome.
    QPointer<WindowXPN> other = Window::New<WindowXPN>(Window::Layout{.title = "Other"});
    other->Show();
    window = Open();
    ASSERT_TRUE(window);
    window->lstPanels()->SetListIndex(3);
    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(recorder.quits, 1);
    MenuBar* bar = MenuBar::Current();
    bar->Update(other);
    ASSERT_TRUE(WindowMainWindow()->Enabled());
    EXPECT_TRUE(bar->Dispatch(*WindowMainWindow(), other));
    auto* again = qobject_cast<wndMain*>(Window::WindowAt(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lstPanels()->ListIndex(), 0);

    // Asking again brings the same window forward.
    App::Instance().OpenMainWindow();
    EXPECT_EQ(Open(), again);
}

} // namespace
