/*
 * Moves a multi-line entry's text to and from one preference through BoundPreference's entry
 * conversions, never as a percentage.
 */
#include "settings/CFTextAreaXPN.h"

#include "settings/BoundPreference.h"

CFTextAreaXPN::CFTextAreaXPN(QWidget* parent) : TextAreaUndo(parent) {}

void CFTextAreaXPN::SaveValueToSystem() {
    // When EntryValue gives nullopt (numeric text that is not a whole number), Write is skipped
    // and the stored value stays as it is.
    if (const auto value = BoundPreference::EntryValue(Text(), binding.TypeIsNumeric, false))
        BoundPreference::Write(binding, *value);
}

void CFTextAreaXPN::LoadSystemValue() {
    SetText(
        BoundPreference::EntryText(BoundPreference::Read(binding), binding.DefaultValue.toString(), false));
}

void CFTextAreaXPN::LoadDefaultValue() {
    SetText(binding.DefaultValue.toString());
}
