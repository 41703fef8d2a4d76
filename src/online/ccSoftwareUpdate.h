#pragma once

#include "framework/ControlAccessors.h"
#include "settings/SelectablePage.h"
#include "ui/windows/ContainerXPN.h"

#include <QString>
#include <functional>
#include <optional>

class CheckBox;
class Label;
class ProgressBar;
class PushButton;
class Separator;

// The controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_SOFTWARE_UPDATE_CONTROLS(X) \
    X(Label,       lblDescription)         \
    X(CheckBox,    chkSUCheckAtStartup)    \
    X(PushButton,  btnUpdateCheck)         \
    X(Separator,   Separator1)             \
    X(Label,       lblLastThisCheck)       \
    X(ProgressBar, progUpdates)            \
    X(Label,       lblLastChecked)
// clang-format on

// The Software Update pane of the preferences window: what the last update
// check found and when, the automatic check at launch, and "Check Now". A
// pane of 481 x 215 pixels. The update check shows its progress and result in
// every open pane.
class ccSoftwareUpdate : public ContainerXPN, public SelectablePage {
    Q_OBJECT
public:
    explicit ccSoftwareUpdate(QWidget* parent = nullptr);

    VANTOR_SOFTWARE_UPDATE_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)

    // Shows the stored result of the last check, its time and the launch
    // setting; writes nothing.
    void LoadSettings();
    void LoadPage() override { LoadSettings(); }

    // The update check's writers. Started: the bar at 0 of 100 in place of the
    // time, "Check Now" disabled, "Checking...". Progress: the bar's value and
    // maximum. Ended: the bar hidden, "Check Now" enabled, the result, and the
    // time of the check when there is a new one.
    void ShowCheckStarted();
    void ShowCheckProgress(int value, int maximum);
    void ShowCheckEnded(const QString& result, const std::optional<QString>& checkedAt);

    // The appcast updater's writer: the result and the time of the check,
    // nothing else.
    void ShowLastCheck(const QString& result, const QString& checkedAt);
    // Ticks or clears the launch check box as if the user had clicked it,
    // which stores the setting.
    void ShowCheckAtStartup(bool checked);

    // Runs the action on the Software Update pane of every open window, from
    // the first window of the list to the last, letting the event loop run
    // once after each window.
    static void ForEachOpen(const std::function<void(ccSoftwareUpdate&)>& action);

public slots:
    void chkSUCheckAtStartup_Action();
    void btnUpdateCheck_Action();

protected:
    void Event_Resized() override;
    void Event_Resizing() override;

private:
    // Keeps "Check Now" centred across the pane.
    void CentreButton();

    bool assigningValues = false;
};
