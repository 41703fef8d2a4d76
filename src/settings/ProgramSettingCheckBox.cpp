/*
 * Reads and writes one Boolean preference through CorePreferences, using only the binding's key.
 */
#include "settings/ProgramSettingCheckBox.h"

#include "core/CorePreferences.h"
#include "core/GlobalMethods.h"

ProgramSettingCheckBox::ProgramSettingCheckBox(QWidget* parent) : CheckBox(parent) {}

void ProgramSettingCheckBox::SaveValueToSystem() {
    CorePreferences::SetPrefsValue(binding.Key, isChecked());
}

void ProgramSettingCheckBox::LoadSystemValue() {
    setChecked(CorePreferences::GetPrefsBoolValue(binding.Key));
}

void ProgramSettingCheckBox::LoadDefaultValue() {
    const Variant value = CorePreferences::GetPrefsDefaultValue(binding.Key);
    // An invalid default shows the box unticked; only a valid one goes through CBool.
    setChecked(value.isValid() && GlobalMethods::CBool(value));
}
