#include "panes/main/DockPage.h"

#include "framework/Label.h"
#include "framework/Separator.h"
#include "panes/main/DockStackTiles.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/TexturedButtonXPN.h"

namespace DockPage {
namespace {

const QString kDock = QStringLiteral("com.apple.dock");
const QColor kBlack(Qt::black);
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// A key of the Dock, for the current user and any host: a check box's check
// mark or the pop-up menu's tag shown when the key is absent.
Binding Key(const char* key, const Variant& shown, bool inverted = false) {
    return {.Domain = kDock,
            .Key = QString::fromUtf8(key),
            .DefaultValue = shown,
            .AnyHost = true,
            .Inverted = inverted};
}

const QString kText9 = QStringLiteral("When a stack is in List mode, the stack icons are larger, and "
                                      "automatically highlight when the mouse goes "
                                      "over them.");
const QString kText10 = QStringLiteral(
    "In Fan and Grid mode, a visible selection effect is shown around the item under the mouse cursor.");
const QString kText11 = QStringLiteral(
    "If an application in the background shows an alert, the Dock will bounce its icon until the application "
    "is brought foremost.");
const QString kText12 = QStringLiteral(
    "With this mode enabled, only the foremost application will be able to show windows. Windows from all "
    "other applictions are hidden.");
const QString kText13 = QStringLiteral(
    "The features above are applied immediately. To remove any of the items from the Dock, including the "
    "spaces, just drag them out of the Dock and let the mouse up.");

// Tabs, counted from 0: "Appearance", "Features", "Add Stacks".
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<CFCheckboxXPN>("chkDockAutoHide", 176, 130, 400, 18)
            .Caption("Automatically hide and show the Dock")
            .In("tabDockSettings", 1)
            .Tab(0)
            .Bind(Key("autohide", true)),
        Row<CFCheckboxXPN>("chkDockContentsLocked", 176, 156, 400, 18)
            .Caption("Items cannot be added, moved, or removed")
            .In("tabDockSettings", 1)
            .Tab(1)
            .Bind(Key("contents-immutable", false)),
        Row<CFCheckboxXPN>("chkDockSizeLocked", 176, 182, 400, 18)
            .Caption("Size cannot be changed")
            .In("tabDockSettings", 1)
            .Tab(2)
            .Bind(Key("size-immutable", false)),
        Row<CFCheckboxXPN>("chkDockExposeApplications", 176, 208, 400, 18)
            .Caption("Exposé application when file drags over Dock")
            .In("tabDockSettings", 1)
            .Tab(3)
            .Bind(Key("enable-spring-load-actions-on-all-items", false)),
        Row<CFCheckboxXPN>("chkDockSingleAppMode", 176, 234, 400, 18)
            .Caption("Single Application Mode")
            .In("tabDockSettings", 1)
            .Tab(4)
            .Bind(Key("single-app", false)),
        Row<CFCheckboxXPN>("chkDockHiddenAppsHaveTranslucentIcons", 176, 130, 400, 18)
            .Caption("Hidden applications have translucent icons")
            .In("tabDockSettings", 0)
            .Tab(0)
            .Bind(Key("showhidden", false)),
        Row<CFCheckboxXPN>("chkDock2D", 176, 156, 400, 18)
            .Caption("Two dimensional appearance")
            .In("tabDockSettings", 0)
            .Tab(1)
            .Bind(Key("no-glass", false)),
        Row<CFCheckboxXPN>("chkDockNewListStyleStack", 176, 182, 400, 18)
            .Caption("Use new list-style stack")
            .In("tabDockSettings", 0)
            .Tab(2)
            .Bind(Key("use-new-list-stack", false)),
        Row<CFCheckboxXPN>("chkDockHighlightStackMouseOver", 176, 238, 400, 18)
            .Caption("Highlight stack items on mouse-over")
            .In("tabDockSettings", 0)
            .Tab(4)
            .Bind(Key("mouse-over-hilite-stack", false)),
        Row<CFCheckboxXPN>("chkDockBounce", 176, 294, 400, 18)
            .Caption("Bounce icon in the Dock during application launch")
            .In("tabDockSettings", 0)
            .Tab(6)
            .Bind(Key("launchanim", true)),
        Row<CFCheckboxXPN>("chkDockBackgroundNotifications", 176, 320, 400, 18)
            .Caption("Allow application icons to bounce when they have alerts")
            .In("tabDockSettings", 0)
            .Tab(7)
            .Bind(Key("no-bouncing", true, true)),
        Row<Label>("lblBigInfo", 176, 396, 224, 16)
            .Caption("Window Minimization Visual Effect:")
            .Index(7)
            .In("tabDockSettings", 0)
            .Tab(10)
            .Align(Qt::AlignLeft)
            .Color(kBlack),
        Row<CFPopupMenuXPN>("popDockMinEffect", 408, 394, 80, 20)
            .In("tabDockSettings", 0)
            .Tab(11)
            .Bind(Key("mineffect", "genie")),
        Row<Label>("lblSmallInfo", 194, 204, 382, 26)
            .Font("SmallSystem")
            .Caption(kText9)
            .Index(9)
            .In("tabDockSettings", 0)
            .Tab(3)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 260, 382, 26)
            .Font("SmallSystem")
            .Caption(kText10)
            .Index(10)
            .In("tabDockSettings", 0)
            .Tab(5)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 342, 382, 26)
            .Font("SmallSystem")
            .Caption(kText11)
            .Index(11)
            .In("tabDockSettings", 0)
            .Tab(8)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 256, 382, 26)
            .Font("SmallSystem")
            .Caption(kText12)
            .Index(12)
            .In("tabDockSettings", 1)
            .Tab(5)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Separator>("sepDock", 176, 380, 400, 2).In("tabDockSettings", 0).Tab(9),
        Row<Label>("lblSmallInfo", 200, 383, 376, 39)
            .Font("SmallSystem")
            .Caption(kText13)
            .Index(13)
            .In("tabDockSettings", 2)
            .Tab(8)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<AlertCanvas>("cvsDockAlert", 176, 383, 16, 16).In("tabDockSettings", 2).Tab(7),
        Row<TexturedButtonXPN>("btnDockAdd_RecentServers", 286, 130, 181, 23)
            .Caption("Add Recent Servers Stack")
            .In("tabDockSettings", 2)
            .Tab(0),
        Row<TexturedButtonXPN>("btnDockAdd_RecentApps", 265, 164, 222, 23)
            .Caption("Add Recent Applications Stack")
            .In("tabDockSettings", 2)
            .Tab(1),
        Row<TexturedButtonXPN>("btnDockAdd_RecentDocs", 272, 198, 209, 23)
            .Caption("Add Recent Documents Stack")
            .In("tabDockSettings", 2)
            .Tab(2),
        Row<TexturedButtonXPN>("btnDockAdd_AppSpacer", 287, 300, 180, 23)
            .Caption("Add Applications Spacer")
            .In("tabDockSettings", 2)
            .Tab(5),
        Row<TexturedButtonXPN>("btnDockAdd_DocsSpacer", 291, 334, 174, 23)
            .Caption("Add Documents Spacer")
            .In("tabDockSettings", 2)
            .Tab(6),
        Row<TexturedButtonXPN>("btnDockAdd_FavVolumes", 275, 232, 204, 23)
            .Caption("Add Favourite Volumes Stack")
            .In("tabDockSettings", 2)
            .Tab(3),
        Row<TexturedButtonXPN>("btnDockAdd_FavItems", 285, 266, 185, 23)
            .Caption("Add Favourite Items Stack")
            .In("tabDockSettings", 2)
            .Tab(4),
    };
    return rows;
}

} // namespace

