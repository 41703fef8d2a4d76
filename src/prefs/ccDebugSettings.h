#pragma once

#include "framework/ControlAccessors.h"
#include "settings/SettingsPage.h"
#include "ui/windows/ContainerXPN.h"

class ProgramSettingCheckBox;
class ProgramSettingField;
class TabPanel;

// The pane's controls, each with its class.
// clang-format off
#define VANTOR_DEBUG_SETTINGS_CONTROLS(X) \
    X(TabPanel, tabAdvanced)
// clang-format on

// The preferences window's Debug pane: program settings on its tabs, check
// boxes and text fields, each bound to its key in the layout table. A settings page whose every control
// stores itself: LoadSettings fills them; from then on a box stores its setting the moment it changes, and a
// field when its editing ends (Return, the focus leaving it, the window closing). Nothing is stored while the
// pane is being filled.
class ccDebugSettings : public ContainerXPN, public SettingsPage {
    Q_OBJECT
public:
    explicit ccDebugSettings(QWidget* parent = nullptr);

    // Set while the pane is filled; no change is stored meanwhile.
    bool assigningValues = false;

    // Shows every setting's stored value, or its default when it is not
    // stored, and writes nothing. The flag is restored afterwards, not
    // cleared, so a fill within a fill stays a fill.
    void LoadSettings() override;
    // Stores each text field whose text was edited since it was filled or
    // stored (the window calls it as it closes).
    void FinishEditing();

    VANTOR_DEBUG_SETTINGS_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

private:
    void Store(ProgramSettingCheckBox& box);
    void Store(ProgramSettingField& field);
};
