#include "settings/CFTextAreaXPN.h"

#include "settings/BoundPreference.h"

CFTextAreaXPN::CFTextAreaXPN(QWidget* parent) : TextAreaUndo(parent) {}

void CFTextAreaXPN::SaveValueToSystem() {
    if (const auto value = BoundPreference::EntryValue(Text(), TypeIsNumeric, false))
        BoundPreference::Write({Domain, Key, AnyUser, AnyHost}, *value);
}

void CFTextAreaXPN::LoadSystemValue() {
    SetText(BoundPreference::EntryText(BoundPreference::Read({Domain, Key, AnyUser, AnyHost}), DefaultValue,
                                       false));
}

void CFTextAreaXPN::LoadDefaultValue() {
    SetText(DefaultValue);
}
