#include "settings/CFCheckboxXPN.h"

#include "core/CoreFoundationExtension.h"
#include "settings/BoundPreference.h"

CFCheckboxXPN::CFCheckboxXPN(QWidget* parent) : CheckBox(parent) {}

void CFCheckboxXPN::SaveValueToSystem() {
    CFObjectMBS value;
    if (checkState() != Qt::PartiallyChecked)
        value = NewCFBooleanMBS(isChecked() != Inverted);
    BoundPreference::Write({Domain, Key, AnyUser, AnyHost}, value);
}

void CFCheckboxXPN::LoadSystemValue() {
    const CFObjectMBS value = BoundPreference::Read({Domain, Key, AnyUser, AnyHost});
    if (value.IsNone())
        setChecked(DefaultValue);
    else
        setChecked(CoreFoundationExtension::ToBooleanXPN(value) != Inverted);
}

void CFCheckboxXPN::LoadDefaultValue() {
    setChecked(DefaultValue);
}
