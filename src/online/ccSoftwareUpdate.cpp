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

namespace {

namespace Key = CorePreferences::Key;

const int kRight = Lock::Left | Lock::Top | Lock::Right;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<Label>,       .name = "lblDescription",      .left = 20,  .top = 14,  .width = 441, .height = 32, .locks = kRight,                             .caption = "Software Update checks for new and updated versions of [PRODUCT_NAME] by requesting information from our website.", .tabIndex = 0, .multiline = true},
    {.make = Make<CheckBox>,    .name = "chkSUCheckAtStartup", .left = 20,  .top = 66,  .width = 441, .height = 18,                                              .caption = "Check for updates on launch",                                                                                           .tabIndex = 1},
    {.make = Make<PushButton>,  .name = "btnUpdateCheck",      .left = 185, .top = 103, .width = 110, .height = 20,                                              .caption = "Check Now",                                                                                                             .tabIndex = 2},
    {.make = Make<Separator>,   .name = "Separator1",          .left = 20,  .top = 142, .width = 441, .height = 2,  .locks = kRight,                                                                                                                                                                                                 .tabIndex = 3},
    {.make = Make<Label>,       .name = "lblBigInfo",          .left = 20,  .top = 153, .width = 74,  .height = 16,                                              .caption = "Last check:",                                                                          .index = 1,                       .tabIndex = 4, .textAlign = Qt::AlignRight},
    {.make = Make<Label>,       .name = "lblLastThisCheck",    .left = 102, .top = 153, .width = 359, .height = 16, .locks = kRight,                             .caption = "Not checked.",                                                                                                          .tabIndex = 5},
    {.make = Make<ProgressBar>, .name = "progUpdates",         .left = 103, .top = 175, .width = 358, .height = 20, .locks = kRight,                                                                                                                                                                                                 .tabIndex = 6},
    {.make = Make<Label>,       .name = "lblLastChecked",      .left = 102, .top = 175, .width = 359, .height = 13, .locks = kRight, .font = "SmallSystem", .caption = "Last Checked: Never",                                                                                                 .tabIndex = 7},
};
// clang-format on

const QString kProductPlaceholder = QStringLiteral("[PRODUCT_NAME]");

} // namespace

ccSoftwareUpdate::ccSoftwareUpdate(QWidget* parent) : ContainerXPN(parent) {
    resize(481, 215);
    setFocusPolicy(Qt::NoFocus);
    BuildControls(kControls);
    TextFit::Condense(*this);
    progUpdates()->hide();
    btnUpdateCheck()->setAutoDefault(false);
}

// clang-format off
Label* ccSoftwareUpdate::lblDescription() const { return Control<Label>(QStringLiteral("lblDescription")); }
CheckBox* ccSoftwareUpdate::chkSUCheckAtStartup() const { return Control<CheckBox>(QStringLiteral("chkSUCheckAtStartup")); }
PushButton* ccSoftwareUpdate::btnUpdateCheck() const { return Control<PushButton>(QStringLiteral("btnUpdateCheck")); }
Separator* ccSoftwareUpdate::Separator1() const { return Control<Separator>(QStringLiteral("Separator1")); }
Label* ccSoftwareUpdate::lblBigInfo(int index) const { return Control<Label>(QStringLiteral("lblBigInfo"), index); }
Label* ccSoftwareUpdate::lblLastThisCheck() const { return Control<Label>(QStringLiteral("lblLastThisCheck")); }
ProgressBar* ccSoftwareUpdate::progUpdates() const { return Control<ProgressBar>(QStringLiteral("progUpdates")); }
Label* ccSoftwareUpdate::lblLastChecked() const { return Control<Label>(QStringLiteral("lblLastChecked")); }
// clang-format on

void ccSoftwareUpdate::LoadSettings() {
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    lblDescription()->setText(lblDescription()->text().replace(kProductPlaceholder, QStringLiteral("Vantor Reri")));
    lblLastThisCheck()->setText(CorePreferences::GetPrefsStrValue(Key::SoftwareUpdateLastMsg));
    const double lastCheck = CorePreferences::GetPrefsNumberValue(Key::SoftwareUpdateLastCheck);
    lblLastChecked()->setText(lastCheck == 0
                                  ? QStringLiteral("Never")
                                  : XMLExtension::NiceDateXPN(Date::FromTotalSeconds(lastCheck), true));
    chkSUCheckAtStartup()->setChecked(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
    assigningValues = wasAssigning;
}

void ccSoftwareUpdate::ShowCheckStarted() {
    lblLastChecked()->hide();
    progUpdates()->SetMaximum(100);
    progUpdates()->SetValue(0);
    progUpdates()->show();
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
    if (checkedAt)
        lblLastChecked()->setText(*checkedAt);
    lblLastChecked()->show();
}

void ccSoftwareUpdate::ForEachOpen(const std::function<void(ccSoftwareUpdate&)>& action) {
    for (const QPointer<Window>& window : App::WindowSnapshot()) {
        if (window && !window->IsClosed()) {
            for (ccSoftwareUpdate* pane : window->findChildren<ccSoftwareUpdate*>())
                action(*pane);
        }
        DoEvents();
    }
}

void ccSoftwareUpdate::chkSUCheckAtStartup_Action() {
    if (!assigningValues)
        CorePreferences::SetPrefsValue(Key::CheckUpdatesAtStartup, chkSUCheckAtStartup()->isChecked());
}

void ccSoftwareUpdate::btnUpdateCheck_Action() {
    GlobalMethods::ShowCheckForUpdates(true);
}

void ccSoftwareUpdate::Event_Resized() {
    CentreButton();
}

void ccSoftwareUpdate::Event_Resizing() {
    CentreButton();
}

void ccSoftwareUpdate::CentreButton() {
    if (PushButton* button = btnUpdateCheck())
        button->move((width() - button->width()) / 2, button->y());
}
