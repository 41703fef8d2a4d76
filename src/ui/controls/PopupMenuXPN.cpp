/*
 * Selects a combo box row by its text or by its stored tag, trying the value first, then a
 * fallback value or a fallback index.
 */
#include "ui/controls/PopupMenuXPN.h"

namespace {

// Two values are equal as variants; two texts are equal without regard to case.
bool SameValue(const Variant& a, const Variant& b) {
    // Case is ignored only when both are texts; a text and a number compare as variants.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}

} // namespace

void PopupMenuXPN::AddRowWithTagXPN(const QString& text, const Variant& tag) {
    addItem(text, tag);
}

int PopupMenuXPN::Find(const Variant& value, bool byTag) const {
    for (int row = 0; row < count(); ++row) {
        const bool match = byTag ? SameValue(itemData(row), value)
                                 : itemText(row).compare(value.toString(), Qt::CaseInsensitive) == 0;
        if (match)
            return row;
    }
    return -1;
}

void PopupMenuXPN::SetPopupSelectionXPN(const Variant& value, bool byTag, const Variant& fallback,
                                        bool fallbackIsValue) {
    int row = Find(value, byTag);
    // When a fallback value also matches nothing, row stays -1 and no row is selected. For
    // example, fallback 3 with fallbackIsValue false selects row 3.
    if (row < 0 && fallbackIsValue)
        row = Find(fallback, byTag);
    else if (row < 0 && fallback.toInt() != -2)
        row = fallback.toInt();
    setCurrentIndex(row);
}
