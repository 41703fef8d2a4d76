#include "panes/main/wndMain.h"

#include "app/App.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalImages.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/MenuBar.h"
#include "framework/MenuBarView.h"
#include "framework/PagePanel.h"
#include "framework/SystemColors.h"
#include "framework/TabPanel.h"
#include "panes/main/DockPage.h"
#include "panes/main/DockStackTiles.h"
#include "panes/main/FinderPage.h"
#include "panes/main/MailPage.h"
#include "panes/main/QuickTimeXPage.h"
#include "panes/main/SafariPage.h"
#include "panes/main/SpotlightPage.h"
#include "panes/main/iTunesPage.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/system/ccMain_Miscellaneous.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ccMain_Tools.h"
#include "platform/ApplicationBundles.h"
#include "settings/ApplicationXPN.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

Window::Layout MainWindowLayout() {
    Window::Layout layout;
    layout.title = QStringLiteral("Vantor Reri");
    layout.width = 600;
    layout.height = 480;
    layout.frame = 0;
    layout.resizeable = false;
    layout.closeBox = true;
    layout.minimizeButton = true;
    layout.maximizeButton = false;
    return layout;
}

// The window's controls in creation order. Places are in the content area's
// coordinates, also for the controls that a page of panControls or a tab of a
// tab panel holds (PlaceControl moves them into their holder); a page's or
// tab's number is counted from 0.
// clang-format off
const ControlSpec kControls[] = {
    {.make = Make<SidebarListbox>,       .name = "lstPanels",                .left = 0,   .top = 0,   .width = 151, .height = 480, .locks = Lock::Left | Lock::Top | Lock::Bottom,                                                                                                                                            .tabIndex = 0},
    {.make = MakePagePanel<12>,          .name = "panControls",              .left = 152, .top = 0,   .width = 448, .height = 480,                                                                                                                                                                                            .tabIndex = 1},
    {.make = Make<Canvas>,               .name = "cvsVantorReriIcon",        .left = 312, .top = 14,  .width = 128, .height = 128,                                                                                                                                              .parent = "panControls",          .page = 0,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 312, .top = 150, .width = 128, .height = 16,                                                                         .caption = "Vantor Reri",                                .index = 5,  .parent = "panControls",          .page = 0,  .tabIndex = 1, .textAlign = Qt::AlignHCenter,                    .bold = true},
    {.make = Make<Label>,                .name = "lblThisVersion",           .left = 312, .top = 170, .width = 128, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 0,  .tabIndex = 2, .textAlign = Qt::AlignHCenter,                                  .enabled = false},
    {.make = Make<Canvas>,               .name = "cvsFinderIcon",            .left = 164, .top = 14,  .width = 64,  .height = 64,                                                                                                                                               .parent = "panControls",          .page = 1,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 240, .top = 14,  .width = 348, .height = 16,                                                                         .caption = "Finder",                                     .index = 0,  .parent = "panControls",          .page = 1,  .tabIndex = 1, .textAlign = Qt::AlignLeft,    .multiline = true, .bold = true},
    {.make = Make<Label>,                .name = "lblVersionFinder",         .left = 240, .top = 34,  .width = 348, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 1,  .tabIndex = 2, .textAlign = Qt::AlignLeft,    .multiline = true,               .enabled = false},
    {.make = Make<TexturedButtonXPN>,    .name = "btnFinderShowInFinder",    .left = 240, .top = 55,  .width = 113, .height = 23,                                                                         .caption = "Show in Finder",                                          .parent = "panControls",          .page = 1,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnFinderLaunch",          .left = 365, .top = 55,  .width = 75,  .height = 23,                                                                         .caption = "Launch",                                                  .parent = "panControls",          .page = 1,  .tabIndex = 4},
    {.make = Make<TexturedButtonXPN>,    .name = "btnFinderQuit",            .left = 452, .top = 55,  .width = 60,  .height = 23,                                                                         .caption = "Quit",                                                    .parent = "panControls",          .page = 1,  .tabIndex = 5},
    {.make = Make<TabPanel>,             .name = "tabFinderSettings",        .left = 164, .top = 90,  .width = 424, .height = 343,                                                                        .caption = "Features && Interface\rAnimations\rMenubar",              .parent = "panControls",          .page = 1,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btnFinderDefaults",        .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 1,  .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>,    .name = "btnFinderRevert",          .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 1,  .tabIndex = 8},
    {.make = Make<TexturedButtonXPN>,    .name = "btnFinderSaveChanges",     .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 1,  .tabIndex = 9},
    {.make = Make<Canvas>,               .name = "cvsDockIcon",              .left = 164, .top = 14,  .width = 64,  .height = 64,                                                                                                                                               .parent = "panControls",          .page = 2,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 240, .top = 14,  .width = 348, .height = 16,                                                                         .caption = "Dock",                                       .index = 6,  .parent = "panControls",          .page = 2,  .tabIndex = 1, .textAlign = Qt::AlignLeft,    .multiline = true, .bold = true},
    {.make = Make<Label>,                .name = "lblVersionDock",           .left = 240, .top = 34,  .width = 348, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 2,  .tabIndex = 2, .textAlign = Qt::AlignLeft,    .multiline = true,               .enabled = false},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockShowInFinder",      .left = 240, .top = 55,  .width = 113, .height = 23,                                                                         .caption = "Show in Finder",                                          .parent = "panControls",          .page = 2,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockRelaunch",          .left = 365, .top = 55,  .width = 85,  .height = 23,                                                                         .caption = "Relaunch",                                                .parent = "panControls",          .page = 2,  .tabIndex = 4},
    {.make = Make<TabPanel>,             .name = "tabDockSettings",          .left = 164, .top = 90,  .width = 424, .height = 344,                                                                        .caption = "Appearance\rFeatures\rAdd Stacks",                        .parent = "panControls",          .page = 2,  .tabIndex = 5},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_RecentServers", .left = 286, .top = 130, .width = 181, .height = 23,                                                                         .caption = "Add Recent Servers Stack",                                .parent = "tabDockSettings",      .page = 2,  .tabIndex = 0},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_RecentApps",    .left = 265, .top = 164, .width = 222, .height = 23,                                                                         .caption = "Add Recent Applications Stack",                           .parent = "tabDockSettings",      .page = 2,  .tabIndex = 1},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_RecentDocs",    .left = 272, .top = 198, .width = 209, .height = 23,                                                                         .caption = "Add Recent Documents Stack",                              .parent = "tabDockSettings",      .page = 2,  .tabIndex = 2},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_AppSpacer",     .left = 287, .top = 300, .width = 180, .height = 23,                                                                         .caption = "Add Applications Spacer",                                 .parent = "tabDockSettings",      .page = 2,  .tabIndex = 5},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_DocsSpacer",    .left = 291, .top = 334, .width = 174, .height = 23,                                                                         .caption = "Add Documents Spacer",                                    .parent = "tabDockSettings",      .page = 2,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_FavVolumes",    .left = 275, .top = 232, .width = 204, .height = 23,                                                                         .caption = "Add Favourite Volumes Stack",                             .parent = "tabDockSettings",      .page = 2,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockAdd_FavItems",      .left = 285, .top = 266, .width = 185, .height = 23,                                                                         .caption = "Add Favourite Items Stack",                               .parent = "tabDockSettings",      .page = 2,  .tabIndex = 4},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockDefaults",          .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 2,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockRevert",            .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 2,  .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>,    .name = "btnDockSave",              .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 2,  .tabIndex = 8},
    {.make = Make<Canvas>,               .name = "cvsiTunesIcon",            .left = 164, .top = 14,  .width = 64,  .height = 64,                                                                                                                                               .parent = "panControls",          .page = 3,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 240, .top = 14,  .width = 348, .height = 16,                                                                         .caption = "iTunes",                                     .index = 8,  .parent = "panControls",          .page = 3,  .tabIndex = 1, .textAlign = Qt::AlignLeft,    .multiline = true, .bold = true},
    {.make = Make<Label>,                .name = "lblVersioniTunes",         .left = 240, .top = 34,  .width = 348, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 3,  .tabIndex = 2, .textAlign = Qt::AlignLeft,    .multiline = true,               .enabled = false},
    {.make = Make<TexturedButtonXPN>,    .name = "btniTunesShow",            .left = 240, .top = 55,  .width = 113, .height = 23,                                                                         .caption = "Show in Finder",                                          .parent = "panControls",          .page = 3,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btniTunesLaunch",          .left = 365, .top = 55,  .width = 75,  .height = 23,                                                                         .caption = "Launch",                                                  .parent = "panControls",          .page = 3,  .tabIndex = 4},
    {.make = Make<TexturedButtonXPN>,    .name = "btniTunesQuit",            .left = 452, .top = 55,  .width = 60,  .height = 23,                                                                         .caption = "Quit",                                                    .parent = "panControls",          .page = 3,  .tabIndex = 5},
    {.make = Make<TabPanel>,             .name = "tabiTunesSettings",        .left = 164, .top = 90,  .width = 424, .height = 344,                                                                        .caption = "Appearance\rFeatures",                                    .parent = "panControls",          .page = 3,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btniTunesDefaults",        .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 3,  .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>,    .name = "btniTunesRevert",          .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 3,  .tabIndex = 8},
    {.make = Make<TexturedButtonXPN>,    .name = "btniTunesSave",            .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 3,  .tabIndex = 9},
    {.make = Make<Canvas>,               .name = "cvsMailIcon",              .left = 164, .top = 14,  .width = 64,  .height = 64,                                                                                                                                               .parent = "panControls",          .page = 4,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 240, .top = 14,  .width = 348, .height = 16,                                                                         .caption = "Mail",                                       .index = 9,  .parent = "panControls",          .page = 4,  .tabIndex = 1, .textAlign = Qt::AlignLeft,    .multiline = true, .bold = true},
    {.make = Make<Label>,                .name = "lblVersionMail",           .left = 240, .top = 34,  .width = 348, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 4,  .tabIndex = 2, .textAlign = Qt::AlignLeft,    .multiline = true,               .enabled = false},
    {.make = Make<TexturedButtonXPN>,    .name = "btnMailShow",              .left = 240, .top = 55,  .width = 113, .height = 23,                                                                         .caption = "Show in Finder",                                          .parent = "panControls",          .page = 4,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnMailLaunch",            .left = 365, .top = 55,  .width = 75,  .height = 23,                                                                         .caption = "Launch",                                                  .parent = "panControls",          .page = 4,  .tabIndex = 4},
    {.make = Make<TexturedButtonXPN>,    .name = "btnMailQuit",              .left = 452, .top = 55,  .width = 60,  .height = 23,                                                                         .caption = "Quit",                                                    .parent = "panControls",          .page = 4,  .tabIndex = 5},
    {.make = Make<TabPanel>,             .name = "tabMailSettings",          .left = 164, .top = 90,  .width = 424, .height = 344,                                                                        .caption = "Appearance\rFeatures",                                    .parent = "panControls",          .page = 4,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btnMailDefaults",          .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 4,  .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>,    .name = "btnMailRevert",            .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 4,  .tabIndex = 8},
    {.make = Make<TexturedButtonXPN>,    .name = "btnMailSave",              .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 4,  .tabIndex = 9},
    {.make = Make<Canvas>,               .name = "cvsQuickTimeXIcon",        .left = 164, .top = 14,  .width = 64,  .height = 64,                                                                                                                                               .parent = "panControls",          .page = 5,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 240, .top = 14,  .width = 348, .height = 16,                                                                         .caption = "QuickTime Player X",                         .index = 10, .parent = "panControls",          .page = 5,  .tabIndex = 1, .textAlign = Qt::AlignLeft,    .multiline = true, .bold = true},
    {.make = Make<Label>,                .name = "lblVersionQuickTimeX",     .left = 240, .top = 34,  .width = 348, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 5,  .tabIndex = 2, .textAlign = Qt::AlignLeft,    .multiline = true,               .enabled = false},
    {.make = Make<TexturedButtonXPN>,    .name = "btnQuickTimeXShow",        .left = 240, .top = 55,  .width = 113, .height = 23,                                                                         .caption = "Show in Finder",                                          .parent = "panControls",          .page = 5,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnQuickTimeXLaunch",      .left = 365, .top = 55,  .width = 75,  .height = 23,                                                                         .caption = "Launch",                                                  .parent = "panControls",          .page = 5,  .tabIndex = 4},
    {.make = Make<TexturedButtonXPN>,    .name = "btnQuickTimeXQuit",        .left = 452, .top = 55,  .width = 60,  .height = 23,                                                                         .caption = "Quit",                                                    .parent = "panControls",          .page = 5,  .tabIndex = 5},
    {.make = Make<TabPanel>,             .name = "tabQuickTimeXSettings",    .left = 164, .top = 90,  .width = 424, .height = 344,                                                                        .caption = "Appearance\rFeatures",                                    .parent = "panControls",          .page = 5,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btnQuickTimeXDefaults",    .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 5,  .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>,    .name = "btnQuickTimeXRevert",      .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 5,  .tabIndex = 8},
    {.make = Make<TexturedButtonXPN>,    .name = "btnQuickTimeXSave",        .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 5,  .tabIndex = 9},
    {.make = Make<Canvas>,               .name = "cvsSafariIcon",            .left = 164, .top = 14,  .width = 64,  .height = 64,                                                                                                                                               .parent = "panControls",          .page = 6,  .tabIndex = 0},
    {.make = Make<Label>,                .name = "lblBigInfo",               .left = 240, .top = 14,  .width = 348, .height = 16,                                                                         .caption = "Safari",                                     .index = 11, .parent = "panControls",          .page = 6,  .tabIndex = 1, .textAlign = Qt::AlignLeft,    .multiline = true, .bold = true},
    {.make = Make<Label>,                .name = "lblVersionSafari",         .left = 240, .top = 34,  .width = 348, .height = 13,                                                  .font = "SmallSystem", .caption = "Version X.X",                                             .parent = "panControls",          .page = 6,  .tabIndex = 2, .textAlign = Qt::AlignLeft,    .multiline = true,               .enabled = false},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSafariShow",            .left = 240, .top = 55,  .width = 113, .height = 23,                                                                         .caption = "Show in Finder",                                          .parent = "panControls",          .page = 6,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSafariLaunch",          .left = 365, .top = 55,  .width = 75,  .height = 23,                                                                         .caption = "Launch",                                                  .parent = "panControls",          .page = 6,  .tabIndex = 4},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSafariQuit",            .left = 452, .top = 55,  .width = 60,  .height = 23,                                                                         .caption = "Quit",                                                    .parent = "panControls",          .page = 6,  .tabIndex = 5},
    {.make = Make<TabPanel>,             .name = "btnSafariSettings",        .left = 164, .top = 90,  .width = 424, .height = 344,                                                                        .caption = "Features\rAppearance\rHistory\rPrinting",                 .parent = "panControls",          .page = 6,  .tabIndex = 6},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSafariDefaults",        .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 6,  .tabIndex = 7},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSafariRevert",          .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 6,  .tabIndex = 8},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSafariSave",            .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 6,  .tabIndex = 9},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSpotlightSave",         .left = 469, .top = 445, .width = 119, .height = 23,                                                                         .caption = "Save Changes",                                            .parent = "panControls",          .page = 7,  .tabIndex = 3},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSpotlightRevert",       .left = 382, .top = 445, .width = 75,  .height = 23,                                                                         .caption = "Revert",                                                  .parent = "panControls",          .page = 7,  .tabIndex = 2},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSpotlightDefaults",     .left = 164, .top = 445, .width = 85,  .height = 23,                                                                         .caption = "Defaults",                                                .parent = "panControls",          .page = 7,  .tabIndex = 1},
    {.make = Make<TabPanel>,             .name = "tabSpotlightSettings",     .left = 164, .top = 8,   .width = 424, .height = 426,                                                                        .caption = "Features\rIndexing",                                      .parent = "panControls",          .page = 7,  .tabIndex = 0},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSpotlightEnable",       .left = 282, .top = 48,  .width = 186, .height = 23,                                                                         .caption = "Enable Spotlight Indexing",                               .parent = "tabSpotlightSettings", .page = 1,  .tabIndex = 0},
    {.make = Make<TexturedButtonXPN>,    .name = "btnSpotlightDisable",      .left = 282, .top = 78,  .width = 186, .height = 23,                                                                         .caption = "Disable Spotlight Indexing",                              .parent = "tabSpotlightSettings", .page = 1,  .tabIndex = 1},
    {.make = Make<ccMain_Miscellaneous>, .name = "conMain_Miscellaneous",    .left = 152, .top = 0,   .width = 448, .height = 480,                                                                                                                                              .parent = "panControls",          .page = 9,  .tabIndex = 0},
    {.make = Make<ccMain_System>,        .name = "conMain_System",           .left = 152, .top = 0,   .width = 448, .height = 480,                                                                                                                                              .parent = "panControls",          .page = 8,  .tabIndex = 0},
    {.make = Make<ccMain_Maintenance>,   .name = "conMain_Maintenance",      .left = 152, .top = 0,   .width = 448, .height = 480,                                                                                                                                              .parent = "panControls",          .page = 10, .tabIndex = 0},
    {.make = Make<ccMain_Tools>,         .name = "conMain_Tools",            .left = 152, .top = 0,   .width = 448, .height = 480,                                                                                                                                              .parent = "panControls",          .page = 11, .tabIndex = 0},
};
// clang-format on

// The sidebar's rows, one a page: its title and what its row carries, the
// page's picture or the bundle identifier of the page's application.
struct SidebarRow {
    const char* title;
    PictureRef (*picture)();
    const char* bundleIdentifier;
};

// clang-format off
const SidebarRow kSidebarRows[] = {
    {"Welcome",       GlobalImages::picIconWelcome,       nullptr},
    {"Finder",        nullptr,                            "com.apple.finder"},
    {"Dock",          nullptr,                            "com.apple.dock"},
    {"iTunes",        nullptr,                            "com.apple.iTunes"},
    {"Mail",          nullptr,                            "com.apple.mail"},
    {"QuickTime X",   nullptr,                            "com.apple.QuickTimePlayerX"},
    {"Safari",        nullptr,                            "com.apple.safari"},
    {"Spotlight",     GlobalImages::picIconSpotlight,     nullptr},
    {"System",        GlobalImages::picIconSystem,        nullptr},
    {"Miscellaneous", GlobalImages::picIconMiscellaneous, nullptr},
    {"Maintenance",   GlobalImages::picIconMaintenance,   nullptr},
    {"Tools",         GlobalImages::picIconTools,         nullptr},
};
// clang-format on

// Centres the window on the screen of the frontmost window (the primary
// screen when no window is open).
void CentreOnFrontScreen(Window& window) {
    const Window* front = Window::WindowAt(0);
    QScreen* screen = front && front != &window ? front->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    window.SetLeft(available.center().x() - window.Width() / 2);
    window.SetTop(available.center().y() - window.Height() / 2);
}

} // namespace

