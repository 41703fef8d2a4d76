#pragma once

#include "framework/ControlAccessors.h"
#include "settings/SettingsPage.h"
#include "ui/windows/ContainerXPN.h"

class CFCheckboxXPN;
class CFTextFieldXPN;
class Label;
class TexturedButtonXPN;

// The page's controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_MISCELLANEOUS_CONTROLS(X)                              \
    X(CFCheckboxXPN,     chkDashboardEnabled)                         \
    X(CFCheckboxXPN,     chkDashboardDevMode)                         \
    X(CFCheckboxXPN,     chkTerminalShowScrollbar)                    \
    X(CFCheckboxXPN,     chkTerminalFocusFollowsMouse)                \
    X(CFCheckboxXPN,     chkTimeMachineDisablePrompt)                 \
    X(CFCheckboxXPN,     chkTimeMachineAllowUsingUnsupportedVolumes)  \
    X(CFTextFieldXPN,    txtTimeMachineMaxSize)                       \
    X(CFCheckboxXPN,     chkHelpViewerFloats)                         \
    X(CFCheckboxXPN,     chkHelpViewerDebugging)                      \
    X(TexturedButtonXPN, btnMiscDefaults)                             \
    X(TexturedButtonXPN, btnMiscRevert)                               \
    X(TexturedButtonXPN, btnMiscSaveChanges)
// clang-format on

// The "Miscellaneous" page of the main window: hidden settings of Dashboard,
// Terminal, Time Machine and Help Viewer. Nothing is written until "Save
// Changes", which ends Terminal, Help Viewer and the Dock first, so that none
// of them writes its old settings over the new ones as it quits.
class ccMain_Miscellaneous : public ContainerXPN, public SettingsPage {
    Q_OBJECT
public:
    explicit ccMain_Miscellaneous(QWidget* parent = nullptr);

    // The controls, each by its name; the arrays' members by their index.
    VANTOR_MISCELLANEOUS_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)

public slots:
    virtual void btnMiscDefaults_Action(int x, int y);
    virtual void btnMiscRevert_Action(int x, int y);
    virtual void btnMiscSaveChanges_Action(int x, int y);

public:
    // The page's load (SettingsPage::Load): shows the stored value of every
    // setting; the main window calls it each time it shows the page.
    virtual void Misc_LoadSettings();
    void LoadPage() override { Misc_LoadSettings(); }

protected:
    // Tells the user when the size typed was too large to be stored.
    void AfterWrite() override;
};
