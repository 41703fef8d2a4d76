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

std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<Label>("lblBigInfo", 12, 14, 119, 16).Caption("Dashboard").Index(0).Tab(0).Bold(),
        Row<CFCheckboxXPN>("chkDashboardEnabled", 30, 38, 406, 18)
            .Caption("Enabled")
            .Tab(1)
            .Bind({.Domain = kDashboard,
                   .Key = "mcx-disabled",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<CFCheckboxXPN>("chkDashboardDevMode", 30, 64, 406, 18)
            .Caption("Developer mode")
            .Tab(2)
            .Bind({.Domain = kDashboard, .Key = "devmode", .DefaultValue = false, .AnyHost = true}),
        Row<Label>("lblSmallInfo", 48, 86, 388, 26)
            .Font("SmallSystem")
            .Caption("This mode allows widgets to be dragged outside of Dashboard and hover on the desktop.")
            .Index(0)
            .Tab(3)
            .Multiline(),
        Row<Label>("lblBigInfo", 12, 124, 119, 16).Caption("Terminal").Index(1).Tab(4).Bold(),
        Row<CFCheckboxXPN>("chkTerminalShowScrollbar", 30, 148, 406, 18)
            .Caption("Show scrollbar")
            .Tab(5)
            .Bind({.Domain = kTerminal, .Key = "Scrollbar", .DefaultValue = true, .AnyHost = true}),
        Row<CFCheckboxXPN>("chkTerminalFocusFollowsMouse", 30, 174, 406, 18)
            .Caption("Focus follows mouse")
            .Tab(6)
            .Bind({.Domain = kTerminal, .Key = "FocusFollowsMouse", .DefaultValue = false, .AnyHost = true}),
        Row<Label>("lblBigInfo", 12, 204, 119, 16).Caption("Time Machine").Index(2).Tab(7).Bold(),
        Row<CFCheckboxXPN>("chkTimeMachineDisablePrompt", 30, 228, 406, 18)
            .Caption("Disable prompt to use Time Machine for new disks")
            .Tab(8)
            .Bind({.Domain = kTimeMachine,
                   .Key = "DoNotOfferNewDisksForBackup",
                   .DefaultValue = false,
                   .AnyHost = true}),
        Row<CFCheckboxXPN>("chkTimeMachineAllowUsingUnsupportedVolumes", 30, 254, 406, 18)
            .Caption("Allow using unsupported volumes for backup")
            .Tab(9)
            .Bind({.Domain = kSystemPreferences,
                   .Key = "TMShowUnsupportedNetworkVolumes",
                   .DefaultValue = false,
                   .AnyHost = true}),
        Row<Label>("lblBigInfo", 30, 287, 100, 16).Caption("Maximum Size:").Index(4).Tab(10).Align(kRight),
        Row<CFTextFieldXPN>("txtTimeMachineMaxSize", 138, 284, 108, 22)
            .Tab(11)
            .Bind({.Domain = kTimeMachine,
                   .Key = "MaxSize",
                   .DefaultValue = "",
                   .AnyHost = true,
                   .TypeIsNumeric = true}),
        Row<Label>("lblBigInfo", 252, 287, 32, 16).Caption("KB").Index(5).Tab(12),
        Row<Label>("lblSmallInfo", 138, 310, 298, 13)
            .Font("SmallSystem")
            .Caption("Set this value to 0 for unlimited.")
            .Index(1)
            .Tab(13)
            .Multiline(),
        Row<Label>("lblBigInfo", 12, 335, 119, 16).Caption("Help Viewer").Index(3).Tab(14).Bold(),
        Row<CFCheckboxXPN>("chkHelpViewerFloats", 30, 359, 406, 18)
            .Caption("Help Viewer floats above all windows")
            .Tab(15)
            .Bind({.Domain = kHelpViewer,
                   .Key = "NormalWindow",
                   .DefaultValue = true,
                   .AnyHost = true,
                   .Inverted = true}),
        Row<CFCheckboxXPN>("chkHelpViewerDebugging", 30, 385, 406, 18)
            .Caption("Enable debugging")
            .Tab(16)
            .Bind({.Domain = kHelpViewer,
                   .Key = "HelpViewerDebugging",
                   .DefaultValue = false,
                   .AnyHost = true}),
        Row<TexturedButtonXPN>("btnMiscDefaults", 12, 446, 85, 23).Caption("Defaults").Tab(17),
        Row<TexturedButtonXPN>("btnMiscRevert", 230, 446, 75, 23).Caption("Revert").Tab(18),
        Row<TexturedButtonXPN>("btnMiscSaveChanges", 317, 446, 119, 23).Caption("Save Changes").Tab(19),
    };
    return rows;
}

} // namespace

ccMain_Miscellaneous::ccMain_Miscellaneous(QWidget* parent)
    : ContainerXPN(parent), SettingsPage(*this, kPage) {
    resize(448, 480);
    BuildControls(Controls());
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