void HandleEvents(ControlOwner& holder) {
    const std::pair<const char*, DockStackTiles::Tile> buttons[] = {
        {"btnDockAdd_RecentServers", DockStackTiles::RecentServers},
        {"btnDockAdd_RecentApps", DockStackTiles::RecentApps},
        {"btnDockAdd_RecentDocs", DockStackTiles::RecentDocs},
        {"btnDockAdd_AppSpacer", DockStackTiles::AppSpacer},
        {"btnDockAdd_DocsSpacer", DockStackTiles::DocsSpacer},
        {"btnDockAdd_FavVolumes", DockStackTiles::FavVolumes},
        {"btnDockAdd_FavItems", DockStackTiles::FavItems},
    };
    for (const auto& [button, tile] : buttons)
        holder.HandleEvent(button, "Action", [tile] { DockStackTiles::Add(tile); });
}

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kDock},
        // "Appearance" from the top, the pop-up menu last, then "Features".
        .boundControls = {"chkDockHiddenAppsHaveTranslucentIcons", "chkDock2D", "chkDockNewListStyleStack",
                          "chkDockHighlightStackMouseOver", "chkDockBounce", "chkDockBackgroundNotifications",
                          "popDockMinEffect", "chkDockAutoHide", "chkDockContentsLocked", "chkDockSizeLocked",
                          "chkDockExposeApplications", "chkDockSingleAppMode"},
        .iconCanvas = "cvsDockIcon",
        .versionLabel = "lblVersionDock",
        .save = PageSave::WriteThenEnd,
        .processes = {"Dock"},
        .question = "To save these changes, the Dock must be restarted. Are you sure you wish to continue?",
        .questionAdvice = "The Dock will be shutdown immediately without any further confirmations.",
        .showStoredAfterSave = true,
        .menus = {{"popDockMinEffect", {{"Genie", "genie"}, {"Scale", "scale"}, {"Suck", "suck"}}}},
    };
    return page;
}

} // namespace DockPage
