#include "panes/system/ccMain_Miscellaneous.h"

#include "core/GlobalMethods.h"
#include "framework/Label.h"
#include "settings/BoundPreference.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "ui/controls/TexturedButtonXPN.h"

namespace {

const QString kDashboard = QStringLiteral("com.apple.dashboard");
const QString kTerminal = QStringLiteral("com.apple.terminal");
const QString kTimeMachine = QStringLiteral("com.apple.timemachine");
const QString kSystemPreferences = QStringLiteral("com.apple.systempreferences");
const QString kHelpViewer = QStringLiteral("com.apple.helpviewer");

const SettingsPageDescription kPage{
    .domains = {kDashboard, kTerminal, kTimeMachine, kSystemPreferences, kHelpViewer},
    .save = PageSave::EndThenWrite,
    .processes = {QStringLiteral("Terminal"), QStringLiteral("HelpViewer"), QStringLiteral("Dock")},
    .question = QStringLiteral("Applying these changes will quit Terminal, quit Help Viewer, and restart the "
                               "Dock. Are you sure you wish to continue?"),
    .questionAdvice = QStringLiteral("Unsaved changes may be lost."),
};

const Qt::Alignment kRight = Qt::AlignRight;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<Label>,             .name = "lblBigInfo",                                 .left = 12,  .top = 14,  .width = 119, .height = 16,                        .caption = "Dashboard",                                                                              .index = 0, .tabIndex = 0,                                                                                                             .bold = true},
    {.make = Make<CFCheckboxXPN>,     .name = "chkDashboardEnabled",                        .left = 30,  .top = 38,  .width = 406, .height = 18,                        .caption = "Enabled",                                                                                            .tabIndex = 1,  .binding = {.Domain = kDashboard,         .Key = "mcx-disabled",                    .DefaultValue = true,  .AnyHost = true, .Inverted = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkDashboardDevMode",                        .left = 30,  .top = 64,  .width = 406, .height = 18,                        .caption = "Developer mode",                                                                                     .tabIndex = 2,  .binding = {.Domain = kDashboard,         .Key = "devmode",                         .DefaultValue = false, .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblSmallInfo",                               .left = 48,  .top = 86,  .width = 388, .height = 26, .font = "SmallSystem", .caption = "This mode allows widgets to be dragged outside of Dashboard and hover on the desktop.", .index = 0, .tabIndex = 3,                                                                                                             .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",                                 .left = 12,  .top = 124, .width = 119, .height = 16,                        .caption = "Terminal",                                                                               .index = 1, .tabIndex = 4,                                                                                                             .bold = true},
    {.make = Make<CFCheckboxXPN>,     .name = "chkTerminalShowScrollbar",                   .left = 30,  .top = 148, .width = 406, .height = 18,                        .caption = "Show scrollbar",                                                                                     .tabIndex = 5,  .binding = {.Domain = kTerminal,          .Key = "Scrollbar",                       .DefaultValue = true,  .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkTerminalFocusFollowsMouse",               .left = 30,  .top = 174, .width = 406, .height = 18,                        .caption = "Focus follows mouse",                                                                                .tabIndex = 6,  .binding = {.Domain = kTerminal,          .Key = "FocusFollowsMouse",               .DefaultValue = false, .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                                 .left = 12,  .top = 204, .width = 119, .height = 16,                        .caption = "Time Machine",                                                                           .index = 2, .tabIndex = 7,                                                                                                             .bold = true},
    {.make = Make<CFCheckboxXPN>,     .name = "chkTimeMachineDisablePrompt",                .left = 30,  .top = 228, .width = 406, .height = 18,                        .caption = "Disable prompt to use Time Machine for new disks",                                                   .tabIndex = 8,  .binding = {.Domain = kTimeMachine,       .Key = "DoNotOfferNewDisksForBackup",     .DefaultValue = false, .AnyHost = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkTimeMachineAllowUsingUnsupportedVolumes", .left = 30,  .top = 254, .width = 406, .height = 18,                        .caption = "Allow using unsupported volumes for backup",                                                         .tabIndex = 9,  .binding = {.Domain = kSystemPreferences, .Key = "TMShowUnsupportedNetworkVolumes", .DefaultValue = false, .AnyHost = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                                 .left = 30,  .top = 287, .width = 100, .height = 16,                        .caption = "Maximum Size:",                                                                          .index = 4, .tabIndex = 10,                                                                                                            .textAlign = kRight},
    {.make = Make<CFTextFieldXPN>,    .name = "txtTimeMachineMaxSize",                      .left = 138, .top = 284, .width = 108, .height = 22,                                                                                                                                         .tabIndex = 11, .binding = {.Domain = kTimeMachine,       .Key = "MaxSize",                         .DefaultValue = "",    .AnyHost = true, .TypeIsNumeric = true}},
    {.make = Make<Label>,             .name = "lblBigInfo",                                 .left = 252, .top = 287, .width = 32,  .height = 16,                        .caption = "KB",                                                                                     .index = 5, .tabIndex = 12},
    {.make = Make<Label>,             .name = "lblSmallInfo",                               .left = 138, .top = 310, .width = 298, .height = 13, .font = "SmallSystem", .caption = "Set this value to 0 for unlimited.",                                                     .index = 1, .tabIndex = 13,                                                                                                            .multiline = true},
    {.make = Make<Label>,             .name = "lblBigInfo",                                 .left = 12,  .top = 335, .width = 119, .height = 16,                        .caption = "Help Viewer",                                                                            .index = 3, .tabIndex = 14,                                                                                                            .bold = true},
    {.make = Make<CFCheckboxXPN>,     .name = "chkHelpViewerFloats",                        .left = 30,  .top = 359, .width = 406, .height = 18,                        .caption = "Help Viewer floats above all windows",                                                               .tabIndex = 15, .binding = {.Domain = kHelpViewer,        .Key = "NormalWindow",                    .DefaultValue = true,  .AnyHost = true, .Inverted = true}},
    {.make = Make<CFCheckboxXPN>,     .name = "chkHelpViewerDebugging",                     .left = 30,  .top = 385, .width = 406, .height = 18,                        .caption = "Enable debugging",                                                                                   .tabIndex = 16, .binding = {.Domain = kHelpViewer,        .Key = "HelpViewerDebugging",             .DefaultValue = false, .AnyHost = true}},
    {.make = Make<TexturedButtonXPN>, .name = "btnMiscDefaults",                            .left = 12,  .top = 446, .width = 85,  .height = 23,                        .caption = "Defaults",                                                                                           .tabIndex = 17},
    {.make = Make<TexturedButtonXPN>, .name = "btnMiscRevert",                              .left = 230, .top = 446, .width = 75,  .height = 23,                        .caption = "Revert",                                                                                             .tabIndex = 18},
    {.make = Make<TexturedButtonXPN>, .name = "btnMiscSaveChanges",                         .left = 317, .top = 446, .width = 119, .height = 23,                        .caption = "Save Changes",                                                                                       .tabIndex = 19},
};
// clang-format on

} // namespace

ccMain_Miscellaneous::ccMain_Miscellaneous(QWidget* parent)
    : ContainerXPN(parent), SettingsPage(*this, kPage) {
    resize(448, 480);
    BuildControls(kControls);
    txtTimeMachineMaxSize()->SetMask(QStringLiteral("############"));
    txtTimeMachineMaxSize()->SetLimitText(12);
}

// clang-format off
Label* ccMain_Miscellaneous::lblBigInfo(int index) const { return Control<Label>(QStringLiteral("lblBigInfo"), index); }
Label* ccMain_Miscellaneous::lblSmallInfo(int index) const { return Control<Label>(QStringLiteral("lblSmallInfo"), index); }
CFCheckboxXPN* ccMain_Miscellaneous::chkDashboardEnabled() const { return Control<CFCheckboxXPN>(QStringLiteral("chkDashboardEnabled")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkDashboardDevMode() const { return Control<CFCheckboxXPN>(QStringLiteral("chkDashboardDevMode")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkTerminalShowScrollbar() const { return Control<CFCheckboxXPN>(QStringLiteral("chkTerminalShowScrollbar")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkTerminalFocusFollowsMouse() const { return Control<CFCheckboxXPN>(QStringLiteral("chkTerminalFocusFollowsMouse")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkTimeMachineDisablePrompt() const { return Control<CFCheckboxXPN>(QStringLiteral("chkTimeMachineDisablePrompt")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkTimeMachineAllowUsingUnsupportedVolumes() const { return Control<CFCheckboxXPN>(QStringLiteral("chkTimeMachineAllowUsingUnsupportedVolumes")); }
CFTextFieldXPN* ccMain_Miscellaneous::txtTimeMachineMaxSize() const { return Control<CFTextFieldXPN>(QStringLiteral("txtTimeMachineMaxSize")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkHelpViewerFloats() const { return Control<CFCheckboxXPN>(QStringLiteral("chkHelpViewerFloats")); }
CFCheckboxXPN* ccMain_Miscellaneous::chkHelpViewerDebugging() const { return Control<CFCheckboxXPN>(QStringLiteral("chkHelpViewerDebugging")); }
TexturedButtonXPN* ccMain_Miscellaneous::btnMiscDefaults() const { return Control<TexturedButtonXPN>(QStringLiteral("btnMiscDefaults")); }
TexturedButtonXPN* ccMain_Miscellaneous::btnMiscRevert() const { return Control<TexturedButtonXPN>(QStringLiteral("btnMiscRevert")); }
TexturedButtonXPN* ccMain_Miscellaneous::btnMiscSaveChanges() const { return Control<TexturedButtonXPN>(QStringLiteral("btnMiscSaveChanges")); }
// clang-format on

void ccMain_Miscellaneous::btnMiscDefaults_Action(int /*x*/, int /*y*/) {
    Defaults();
}

void ccMain_Miscellaneous::btnMiscRevert_Action(int /*x*/, int /*y*/) {
    Revert();
}

void ccMain_Miscellaneous::btnMiscSaveChanges_Action(int /*x*/, int /*y*/) {
    Save();
}

void ccMain_Miscellaneous::Misc_LoadSettings() {
    Load();
}

void ccMain_Miscellaneous::AfterWrite() {
    // A size beyond 32 bits would be stored as another number: the field
    // leaves the key as it was, and the user is told.
    if (!BoundPreference::EntryValue(txtTimeMachineMaxSize()->text(), true, false))
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("The maximum size of Time Machine backups was not changed.\n\n"
                           "Please enter a whole number of kilobytes no larger than "
                           "2147483647."),
            false, true);
}
