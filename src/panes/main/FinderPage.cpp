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
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderAnimateInfoWindowPanes",        .left = 176, .top = 130, .width = 400, .height = 18,  .caption = "Animate Info window panes",                                       .parent = "tabFinderSettings", .page = 1, .tabIndex = 0, .binding = Key(kFinder, "AnimateInfoPanes", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderAnimateSnapToGrid",             .left = 176, .top = 199, .width = 400, .height = 18,  .caption = "Animate snap to grid",                                            .parent = "tabFinderSettings", .page = 1, .tabIndex = 2, .binding = Key(kFinder, "AnimateSnapToGrid", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderAnimateWindowOpeningClosing",   .left = 176, .top = 281, .width = 400, .height = 18,  .caption = "Animate window opening and closing",                              .parent = "tabFinderSettings", .page = 1, .tabIndex = 4, .binding = Key(kFinder, "AnimateWindowZoom", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderAnimateZoomFilesApps",          .left = 176, .top = 337, .width = 400, .height = 18,  .caption = "Zoom animation when opening files and applications",              .parent = "tabFinderSettings", .page = 1, .tabIndex = 6, .binding = Key(kFinder, "ZoomRects", true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderShowUNIXPath",                  .left = 176, .top = 130, .width = 400, .height = 18,  .caption = "Show UNIX path in folder title bars",                             .parent = "tabFinderSettings", .page = 0, .tabIndex = 0, .binding = Key(kFinder, "_FXShowPosixPathInTitle", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderShowHiddenFiles",               .left = 176, .top = 173, .width = 400, .height = 18,  .caption = "Show hidden files and folders",                                   .parent = "tabFinderSettings", .page = 0, .tabIndex = 2, .binding = Key(kFinder, "AppleShowAllFiles", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderDisableDSStore",                .left = 176, .top = 242, .width = 400, .height = 18,  .caption = "Disable .DS_Store creation over a network",                       .parent = "tabFinderSettings", .page = 0, .tabIndex = 4, .binding = Key(kDesktopServices, "DSDontWriteNetworkStores", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderEnableQLXRay",                  .left = 176, .top = 376, .width = 364, .height = 18,  .caption = "Enable QuickLook's X-Ray mode for folders",                       .parent = "tabFinderSettings", .page = 0, .tabIndex = 6, .binding = Key(kFinder, "QLEnableXRayFolders", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderViewMenu_HideShowViewOptions",  .left = 270, .top = 130, .width = 306, .height = 18,  .caption = "Hide \"Show View Options\" item",                                 .parent = "tabFinderSettings", .page = 2, .tabIndex = 1, .binding = Key(kFinder, "ViewOptions-immutable", false)},
    {.make = Make<Label>,         .name = "lblBigInfo",                             .left = 176, .top = 131, .width = 86,  .height = 16,  .caption = "View Menu:",                                      .index = 1,  .parent = "tabFinderSettings", .page = 2, .tabIndex = 0, .textAlign = Qt::AlignRight,                    .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblBigInfo",                             .left = 176, .top = 183, .width = 86,  .height = 16,  .caption = "File Menu:",                                      .index = 2,  .parent = "tabFinderSettings", .page = 2, .tabIndex = 3, .textAlign = Qt::AlignRight,                    .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblBigInfo",                             .left = 176, .top = 235, .width = 86,  .height = 16,  .caption = "Finder Menu:",                                    .index = 3,  .parent = "tabFinderSettings", .page = 2, .tabIndex = 6, .textAlign = Qt::AlignRight,                    .textColor = kBlack},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderViewMenu_CustomizeToolbar",     .left = 270, .top = 152, .width = 306, .height = 18,  .caption = "Hide \"Customize Toolbar\" item",                                 .parent = "tabFinderSettings", .page = 2, .tabIndex = 2, .binding = Key(kFinder, "Toolbar-immutable", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderFileMenu_HideBurnDisc",         .left = 270, .top = 182, .width = 306, .height = 18,  .caption = "Hide \"Burn Disc\" item",                                         .parent = "tabFinderSettings", .page = 2, .tabIndex = 4, .binding = Key(kFinder, "ProhibitBurn", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderFileMenu_HideEject",            .left = 270, .top = 204, .width = 306, .height = 18,  .caption = "Hide \"Eject\" item",                                             .parent = "tabFinderSettings", .page = 2, .tabIndex = 5, .binding = Key(kFinder, "ProhibitEject", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderFinderMenu_HideEmptyTrash",     .left = 270, .top = 234, .width = 306, .height = 18,  .caption = "Hide \"Empty Trash\" item",                                       .parent = "tabFinderSettings", .page = 2, .tabIndex = 7, .binding = Key(kFinder, "ProhibitEmptyTrash", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderFinderMenu_HidePreferences",    .left = 270, .top = 256, .width = 306, .height = 18,  .caption = "Hide \"Preferences\" item",                                       .parent = "tabFinderSettings", .page = 2, .tabIndex = 8, .binding = Key(kFinder, "ProhibitFinderPreferences", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderFinderMenu_ShowQuitFinder",     .left = 270, .top = 278, .width = 306, .height = 18,  .caption = "Show \"Quit Finder\" item",                                       .parent = "tabFinderSettings", .page = 2, .tabIndex = 9, .binding = Key(kFinder, "QuitMenuItem", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkFinderAnimationsAllDisabled",         .left = 176, .top = 393, .width = 400, .height = 18,  .caption = "Disable all animations",                                          .parent = "tabFinderSettings", .page = 1, .tabIndex = 8, .binding = Key(kFinder, "DisableAllAnimations", false)},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 152, .width = 382, .height = 39,  .font = "SmallSystem", .caption = kText4,                     .index = 4,  .parent = "tabFinderSettings", .page = 1, .tabIndex = 1, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 221, .width = 382, .height = 52,  .font = "SmallSystem", .caption = kText5,                     .index = 5,  .parent = "tabFinderSettings", .page = 1, .tabIndex = 3, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 303, .width = 382, .height = 26,  .font = "SmallSystem", .caption = kText6,                     .index = 6,  .parent = "tabFinderSettings", .page = 1, .tabIndex = 5, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 359, .width = 382, .height = 26,  .font = "SmallSystem", .caption = kText7,                     .index = 7,  .parent = "tabFinderSettings", .page = 1, .tabIndex = 7, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 152, .width = 382, .height = 13,  .font = "SmallSystem", .caption = kText0,                     .index = 0,  .parent = "tabFinderSettings", .page = 0, .tabIndex = 1, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 195, .width = 382, .height = 39,  .font = "SmallSystem", .caption = kText1,                     .index = 1,  .parent = "tabFinderSettings", .page = 0, .tabIndex = 3, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 264, .width = 382, .height = 104, .font = "SmallSystem", .caption = kText2,                     .index = 2,  .parent = "tabFinderSettings", .page = 0, .tabIndex = 5, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                           .left = 194, .top = 398, .width = 382, .height = 26,  .font = "SmallSystem", .caption = kText3,                     .index = 3,  .parent = "tabFinderSettings", .page = 0, .tabIndex = 7, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
};
// clang-format on

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return kControls;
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
