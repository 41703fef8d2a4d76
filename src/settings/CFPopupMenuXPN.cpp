#include "settings/CFPopupMenuXPN.h"

#include "settings/BoundPreference.h"

CFPopupMenuXPN::CFPopupMenuXPN(QWidget* parent) : PopupMenuXPN(parent) {}

void CFPopupMenuXPN::LoadDefaultValue() {
    SetPopupSelectionXPN(DefaultValue, true, DefaultValue, true);
}

void CFPopupMenuXPN::LoadSystemValue() {
    const CFObjectMBS value = BoundPreference::Read({Domain, Key, AnyUser, AnyHost});
    const QString wanted = value.IsNone() ? DefaultValue : BoundPreference::Text(value);
    SetPopupSelectionXPN(wanted, true, DefaultValue, true);
}

void CFPopupMenuXPN::SaveValueToSystem() {
    CFObjectMBS value;
    if (currentIndex() >= 0) {
        const QString tag = currentData().toString();
        if (tag.compare(DefaultValue, Qt::CaseInsensitive) != 0)
            value = NewCFStringMBS(tag);
    }
    BoundPreference::Write({Domain, Key, AnyUser, AnyHost}, value);
}
