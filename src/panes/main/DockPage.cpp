/*
 * Describes the Dock settings page. Controls() lists the rows of the three tabs of
 * tabDockSettings, and through Key() the bound check boxes and the pop-up menu use keys of
 * com.apple.dock for the current user on any host. Description() gives the settings page those
 * same rows, the save mode, the Dock as the process to end, the confirmation texts, and the menu's
 * titles with their stored values. HandleEvents wires the seven Add Stacks buttons to
 * DockStackTiles::Add, which writes a tile at once instead of waiting for the page to be saved.
 */
#include "panes/main/DockPage.h"

#include "framework/Label.h"
#include "framework/Separator.h"
#include "panes/main/DockStackTiles.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "settings/PageRows.h"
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

// Each Help row passes its text together with the number that matches the text's suffix, from 9 to
// 13.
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
// Shown beside the alert icon on the Add Stacks tab, under the seven buttons.
const QString kText13 = QStringLiteral(
    "The features above are applied immediately. To remove any of the items from the Dock, including the "
    "spaces, just drag them out of the Dock and let the mouse up.");

// This is the first field of every row; the two numbers that follow it are the tab index and the
// position within that tab.
const QString kTabs = QStringLiteral("tabDockSettings");

// Tabs, counted from 0: "Appearance", "Features", "Add Stacks".
// Each tab's controls in its tab order, which is the order the page loads and
// saves its bound controls.
std::span<const LayoutRow> Controls() {
    // Within a tab the third field numbers the rows, so adding a control means renumbering the
    // rows after it to keep the load and save order. The shown values take effect when a key is
    // absent: launchanim and autohide show ticked. The menu's default "genie" is one of the stored
    // values listed in Description()'s menus, so an absent mineffect selects Genie. The tab 2
    // buttons have no binding; HandleEvents gives them their actions.
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkDockHiddenAppsHaveTranslucentIcons", 176, 130, 400,
            "Hidden applications have translucent icons", Key("showhidden", false)),
        Box({kTabs, 0, 1}, "chkDock2D", 176, 156, 400, "Two dimensional appearance", Key("no-glass", false)),
        Box({kTabs, 0, 2}, "chkDockNewListStyleStack", 176, 182, 400, "Use new list-style stack",
            Key("use-new-list-stack", false)),
        Help({kTabs, 0, 3}, 9, 194, 204, 382, 26, kText9).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 0, 4}, "chkDockHighlightStackMouseOver", 176, 238, 400,
            "Highlight stack items on mouse-over", Key("mouse-over-hilite-stack", false)),
        Help({kTabs, 0, 5}, 10, 194, 260, 382, 26, kText10).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 0, 6}, "chkDockBounce", 176, 294, 400,
            "Bounce icon in the Dock during application launch", Key("launchanim", true)),
        Box({kTabs, 0, 7}, "chkDockBackgroundNotifications", 176, 320, 400,
            "Allow application icons to bounce when they have alerts", Key("no-bouncing", true, true)),
        Help({kTabs, 0, 8}, 11, 194, 342, 382, 26, kText11).Align(kTopLeft).Color(kBlack),
        Rule({kTabs, 0, 9}, "sepDock", -1, 176, 380, 400),
        Caption({kTabs, 0, 10}, 7, 176, 396, 224, "Window Minimization Visual Effect:", Qt::AlignLeft)
            .Color(kBlack),
        Menu({kTabs, 0, 11}, "popDockMinEffect", 408, 394, 80, Key("mineffect", "genie")),

        Box({kTabs, 1, 0}, "chkDockAutoHide", 176, 130, 400, "Automatically hide and show the Dock",
            Key("autohide", true)),
        Box({kTabs, 1, 1}, "chkDockContentsLocked", 176, 156, 400, "Items cannot be added, moved, or removed",
            Key("contents-immutable", false)),
        Box({kTabs, 1, 2}, "chkDockSizeLocked", 176, 182, 400, "Size cannot be changed",
            Key("size-immutable", false)),
        Box({kTabs, 1, 3}, "chkDockExposeApplications", 176, 208, 400,
            "Exposé application when file drags over Dock",
            Key("enable-spring-load-actions-on-all-items", false)),
        Box({kTabs, 1, 4}, "chkDockSingleAppMode", 176, 234, 400, "Single Application Mode",
            Key("single-app", false)),
        Help({kTabs, 1, 5}, 12, 194, 256, 382, 26, kText12).Align(kTopLeft).Color(kBlack),

        Button({kTabs, 2, 0}, "btnDockAdd_RecentServers", 286, 130, 181, "Add Recent Servers Stack"),
        Button({kTabs, 2, 1}, "btnDockAdd_RecentApps", 265, 164, 222, "Add Recent Applications Stack"),
        Button({kTabs, 2, 2}, "btnDockAdd_RecentDocs", 272, 198, 209, "Add Recent Documents Stack"),
        Button({kTabs, 2, 3}, "btnDockAdd_FavVolumes", 275, 232, 204, "Add Favourite Volumes Stack"),
        Button({kTabs, 2, 4}, "btnDockAdd_FavItems", 285, 266, 185, "Add Favourite Items Stack"),
        Button({kTabs, 2, 5}, "btnDockAdd_AppSpacer", 287, 300, 180, "Add Applications Spacer"),
        Button({kTabs, 2, 6}, "btnDockAdd_DocsSpacer", 291, 334, 174, "Add Documents Spacer"),
        Placed({kTabs, 2, 7}, Row<AlertCanvas>("cvsDockAlert", 176, 383, 16, 16)),
        Help({kTabs, 2, 8}, 13, 200, 383, 376, 39, kText13).Align(kTopLeft).Color(kBlack),
    };
    return rows;
}

} // namespace

// The names must match the Button rows on tab 2. The order here differs from the rows' order but
// does not matter, because each button is found by name. Each handler adds its tile at once,
// whatever the state of the page.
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
    // The tile is copied by name: clang 14 cannot capture a structured binding.
    for (const auto& [button, tile] : buttons)
        holder.HandleEvent(button, "Action", [tile = tile] { DockStackTiles::Add(tile); });
}

// Returns the same static rows that Description() uses, so the holder and the page work from
// identical controls.
std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

// question and questionAdvice are the confirmation texts shown before the Dock is ended. menus
// pairs each title of popDockMinEffect with the value stored for it, so choosing Scale writes
// "scale" to mineffect.
const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kDock},
        .controls = Controls,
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
