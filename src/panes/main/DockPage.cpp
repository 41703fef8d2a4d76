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
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockAutoHide",                       .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Automatically hide and show the Dock",                                   .parent = "tabDockSettings", .page = 1, .tabIndex = 0,  .binding = Key("autohide", true)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockContentsLocked",                 .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Items cannot be added, moved, or removed",                               .parent = "tabDockSettings", .page = 1, .tabIndex = 1,  .binding = Key("contents-immutable", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockSizeLocked",                     .left = 176, .top = 182, .width = 400, .height = 18, .caption = "Size cannot be changed",                                                 .parent = "tabDockSettings", .page = 1, .tabIndex = 2,  .binding = Key("size-immutable", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockExposeApplications",             .left = 176, .top = 208, .width = 400, .height = 18, .caption = "Exposé application when file drags over Dock",                           .parent = "tabDockSettings", .page = 1, .tabIndex = 3,  .binding = Key("enable-spring-load-actions-on-all-items", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockSingleAppMode",                  .left = 176, .top = 234, .width = 400, .height = 18, .caption = "Single Application Mode",                                                .parent = "tabDockSettings", .page = 1, .tabIndex = 4,  .binding = Key("single-app", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockHiddenAppsHaveTranslucentIcons", .left = 176, .top = 130, .width = 400, .height = 18, .caption = "Hidden applications have translucent icons",                             .parent = "tabDockSettings", .page = 0, .tabIndex = 0,  .binding = Key("showhidden", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDock2D",                             .left = 176, .top = 156, .width = 400, .height = 18, .caption = "Two dimensional appearance",                                             .parent = "tabDockSettings", .page = 0, .tabIndex = 1,  .binding = Key("no-glass", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockNewListStyleStack",              .left = 176, .top = 182, .width = 400, .height = 18, .caption = "Use new list-style stack",                                               .parent = "tabDockSettings", .page = 0, .tabIndex = 2,  .binding = Key("use-new-list-stack", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockHighlightStackMouseOver",        .left = 176, .top = 238, .width = 400, .height = 18, .caption = "Highlight stack items on mouse-over",                                    .parent = "tabDockSettings", .page = 0, .tabIndex = 4,  .binding = Key("mouse-over-hilite-stack", false)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockBounce",                         .left = 176, .top = 294, .width = 400, .height = 18, .caption = "Bounce icon in the Dock during application launch",                      .parent = "tabDockSettings", .page = 0, .tabIndex = 6,  .binding = Key("launchanim", true)},
    {.make = Make<CFCheckboxXPN>,  .name = "chkDockBackgroundNotifications",        .left = 176, .top = 320, .width = 400, .height = 18, .caption = "Allow application icons to bounce when they have alerts",                .parent = "tabDockSettings", .page = 0, .tabIndex = 7,  .binding = Key("no-bouncing", true, true)},
    {.make = Make<Label>,          .name = "lblBigInfo",                            .left = 176, .top = 396, .width = 224, .height = 16, .caption = "Window Minimization Visual Effect:",                         .index = 7,  .parent = "tabDockSettings", .page = 0, .tabIndex = 10, .textAlign = Qt::AlignLeft,                   .textColor = kBlack},
    {.make = Make<CFPopupMenuXPN>, .name = "popDockMinEffect",                      .left = 408, .top = 394, .width = 80,  .height = 20,                                                                                            .parent = "tabDockSettings", .page = 0, .tabIndex = 11, .binding = Key("mineffect", "genie")},
    {.make = Make<Label>,          .name = "lblSmallInfo",                          .left = 194, .top = 204, .width = 382, .height = 26, .font = "SmallSystem", .caption = kText9,                               .index = 9,  .parent = "tabDockSettings", .page = 0, .tabIndex = 3,  .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,          .name = "lblSmallInfo",                          .left = 194, .top = 260, .width = 382, .height = 26, .font = "SmallSystem", .caption = kText10,                              .index = 10, .parent = "tabDockSettings", .page = 0, .tabIndex = 5,  .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,          .name = "lblSmallInfo",                          .left = 194, .top = 342, .width = 382, .height = 26, .font = "SmallSystem", .caption = kText11,                              .index = 11, .parent = "tabDockSettings", .page = 0, .tabIndex = 8,  .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,          .name = "lblSmallInfo",                          .left = 194, .top = 256, .width = 382, .height = 26, .font = "SmallSystem", .caption = kText12,                              .index = 12, .parent = "tabDockSettings", .page = 1, .tabIndex = 5,  .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Separator>,      .name = "sepDock",                               .left = 176, .top = 380, .width = 400, .height = 2,                                                                                             .parent = "tabDockSettings", .page = 0, .tabIndex = 9},
    {.make = Make<Label>,          .name = "lblSmallInfo",                          .left = 200, .top = 383, .width = 376, .height = 39, .font = "SmallSystem", .caption = kText13,                              .index = 13, .parent = "tabDockSettings", .page = 2, .tabIndex = 8,  .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<AlertCanvas>,    .name = "cvsDockAlert",                          .left = 176, .top = 383, .width = 16,  .height = 16,                                                                                            .parent = "tabDockSettings", .page = 2, .tabIndex = 7},
    Row<TexturedButtonXPN>("btnDockAdd_RecentServers", 286, 130, 181, 23).Caption("Add Recent Servers Stack").In("tabDockSettings", 2).Tab(0),
    Row<TexturedButtonXPN>("btnDockAdd_RecentApps", 265, 164, 222, 23).Caption("Add Recent Applications Stack").In("tabDockSettings", 2).Tab(1),
    Row<TexturedButtonXPN>("btnDockAdd_RecentDocs", 272, 198, 209, 23).Caption("Add Recent Documents Stack").In("tabDockSettings", 2).Tab(2),
    Row<TexturedButtonXPN>("btnDockAdd_AppSpacer", 287, 300, 180, 23).Caption("Add Applications Spacer").In("tabDockSettings", 2).Tab(5),
    Row<TexturedButtonXPN>("btnDockAdd_DocsSpacer", 291, 334, 174, 23).Caption("Add Documents Spacer").In("tabDockSettings", 2).Tab(6),
    Row<TexturedButtonXPN>("btnDockAdd_FavVolumes", 275, 232, 204, 23).Caption("Add Favourite Volumes Stack").In("tabDockSettings", 2).Tab(3),
    Row<TexturedButtonXPN>("btnDockAdd_FavItems", 285, 266, 185, 23).Caption("Add Favourite Items Stack").In("tabDockSettings", 2).Tab(4),
};
// clang-format on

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
    return kControls;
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