wndMain::wndMain()
    : WindowXPN(MainWindowLayout()), xFinderPage(*this, FinderPage::Description()),
      xDockPage(*this, DockPage::Description()), xiTunesPage(*this, iTunesPage::Description()),
      xMailPage(*this, MailPage::Description()), xQuickTimeXPage(*this, QuickTimeXPage::Description()),
      xSafariPage(*this, SafariPage::Description()), xSpotlightPage(*this, SpotlightPage::Description()) {
    MenuBarView::ShowBar(this);
    CentreOnFrontScreen(*this);
    BuildControls(kControls);
    // The contents of the pages' tab panels.
    BuildControls(FinderPage::LayoutRows());
    BuildControls(DockPage::LayoutRows());
    BuildControls(iTunesPage::LayoutRows());
    BuildControls(MailPage::LayoutRows());
    BuildControls(QuickTimeXPage::LayoutRows());
    BuildControls(SafariPage::LayoutRows());
    BuildControls(SpotlightPage::LayoutRows());
    // The layouts are measured for the Mac's system font; a text that would be
    // cut in this system's wider one takes the font's narrow face.
    for (Label* label : findChildren<Label*>())
        label->CondenseToFit();

    // The sidebar: one column that fills its width, rows of 40 pixels, one
    // row always selected, drawn as a source list.
    SidebarListbox* list = lstPanels();
    list->SetColumnCount(1);
    list->SetHasHeading(false);
    list->SetRowHeight(40);
    list->setFrameShape(QFrame::NoFrame);
    list->SetScrollBarVertical(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->SetSelectionType(0);
    list->SetRequiresSelection(true);
    list->SetHierarchical(false);
    list->SetEnableDrag(false);
    list->SetEnableDragReorder(false);
    list->SetBackgroundStyle(2);
    list->SetSelectionStyle(2);
    list->SkipDefaultIndent = true;
    list->SearchOnKeydown = true;
    list->DefaultSearchColumn = 0;
    list->CustomRowPictureColumn = -1;
    list->HandleMouseDown = false;
    list->HandleUpDownArrows = false;
    list->SetHasRightBorder(false);
    list->CompareRowsCellTag = false;
}

Window* NewMainWindow() {
    return Window::New<wndMain>();
}

bool IsMainWindow(const Window* window) {
    return qobject_cast<const wndMain*>(window) != nullptr;
}

void wndMain::PlaceControl(QObject* control, const ControlSpec& row, QWidget* parent) {
    ControlSpec placed = row;
    const QPoint origin = parent->mapTo(ContentArea(), QPoint(0, 0));
    placed.left -= origin.x();
    placed.top -= origin.y();
    WindowXPN::PlaceControl(control, placed, parent);
}

// ---- Controls

SidebarListbox* wndMain::lstPanels() const {
    return Control<SidebarListbox>(QStringLiteral("lstPanels"));
}
PagePanel* wndMain::panControls() const {
    return Control<PagePanel>(QStringLiteral("panControls"));
}
Label* wndMain::lblThisVersion() const {
    return Control<Label>(QStringLiteral("lblThisVersion"));
}
Canvas* wndMain::cvsVantorReriIcon() const {
    return Control<Canvas>(QStringLiteral("cvsVantorReriIcon"));
}
Label* wndMain::lblBigInfo(int index) const {
    return Control<Label>(QStringLiteral("lblBigInfo"), index);
}
Label* wndMain::lblSmallInfo(int index) const {
    return Control<Label>(QStringLiteral("lblSmallInfo"), index);
}
ccMain_System* wndMain::conMain_System() const {
    return Control<ccMain_System>(QStringLiteral("conMain_System"));
}
ccMain_Miscellaneous* wndMain::conMain_Miscellaneous() const {
    return Control<ccMain_Miscellaneous>(QStringLiteral("conMain_Miscellaneous"));
}
ccMain_Maintenance* wndMain::conMain_Maintenance() const {
    return Control<ccMain_Maintenance>(QStringLiteral("conMain_Maintenance"));
}
ccMain_Tools* wndMain::conMain_Tools() const {
    return Control<ccMain_Tools>(QStringLiteral("conMain_Tools"));
}

// ---- Opening, selecting and drawing

void wndMain::Event_Open() {
    ConfigureControls();
}

void wndMain::ConfigureControls() {
    lblThisVersion()->setText(QStringLiteral("Version ") + App::Instance().ShortVersion());
    cvsVantorReriIcon()->SetBackdrop(GlobalImages::picAppIcon_128x128());
    SidebarListbox* list = lstPanels();
    // One look at the installed applications serves every row.
    const QList<ApplicationBundles::Installed> installed = ApplicationBundles::InstalledApplications();
    for (const SidebarRow& row : kSidebarRows) {
        list->AddRow({QString::fromUtf8(row.title)});
        const Variant tag = row.picture ? QVariant::fromValue(row.picture())
                                        : QVariant::fromValue(std::make_shared<ApplicationXPN>(
                                              QString::fromUtf8(row.bundleIdentifier), installed));
        list->SetRowTag(list->LastIndex(), tag);
    }
    list->SetListIndex(0);
}

void wndMain::lstPanels_Change() {
    panControls()->SetValue(lstPanels()->ListIndex());
    ReloadCurrentPane();
}

void wndMain::ReloadCurrentPane() {
    switch (panControls()->Value()) {
    case 1:
        Finder_LoadSettings();
        break;
    case 2:
        Dock_LoadSettings();
        break;
    case 3:
        iTunes_LoadSettings();
        break;
    case 4:
        Mail_LoadSettings();
        break;
    case 5:
        QuickTimeX_LoadSettings();
        break;
    case 6:
        Safari_LoadSettings();
        break;
    case 7:
        Spotlight_LoadSettings();
        break;
    case 8:
        conMain_System()->System_LoadSettings();
        break;
    case 9:
        conMain_Miscellaneous()->Misc_LoadSettings();
        break;
    case 10:
        conMain_Maintenance()->LoadSettings();
        break;
    case 11:
        conMain_Tools()->LoadSettings();
        break;
    default: // Welcome, or no page
        break;
    }
}

PictureRef wndMain::lstPanels_GetCustomRowIcon(int row) {
    const Variant tag = lstPanels()->RowTag(row);
    if (const auto application = tag.value<ApplicationXPNRef>())
        return application->Icon32;
    if (const auto picture = tag.value<PictureRef>())
        return picture;
    auto empty = std::make_shared<Picture>(32, 32, QImage::Format_ARGB32_Premultiplied);
    empty->fill(Qt::transparent);
    return empty;
}

void wndMain::Event_Paint(QPainter& g) {
    // The divider in the one-pixel column between the sidebar and the pages.
    const QWidget* list = lstPanels();
    const int x = list->x() + list->width();
    g.setPen(SystemColors::DarkBevelColor());
    g.drawLine(x, 0, x, ContentArea()->height());
}

void wndMain::Event_Close() {
    // This window has left the window list already. Without another window
    // nothing would show the menu bar, so the program quits as File > Quit
    // makes it.
    for (int i = 0; i < WindowCount(); ++i)
        if (WindowAt(i)->Visible())
            return;
    MenuBar* bar = MenuBar::Current();
    if (const MenuItem* quit = bar ? bar->Lookup(QStringLiteral("FileQuit")) : nullptr)
        bar->Dispatch(*quit, nullptr);
    else
        QCoreApplication::quit();
}

PictureRef wndMain::FindApplicationIcon(const QString& bundleIdentifier, int32_t size) const {
    const QString found = ApplicationBundles::FindApplication(bundleIdentifier);
    const FolderItem file = found.isEmpty() ? FolderItem() : FolderItem(found);
    if (!file.Exists())
        return nullptr;
    return FolderItemExtension::IconXPN(file, size, false);
}

// ---- The pages' loads

void wndMain::LoadApplicationPage(ApplicationPage& page) {
    CurrentApplicationDetails = lstPanels()->RowTag(lstPanels()->ListIndex()).value<ApplicationXPNRef>();
    page.SetApplication(CurrentApplicationDetails);
    page.Load();
}

void wndMain::Finder_LoadSettings() {
    LoadApplicationPage(xFinderPage);
}
void wndMain::Dock_LoadSettings() {
    LoadApplicationPage(xDockPage);
}
void wndMain::iTunes_LoadSettings() {
    LoadApplicationPage(xiTunesPage);
}
void wndMain::Mail_LoadSettings() {
    LoadApplicationPage(xMailPage);
}
void wndMain::QuickTimeX_LoadSettings() {
    LoadApplicationPage(xQuickTimeXPage);
}
void wndMain::Safari_LoadSettings() {
    LoadApplicationPage(xSafariPage);
}
void wndMain::Spotlight_LoadSettings() {
    CurrentApplicationDetails = nullptr;
    xSpotlightPage.Load();
}

// ---- The page buttons

// clang-format off
void wndMain::btnFinderSaveChanges_Action(int32_t, int32_t) { xFinderPage.Save(); }
void wndMain::btnFinderRevert_Action(int32_t, int32_t) { xFinderPage.Revert(); }
void wndMain::btnFinderDefaults_Action(int32_t, int32_t) { xFinderPage.Defaults(); }
void wndMain::btnFinderShowInFinder_Action(int32_t, int32_t) { xFinderPage.ShowInFinder(); }
void wndMain::btnFinderLaunch_Action(int32_t, int32_t) { xFinderPage.Launch(); }
void wndMain::btnFinderQuit_Action(int32_t, int32_t) { xFinderPage.Quit(); }
void wndMain::btnDockShowInFinder_Action(int32_t, int32_t) { xDockPage.ShowInFinder(); }
void wndMain::btnDockRelaunch_Action(int32_t, int32_t) { xDockPage.Relaunch(); }
void wndMain::btnDockDefaults_Action(int32_t, int32_t) { xDockPage.Defaults(); }
void wndMain::btnDockRevert_Action(int32_t, int32_t) { xDockPage.Revert(); }
void wndMain::btnDockSave_Action(int32_t, int32_t) { xDockPage.Save(); }
void wndMain::btniTunesDefaults_Action(int32_t, int32_t) { xiTunesPage.Defaults(); }
void wndMain::btniTunesRevert_Action(int32_t, int32_t) { xiTunesPage.Revert(); }
void wndMain::btniTunesSave_Action(int32_t, int32_t) { xiTunesPage.Save(); }
void wndMain::btniTunesLaunch_Action(int32_t, int32_t) { xiTunesPage.Launch(); }
void wndMain::btniTunesShow_Action(int32_t, int32_t) { xiTunesPage.ShowInFinder(); }
void wndMain::btniTunesQuit_Action(int32_t, int32_t) { xiTunesPage.Quit(); }
void wndMain::btnMailLaunch_Action(int32_t, int32_t) { xMailPage.Launch(); }
void wndMain::btnMailShow_Action(int32_t, int32_t) { xMailPage.ShowInFinder(); }
void wndMain::btnMailQuit_Action(int32_t, int32_t) { xMailPage.Quit(); }
void wndMain::btnMailSave_Action(int32_t, int32_t) { xMailPage.Save(); }
void wndMain::btnMailRevert_Action(int32_t, int32_t) { xMailPage.Revert(); }
void wndMain::btnMailDefaults_Action(int32_t, int32_t) { xMailPage.Defaults(); }
void wndMain::btnQuickTimeXQuit_Action(int32_t, int32_t) { xQuickTimeXPage.Quit(); }
void wndMain::btnQuickTimeXLaunch_Action(int32_t, int32_t) { xQuickTimeXPage.Launch(); }
void wndMain::btnQuickTimeXShow_Action(int32_t, int32_t) { xQuickTimeXPage.ShowInFinder(); }
void wndMain::btnQuickTimeXSave_Action(int32_t, int32_t) { xQuickTimeXPage.Save(); }
void wndMain::btnQuickTimeXRevert_Action(int32_t, int32_t) { xQuickTimeXPage.Revert(); }
void wndMain::btnQuickTimeXDefaults_Action(int32_t, int32_t) { xQuickTimeXPage.Defaults(); }
void wndMain::btnSafariShow_Action(int32_t, int32_t) { xSafariPage.ShowInFinder(); }
void wndMain::btnSafariLaunch_Action(int32_t, int32_t) { xSafariPage.Launch(); }
void wndMain::btnSafariQuit_Action(int32_t, int32_t) { xSafariPage.Quit(); }
void wndMain::btnSafariSave_Action(int32_t, int32_t) { xSafariPage.Save(); }
void wndMain::btnSafariRevert_Action(int32_t, int32_t) { xSafariPage.Revert(); }
void wndMain::btnSafariDefaults_Action(int32_t, int32_t) { xSafariPage.Defaults(); }
void wndMain::btnDockAdd_RecentServers_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::RecentServers); }
void wndMain::btnDockAdd_RecentApps_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::RecentApps); }
void wndMain::btnDockAdd_RecentDocs_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::RecentDocs); }
void wndMain::btnDockAdd_AppSpacer_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::AppSpacer); }
void wndMain::btnDockAdd_DocsSpacer_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::DocsSpacer); }
void wndMain::btnDockAdd_FavVolumes_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::FavVolumes); }
void wndMain::btnDockAdd_FavItems_Action(int32_t, int32_t) { DockStackTiles::Add(DockStackTiles::FavItems); }
void wndMain::btnSpotlightSave_Action(int32_t, int32_t) { xSpotlightPage.Save(); }
void wndMain::btnSpotlightRevert_Action(int32_t, int32_t) { xSpotlightPage.Revert(); }
void wndMain::btnSpotlightDefaults_Action(int32_t, int32_t) { xSpotlightPage.Defaults(); }
void wndMain::btnSpotlightEnable_Action(int32_t, int32_t) { SpotlightPage::SetIndexing(Control<TexturedButtonXPN>("btnSpotlightEnable")->Caption(), true); }
void wndMain::btnSpotlightDisable_Action(int32_t, int32_t) { SpotlightPage::SetIndexing(Control<TexturedButtonXPN>("btnSpotlightDisable")->Caption(), false); }
// clang-format on
