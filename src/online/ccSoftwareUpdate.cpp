/*
 * The Software Update pane: a description, the "check on launch" box, a centred Check Now button
 * and the last-check lines. LoadSettings fills it from preferences. During a check, the update
 * socket reaches every pane of every open window through ForEachOpen. The progress bar and the
 * "Last Checked" label take the same place and are shown in turn: the bar while a check runs, the
 * label otherwise.
 */
#include "online/ccSoftwareUpdate.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/XMLExtension.h"
#include "framework/CheckBox.h"
#include "framework/Date.h"
#include "framework/EventLoop.h"
#include "framework/Label.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "framework/TextFit.h"
#include "framework/Window.h"
#include "online/GlobalMethodsOnline.h"
#include "platform/AppVersion.h"
#include "settings/PageRows.h"

namespace {

namespace Key = CorePreferences::Key;

// Controls locked on the right widen with the pane.
const int kRight = Lock::Left | Lock::Top | Lock::Right;

std::span<const LayoutRow> Controls() {
    // Built once and kept static, so the returned span stays valid. progUpdates and lblLastChecked
    // share the row at 175, which is why one of them is always hidden.
    static const LayoutRow rows[] = {
        Words({.order = 0}, "lblDescription", 20, 14, 441, 32, {}, {},
              "Software Update checks for new and updated versions of [PRODUCT_NAME] by requesting "
              "information from our website.")
            .Locks(kRight)
            .Multiline(),
        Check({.order = 1}, "chkSUCheckAtStartup", 20, 66, 441, "Check for updates on launch"),
        Push({.order = 2}, "btnUpdateCheck", 185, 103, 110, "Check Now"),
        Rule({.order = 3}, "Separator1", -1, 20, 142, 441).Locks(kRight),
        Caption({.order = 4}, 1, 20, 153, 74, "Last check:"),
        Words({.order = 5}, "lblLastThisCheck", 102, 153, 359, 16, {}, {}, "Not checked.").Locks(kRight),
        Placed({.order = 6}, Row<ProgressBar>("progUpdates", 103, 175, 358, 20).Locks(kRight)),
        Words({.order = 7}, "lblLastChecked", 102, 175, 359, 13, "SmallSystem", {}, "Last Checked: Never")
            .Locks(kRight),
    };
    return rows;
}

const QString kProductPlaceholder = QStringLiteral("[PRODUCT_NAME]");

} // namespace

ccSoftwareUpdate::ccSoftwareUpdate(QWidget* parent) : ContainerXPN(parent) {
    // 481 is the 441-wide rows plus the 20 margin on each side.
    resize(481, 215);
    setFocusPolicy(Qt::NoFocus);
    BuildControls(Controls());
    TextFit::Condense(*this);
    // The bar stays hidden until a check starts.
    progUpdates()->hide();
    btnUpdateCheck()->setAutoDefault(false);
}

void ccSoftwareUpdate::LoadSettings() {
    const bool wasAssigning = assigningValues;
    // The flag stops setChecked below from writing the value back to preferences through
    // chkSUCheckAtStartup_Action. The old value is restored, not cleared, so a caller that set the
    // flag keeps it.
    assigningValues = true;
    // The placeholder is replaced in the label's current text, so later calls find nothing left to
    // replace.
    lblDescription()->setText(lblDescription()->text().replace(kProductPlaceholder, AppVersion::ProductName));
    lblLastThisCheck()->setText(CorePreferences::GetPrefsStrValue(Key::SoftwareUpdateLastMsg));
    const double lastCheck = CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck);
    // 0 is the stored value of a program that has never completed a check.
    lblLastChecked()->setText(lastCheck == 0
                                  ? QStringLiteral("Never")
                                  : XMLExtension::NiceDateXPN(Date::FromTotalSeconds(lastCheck), true));
    chkSUCheckAtStartup()->setChecked(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
    assigningValues = wasAssigning;
}

void ccSoftwareUpdate::ShowCheckStarted() {
    lblLastChecked()->hide();
    // Each check starts the bar again at 0 of 100.
    progUpdates()->SetMaximum(100);
    progUpdates()->SetValue(0);
    progUpdates()->show();
    // The button stays disabled until ShowCheckEnded, so this pane cannot start a second check
    // while one is running.
    btnUpdateCheck()->setEnabled(false);
    lblLastThisCheck()->setText(QStringLiteral("Checking..."));
}

void ccSoftwareUpdate::ShowCheckProgress(int value, int maximum) {
    progUpdates()->SetMaximum(maximum);
    progUpdates()->SetValue(value);
}

void ccSoftwareUpdate::ShowCheckEnded(const QString& result, const std::optional<QString>& checkedAt) {
    progUpdates()->hide();
    btnUpdateCheck()->setEnabled(true);
    lblLastThisCheck()->setText(result);
    // An error passes no time, which keeps the previous "Last Checked" text.
    if (checkedAt)
        lblLastChecked()->setText(*checkedAt);
    lblLastChecked()->show();
}

// Only the texts change; the bar, the label's visibility and the button are left as they are.
void ccSoftwareUpdate::ShowLastCheck(const QString& result, const QString& checkedAt) {
    lblLastThisCheck()->setText(result);
    lblLastChecked()->setText(checkedAt);
}

void ccSoftwareUpdate::ShowCheckAtStartup(bool checked) {
    chkSUCheckAtStartup()->setChecked(checked);
}

void ccSoftwareUpdate::ForEachOpen(const std::function<void(ccSoftwareUpdate&)>& action) {
    // The snapshot holds QPointers, so a window closed and deleted during an action or DoEvents
    // becomes null and is skipped.
    for (const QPointer<Window>& window : App::WindowSnapshot()) {
        if (window && !window->IsClosed()) {
            for (ccSoftwareUpdate* pane : window->findChildren<ccSoftwareUpdate*>())
                action(*pane);
        }
        // Events are run after each window, closed or not, so the panes repaint while the socket's
        // event is still being handled.
        DoEvents();
    }
}

void ccSoftwareUpdate::chkSUCheckAtStartup_Action() {
    // Only the user's clicks are stored; changes made by LoadSettings are not.
    if (!assigningValues)
        CorePreferences::SetPrefsValue(Key::CheckUpdatesAtStartup, chkSUCheckAtStartup()->isChecked());
}

void ccSoftwareUpdate::btnUpdateCheck_Action() {
    // true marks the check as user-started, so its result is shown in a message box and an ignored
    // version is still offered.
    GlobalMethods::ShowCheckForUpdates(true);
}

void ccSoftwareUpdate::Event_Resized() {
    CentreButton();
}

void ccSoftwareUpdate::Event_Resizing() {
    CentreButton();
}

void ccSoftwareUpdate::CentreButton() {
    // Checked, since the constructor resizes the pane before BuildControls has made the button. At
    // width 481 a 110-wide button goes to x 185, as in the layout.
    if (PushButton* button = btnUpdateCheck())
        button->move((width() - button->width()) / 2, button->y());
}

#define VANTOR_CONTROLS_OWNER ccSoftwareUpdate
// Also defines the accessor for the label array lblBigInfo.
VANTOR_SOFTWARE_UPDATE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
