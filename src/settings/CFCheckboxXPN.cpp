/*
 * Moves a checkbox's state to and from one Boolean preference through BoundPreference. The
 * binding's Inverted flag applies to the stored value in both directions, but not to DefaultValue.
 */
#include "settings/CFCheckboxXPN.h"

#include "core/CoreFoundationExtension.h"
#include "settings/BoundPreference.h"

CFCheckboxXPN::CFCheckboxXPN(QWidget* parent) : CheckBox(parent) {}

void CFCheckboxXPN::SaveValueToSystem() {
    CFObjectMBS value;
    if (checkState() != Qt::PartiallyChecked)
        value = NewCFBooleanMBS(isChecked() != binding.Inverted);
    BoundPreference::Write(binding, value);
}

void CFCheckboxXPN::LoadSystemValue() {
    const CFObjectMBS value = BoundPreference::Read(binding);
    if (value.IsNone())
        setChecked(binding.DefaultValue.toBool());
    else
        setChecked(CoreFoundationExtension::ToBooleanXPN(value) != binding.Inverted);
}

void CFCheckboxXPN::LoadDefaultValue() {
    setChecked(binding.DefaultValue.toBool());
}
