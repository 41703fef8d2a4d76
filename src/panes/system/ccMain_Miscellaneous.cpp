/*
 * Builds the Miscellaneous settings page from a table of rows. Each checkbox and the size field is
 * bound through PageKey or PageNumber to a key in one of the five preference domains. The
 * SettingsPage base, driven by kPage, loads, reverts, resets and saves those keys. The button
 * handlers and Misc_LoadSettings only forward to that base. Saving ends the listed processes first
 * and then writes, and AfterWrite afterwards checks the size that was typed.
 */
#include "panes/system/ccMain_Miscellaneous.h"

#include "core/GlobalMethods.h"
#include "framework/Label.h"
#include "settings/BoundPreference.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "settings/PageRows.h"
#include "ui/controls/TexturedButtonXPN.h"

namespace {

const QString kDashboard = QStringLiteral("com.apple.dashboard");
const QString kTerminal = QStringLiteral("com.apple.terminal");
const QString kTimeMachine = QStringLiteral("com.apple.timemachine");
const QString kSystemPreferences = QStringLiteral("com.apple.systempreferences");
const QString kHelpViewer = QStringLiteral("com.apple.helpviewer");

// The processes listed here are the ones the question names: Terminal and Help Viewer are quit,
// and the Dock is restarted. Keep the list and the question's text in step whenever either one is
// edited.
const SettingsPageDescription kPage{
    .domains = {kDashboard, kTerminal, kTimeMachine, kSystemPreferences, kHelpViewer},
    .save = PageSave::EndThenWrite,
    .processes = {QStringLiteral("Terminal"), QStringLiteral("HelpViewer"), QStringLiteral("Dock")},
    .question = QStringLiteral("Applying these changes will quit Terminal, quit Help Viewer, and restart the "
                               "Dock. Are you sure you wish to continue?"),
    .questionAdvice = QStringLiteral("Unsaved changes may be lost."),
};

std::span<const LayoutRow> Controls() {
    // Positions are fixed pixels within the 448-pixel-wide page. The boxes at x 30 with width 406
    // end at 436, the same right edge as the Save Changes button (317 + 119) and the help lines
    // (48 + 388, 138 + 298).
    static const LayoutRow rows[] = {
        Unit({.order = 0}, 0, 12, 14, 119, "Dashboard").Bold(),
        Box({.order = 1}, "chkDashboardEnabled", 30, 38, 406, "Enabled",
            PageKey(kDashboard, "mcx-disabled", true, true)),
        Box({.order = 2}, "chkDashboardDevMode", 30, 64, 406, "Developer mode",
            PageKey(kDashboard, "devmode", false)),
        Help({.order = 3}, 0, 48, 86, 388, 26,
             "This mode allows widgets to be dragged outside of Dashboard and hover on the desktop."),
        Unit({.order = 4}, 1, 12, 124, 119, "Terminal").Bold(),
        Box({.order = 5}, "chkTerminalShowScrollbar", 30, 148, 406, "Show scrollbar",
            PageKey(kTerminal, "Scrollbar", true)),
        Box({.order = 6}, "chkTerminalFocusFollowsMouse", 30, 174, 406, "Focus follows mouse",
            PageKey(kTerminal, "FocusFollowsMouse", false)),
        Unit({.order = 7}, 2, 12, 204, 119, "Time Machine").Bold(),
        Box({.order = 8}, "chkTimeMachineDisablePrompt", 30, 228, 406,
            "Disable prompt to use Time Machine for new disks",
            PageKey(kTimeMachine, "DoNotOfferNewDisksForBackup", false)),
        Box({.order = 9}, "chkTimeMachineAllowUsingUnsupportedVolumes", 30, 254, 406,
            "Allow using unsupported volumes for backup",
            PageKey(kSystemPreferences, "TMShowUnsupportedNetworkVolumes", false)),
        Caption({.order = 10}, 4, 30, 287, 100, "Maximum Size:"),
        Field({.order = 11}, "txtTimeMachineMaxSize", 138, 284, 108, PageNumber(kTimeMachine, "MaxSize", "")),
        Unit({.order = 12}, 5, 252, 287, 32, "KB"),
        Help({.order = 13}, 1, 138, 310, 298, 13, "Set this value to 0 for unlimited."),
        Unit({.order = 14}, 3, 12, 335, 119, "Help Viewer").Bold(),
        Box({.order = 15}, "chkHelpViewerFloats", 30, 359, 406, "Help Viewer floats above all windows",
            PageKey(kHelpViewer, "NormalWindow", true, true)),
        Box({.order = 16}, "chkHelpViewerDebugging", 30, 385, 406, "Enable debugging",
            PageKey(kHelpViewer, "HelpViewerDebugging", false)),
        Button({.order = 17}, "btnMiscDefaults", 12, 446, 85, "Defaults"),
        Button({.order = 18}, "btnMiscRevert", 230, 446, 75, "Revert"),
        Button({.order = 19}, "btnMiscSaveChanges", 317, 446, 119, "Save Changes"),
    };
    return rows;
}

} // namespace

ccMain_Miscellaneous::ccMain_Miscellaneous(QWidget* parent)
    : ContainerXPN(parent), SettingsPage(*this, kPage) {
    resize(448, 480);
    BuildControls(Controls());
    // The limit of 12 matches the mask's twelve places. Even so, a twelve-digit number can reach
    // 999999999999, well past 2147483647, and AfterWrite is where that case is reported.
    txtTimeMachineMaxSize()->SetMask(QStringLiteral("############"));
    txtTimeMachineMaxSize()->SetLimitText(12);
}

#define VANTOR_CONTROLS_OWNER ccMain_Miscellaneous
VANTOR_MISCELLANEOUS_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)

void ccMain_Miscellaneous::btnMiscDefaults_Action(int /*x*/, int /*y*/) {
    // Each handler ignores its x and y and only forwards to the SettingsPage step of the same
    // name.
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

// Worked case: 3000000000 fits in the twelve-place field but exceeds 2147483647, so EntryValue
// refuses it and the message appears after the other settings have been written.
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
