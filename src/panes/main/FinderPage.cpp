#include "panes/main/FinderPage.h"

#include "framework/Label.h"
#include "settings/CFCheckboxXPN.h"

namespace FinderPage {
namespace {

const QString kFinder = QStringLiteral("com.apple.finder");
const QString kDesktopServices = QStringLiteral("com.apple.desktopservices");
const QColor kBlack(Qt::black);
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// A check box's key, for the current user and any host, and its check mark
// when the key is absent.
Binding Key(const QString& domain, const char* key, bool ticked) {
    return {.Domain = domain, .Key = QString::fromUtf8(key), .DefaultValue = ticked, .AnyHost = true};
}

const QString kText0 = QStringLiteral("Full paths like /Users/MyUser/Pictures will be shown in title bars.");
const QString kText1 = QStringLiteral(
    "Files flagged as invisible by the operating system, and invisible files starting with periods will be "
    "shown in the Finder. These include files like .DS_Store, and numerous protected operating system "
    "folders.");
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

// Tabs, counted from 0: "Features && Interface", "Animations", "Menubar".
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<CFCheckboxXPN>("chkFinderAnimateInfoWindowPanes", 176, 130, 400, 18)
            .Caption("Animate Info window panes")
            .In("tabFinderSettings", 1)
            .Tab(0)
            .Bind(Key(kFinder, "AnimateInfoPanes", true)),
        Row<CFCheckboxXPN>("chkFinderAnimateSnapToGrid", 176, 199, 400, 18)
            .Caption("Animate snap to grid")
            .In("tabFinderSettings", 1)
            .Tab(2)
            .Bind(Key(kFinder, "AnimateSnapToGrid", true)),
        Row<CFCheckboxXPN>("chkFinderAnimateWindowOpeningClosing", 176, 281, 400, 18)
            .Caption("Animate window opening and closing")
            .In("tabFinderSettings", 1)
            .Tab(4)
            .Bind(Key(kFinder, "AnimateWindowZoom", true)),
        Row<CFCheckboxXPN>("chkFinderAnimateZoomFilesApps", 176, 337, 400, 18)
            .Caption("Zoom animation when opening files and applications")
            .In("tabFinderSettings", 1)
            .Tab(6)
            .Bind(Key(kFinder, "ZoomRects", true)),
        Row<CFCheckboxXPN>("chkFinderShowUNIXPath", 176, 130, 400, 18)
            .Caption("Show UNIX path in folder title bars")
            .In("tabFinderSettings", 0)
            .Tab(0)
            .Bind(Key(kFinder, "_FXShowPosixPathInTitle", false)),
        Row<CFCheckboxXPN>("chkFinderShowHiddenFiles", 176, 173, 400, 18)
            .Caption("Show hidden files and folders")
            .In("tabFinderSettings", 0)
            .Tab(2)
            .Bind(Key(kFinder, "AppleShowAllFiles", false)),
        Row<CFCheckboxXPN>("chkFinderDisableDSStore", 176, 242, 400, 18)
            .Caption("Disable .DS_Store creation over a network")
            .In("tabFinderSettings", 0)
            .Tab(4)
            .Bind(Key(kDesktopServices, "DSDontWriteNetworkStores", false)),
        Row<CFCheckboxXPN>("chkFinderEnableQLXRay", 176, 376, 364, 18)
            .Caption("Enable QuickLook's X-Ray mode for folders")
            .In("tabFinderSettings", 0)
            .Tab(6)
            .Bind(Key(kFinder, "QLEnableXRayFolders", false)),
        Row<CFCheckboxXPN>("chkFinderViewMenu_HideShowViewOptions", 270, 130, 306, 18)
            .Caption("Hide \"Show View Options\" item")
            .In("tabFinderSettings", 2)
            .Tab(1)
            .Bind(Key(kFinder, "ViewOptions-immutable", false)),
        Row<Label>("lblBigInfo", 176, 131, 86, 16)
            .Caption("View Menu:")
            .Index(1)
            .In("tabFinderSettings", 2)
            .Tab(0)
            .Align(Qt::AlignRight)
            .Color(kBlack),
        Row<Label>("lblBigInfo", 176, 183, 86, 16)
            .Caption("File Menu:")
            .Index(2)
            .In("tabFinderSettings", 2)
            .Tab(3)
            .Align(Qt::AlignRight)
            .Color(kBlack),
        Row<Label>("lblBigInfo", 176, 235, 86, 16)
            .Caption("Finder Menu:")
            .Index(3)
            .In("tabFinderSettings", 2)
            .Tab(6)
            .Align(Qt::AlignRight)
            .Color(kBlack),
        Row<CFCheckboxXPN>("chkFinderViewMenu_CustomizeToolbar", 270, 152, 306, 18)
            .Caption("Hide \"Customize Toolbar\" item")
            .In("tabFinderSettings", 2)
            .Tab(2)
            .Bind(Key(kFinder, "Toolbar-immutable", false)),
        Row<CFCheckboxXPN>("chkFinderFileMenu_HideBurnDisc", 270, 182, 306, 18)
            .Caption("Hide \"Burn Disc\" item")
            .In("tabFinderSettings", 2)
            .Tab(4)
            .Bind(Key(kFinder, "ProhibitBurn", false)),
        Row<CFCheckboxXPN>("chkFinderFileMenu_HideEject", 270, 204, 306, 18)
            .Caption("Hide \"Eject\" item")
            .In("tabFinderSettings", 2)
            .Tab(5)
            .Bind(Key(kFinder, "ProhibitEject", false)),
        Row<CFCheckboxXPN>("chkFinderFinderMenu_HideEmptyTrash", 270, 234, 306, 18)
            .Caption("Hide \"Empty Trash\" item")
            .In("tabFinderSettings", 2)
            .Tab(7)
            .Bind(Key(kFinder, "ProhibitEmptyTrash", false)),
        Row<CFCheckboxXPN>("chkFinderFinderMenu_HidePreferences", 270, 256, 306, 18)
            .Caption("Hide \"Preferences\" item")
            .In("tabFinderSettings", 2)
            .Tab(8)
            .Bind(Key(kFinder, "ProhibitFinderPreferences", false)),
        Row<CFCheckboxXPN>("chkFinderFinderMenu_ShowQuitFinder", 270, 278, 306, 18)
            .Caption("Show \"Quit Finder\" item")
            .In("tabFinderSettings", 2)
            .Tab(9)
            .Bind(Key(kFinder, "QuitMenuItem", false)),
        Row<CFCheckboxXPN>("chkFinderAnimationsAllDisabled", 176, 393, 400, 18)
            .Caption("Disable all animations")
            .In("tabFinderSettings", 1)
            .Tab(8)
            .Bind(Key(kFinder, "DisableAllAnimations", false)),
        Row<Label>("lblSmallInfo", 194, 152, 382, 39)
            .Font("SmallSystem")
            .Caption(kText4)
            .Index(4)
            .In("tabFinderSettings", 1)
            .Tab(1)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 221, 382, 52)
            .Font("SmallSystem")
            .Caption(kText5)
            .Index(5)
            .In("tabFinderSettings", 1)
            .Tab(3)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 303, 382, 26)
            .Font("SmallSystem")
            .Caption(kText6)
            .Index(6)
            .In("tabFinderSettings", 1)
            .Tab(5)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 359, 382, 26)
            .Font("SmallSystem")
            .Caption(kText7)
            .Index(7)
            .In("tabFinderSettings", 1)
            .Tab(7)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 152, 382, 13)
            .Font("SmallSystem")
            .Caption(kText0)
            .Index(0)
            .In("tabFinderSettings", 0)
            .Tab(1)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 195, 382, 39)
            .Font("SmallSystem")
            .Caption(kText1)
            .Index(1)
            .In("tabFinderSettings", 0)
            .Tab(3)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 264, 382, 104)
            .Font("SmallSystem")
            .Caption(kText2)
            .Index(2)
            .In("tabFinderSettings", 0)
            .Tab(5)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 398, 382, 26)
            .Font("SmallSystem")
            .Caption(kText3)
            .Index(3)
            .In("tabFinderSettings", 0)
            .Tab(7)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
    };
    return rows;
}

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kFinder, kDesktopServices},
        // Tab by tab, each from the top.
        .boundControls = {"chkFinderShowUNIXPath", "chkFinderShowHiddenFiles", "chkFinderDisableDSStore",
                          "chkFinderEnableQLXRay", "chkFinderAnimateInfoWindowPanes",
                          "chkFinderAnimateSnapToGrid", "chkFinderAnimateWindowOpeningClosing",
                          "chkFinderAnimateZoomFilesApps", "chkFinderAnimationsAllDisabled",
                          "chkFinderViewMenu_HideShowViewOptions", "chkFinderViewMenu_CustomizeToolbar",
                          "chkFinderFileMenu_HideBurnDisc", "chkFinderFileMenu_HideEject",
                          "chkFinderFinderMenu_HideEmptyTrash", "chkFinderFinderMenu_HidePreferences",
                          "chkFinderFinderMenu_ShowQuitFinder"},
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
