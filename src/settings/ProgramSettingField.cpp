/*
 * Shows and stores one text preference through CorePreferences, keeping the last text read or
 * written in mStoredText for Edited.
 */
#include "settings/ProgramSettingField.h"

#include "core/CorePreferences.h"

ProgramSettingField::ProgramSettingField(QWidget* parent) : TextFieldUndo(parent) {}

void ProgramSettingField::SaveValueToSystem() {
    mStoredText = text();
    CorePreferences::SetPrefsValue(binding.Key, mStoredText);
}

void ProgramSettingField::LoadSystemValue() {
    setText(CorePreferences::GetPrefsStrValue(binding.Key));
    // Read back from the field after setText, so mStoredText matches what the field really shows.
    mStoredText = text();
}

void ProgramSettingField::LoadDefaultValue() {
    // mStoredText is left as it was, so Edited is true whenever the default differs from the
    // stored text.
    setText(CorePreferences::GetPrefsDefaultValue(binding.Key).toString());
}
