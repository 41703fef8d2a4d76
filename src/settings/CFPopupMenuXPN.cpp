/*
 * Maps a pop-up menu's selected row tag to and from a string preference, removing the key when no
 * row or the default row is selected.
 */
#include "settings/CFPopupMenuXPN.h"

#include "settings/BoundPreference.h"

CFPopupMenuXPN::CFPopupMenuXPN(QWidget* parent) : PopupMenuXPN(parent) {}

void CFPopupMenuXPN::LoadDefaultValue() {
    const QString defaultTag = binding.DefaultValue.toString();
    SetPopupSelectionXPN(defaultTag, true, defaultTag, true);
}

void CFPopupMenuXPN::LoadSystemValue() {
    const QString defaultTag = binding.DefaultValue.toString();
    const CFObjectMBS value = BoundPreference::Read(binding);
    // A stored value of any type is matched against the row tags through its Text form.
    SetPopupSelectionXPN(value.IsNone() ? defaultTag : BoundPreference::Text(value), true, defaultTag, true);
}

void CFPopupMenuXPN::SaveValueToSystem() {
    CFObjectMBS value;
    if (currentIndex() >= 0) {
        const QString tag = currentData().toString();
        // The comparison ignores case, so a tag that differs from DefaultValue only in case also
        // removes the key.
        if (tag.compare(binding.DefaultValue.toString(), Qt::CaseInsensitive) != 0)
            value = NewCFStringMBS(tag);
    }
    BoundPreference::Write(binding, value);
}
