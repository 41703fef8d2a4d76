/*
 * Describes the Finder settings page. Controls() lists the rows of the three tabs of
 * tabFinderSettings, and PageKey binds each check box to a key of com.apple.finder, except the
 * .DS_Store box, which uses com.apple.desktopservices. Description() lists both domains, the
 * Finder as the process to end, the confirmation texts and the same rows, so the page loads and
 * saves in the tab order of Controls(). Help and Caption rows only show text and bind no key.
 */
#include "panes/main/FinderPage.h"

#include "framework/Label.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/PageRows.h"

namespace FinderPage {
namespace {

// This domain holds a single key of the page, DSDontWriteNetworkStores. It is listed in
// Description() beside the Finder's domain, so the page covers it as well.
const QString kFinder = QStringLiteral("com.apple.finder");
const QString kDesktopServices = QStringLiteral("com.apple.desktopservices");
const QColor kBlack(Qt::black);
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// The Help rows each give a height for their text, from 13 pixels for this one line to 104 for
// kText2.
const QString kText0 = QStringLiteral("Full paths like /Users/MyUser/Pictures will be shown in title bars.");
const QString kText1 = QStringLiteral(
    "Files flagged as invisible by the operating system, and invisible files starting with periods will be "
    "shown in the Finder. These include files like .DS_Store, and numerous protected operating system "
    "folders.");
// The two line breaks split this text into two paragraphs within its 104-pixel-high label.
const QString kText2 = QStringLiteral(
    "Hidden .DS_Store files reside in every folder on Mac OS X that has had custom view settings applied "
    "(ie. "
    "icon size, list style, sort directions, window position). On other non-Mac systems these files do not "
    "serve any purpose and may no longer be hidden.\n\nThese files can become a nuisance to non-Mac users on "
    "a network. Enable this feature to prevent these files from being created on network shares, therefore "
    "also disallowing saving view settings.");
const QString kText3 =
    QStringLiteral("Using QuickLook on a folder will show a preview of images and movies contained inside.");
// A label shows its text as it is: the single ampersand is the one shown.
const QString kText4 = QStringLiteral(
    "In the \"Get Info\" window, there are numerous expandable panes such as \"More "
    "Info\",\"Preview\",\"Sharing & Permissions.\" This feature toggles the sliding animation when those "
    "panes are hidden or shown.");
const QString kText5 = QStringLiteral(
    "In the Finder, when in Icon mode (or on your Desktop) if you hold down the command key while dragging "
    "an item, it will snap on to a grid when the mouse is released. This feature toggles the sliding "
    "animation of the icon into place.");
const QString kText6 = QStringLiteral(
    "This is the animation that makes windows appear as if they're zooming towards or away from you when a "
    "window is opened or closed.");
const QString kText7 = QStringLiteral(
    "This is the animation of a file or application icon zooming towards you and fading out when it is "
    "opened.");

// This is the first field of every row; the numbers after it are the tab index and the position
// within that tab.
const QString kTabs = QStringLiteral("tabFinderSettings");

// Tabs, counted from 0: "Features && Interface", "Animations", "Menubar".
// Each tab's controls in its tab order, which is the order the page loads and
// saves its bound controls.
std::span<const LayoutRow> Controls() {
    // Within a tab the third field numbers the rows in load and save order, so a new control means
    // renumbering the rows after it. On tab 1 the four animation boxes show ticked when their key
    // is absent, and every other box shows unticked. "Disable all animations" has a key of its own
    // and is not tied to the four boxes here. Tab 2 places one Caption per menu at x 176 and that
    // menu's boxes at x 270, 22 pixels apart, with 30 pixels between groups.
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkFinderShowUNIXPath", 176, 130, 400, "Show UNIX path in folder title bars",
            PageKey(kFinder, "_FXShowPosixPathInTitle", false)),
        Help({kTabs, 0, 1}, 0, 194, 152, 382, 13, kText0).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 0, 2}, "chkFinderShowHiddenFiles", 176, 173, 400, "Show hidden files and folders",
            PageKey(kFinder, "AppleShowAllFiles", false)),
        Help({kTabs, 0, 3}, 1, 194, 195, 382, 39, kText1).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 0, 4}, "chkFinderDisableDSStore", 176, 242, 400,
            "Disable .DS_Store creation over a network",
            PageKey(kDesktopServices, "DSDontWriteNetworkStores", false)),
        Help({kTabs, 0, 5}, 2, 194, 264, 382, 104, kText2).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 0, 6}, "chkFinderEnableQLXRay", 176, 376, 364,
            "Enable QuickLook's X-Ray mode for folders", PageKey(kFinder, "QLEnableXRayFolders", false)),
        Help({kTabs, 0, 7}, 3, 194, 398, 382, 26, kText3).Align(kTopLeft).Color(kBlack),

        Box({kTabs, 1, 0}, "chkFinderAnimateInfoWindowPanes", 176, 130, 400, "Animate Info window panes",
            PageKey(kFinder, "AnimateInfoPanes", true)),
        Help({kTabs, 1, 1}, 4, 194, 152, 382, 39, kText4).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 1, 2}, "chkFinderAnimateSnapToGrid", 176, 199, 400, "Animate snap to grid",
            PageKey(kFinder, "AnimateSnapToGrid", true)),
        Help({kTabs, 1, 3}, 5, 194, 221, 382, 52, kText5).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 1, 4}, "chkFinderAnimateWindowOpeningClosing", 176, 281, 400,
            "Animate window opening and closing", PageKey(kFinder, "AnimateWindowZoom", true)),
        Help({kTabs, 1, 5}, 6, 194, 303, 382, 26, kText6).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 1, 6}, "chkFinderAnimateZoomFilesApps", 176, 337, 400,
            "Zoom animation when opening files and applications", PageKey(kFinder, "ZoomRects", true)),
        Help({kTabs, 1, 7}, 7, 194, 359, 382, 26, kText7).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 1, 8}, "chkFinderAnimationsAllDisabled", 176, 393, 400, "Disable all animations",
            PageKey(kFinder, "DisableAllAnimations", false)),

        Caption({kTabs, 2, 0}, 1, 176, 131, 86, "View Menu:").Color(kBlack),
        Box({kTabs, 2, 1}, "chkFinderViewMenu_HideShowViewOptions", 270, 130, 306,
            "Hide \"Show View Options\" item", PageKey(kFinder, "ViewOptions-immutable", false)),
        Box({kTabs, 2, 2}, "chkFinderViewMenu_CustomizeToolbar", 270, 152, 306,
            "Hide \"Customize Toolbar\" item", PageKey(kFinder, "Toolbar-immutable", false)),
        Caption({kTabs, 2, 3}, 2, 176, 183, 86, "File Menu:").Color(kBlack),
        Box({kTabs, 2, 4}, "chkFinderFileMenu_HideBurnDisc", 270, 182, 306, "Hide \"Burn Disc\" item",
            PageKey(kFinder, "ProhibitBurn", false)),
        Box({kTabs, 2, 5}, "chkFinderFileMenu_HideEject", 270, 204, 306, "Hide \"Eject\" item",
            PageKey(kFinder, "ProhibitEject", false)),
        Caption({kTabs, 2, 6}, 3, 176, 235, 86, "Finder Menu:").Color(kBlack),
        Box({kTabs, 2, 7}, "chkFinderFinderMenu_HideEmptyTrash", 270, 234, 306, "Hide \"Empty Trash\" item",
            PageKey(kFinder, "ProhibitEmptyTrash", false)),
        Box({kTabs, 2, 8}, "chkFinderFinderMenu_HidePreferences", 270, 256, 306, "Hide \"Preferences\" item",
            PageKey(kFinder, "ProhibitFinderPreferences", false)),
        Box({kTabs, 2, 9}, "chkFinderFinderMenu_ShowQuitFinder", 270, 278, 306, "Show \"Quit Finder\" item",
            PageKey(kFinder, "QuitMenuItem", false)),
    };
    return rows;
}

} // namespace

// Returns the same static rows that Description() uses, so the holder and the page see identical
// controls.
std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

// Both domains are listed so that the DS_Store key, which lives outside com.apple.finder, is read
// and written with the rest of the page. The question texts are shown before the Finder is ended.
const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kFinder, kDesktopServices},
        .controls = Controls,
        .iconCanvas = "cvsFinderIcon",
        .versionLabel = "lblVersionFinder",
        .save = PageSave::WriteThenEnd,
        .processes = {"Finder"},
        .question = "To save these changes, the Finder must be restarted. Are you sure you wish to continue?",
        .questionAdvice = "The Finder will be shutdown immediately without any further confirmations.",
        .showStoredAfterSave = true,
    };
    return page;
}

} // namespace FinderPage
