#pragma once

#include "framework/Variant.h"

#include <QComboBox>

// The pop-up menu whose rows carry a tag (the stored value of a setting)
// beside the text the user sees, and which selects a row by text or by tag.
class PopupMenuXPN : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenuXPN(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Appends a row with that text and tag.
    void AddRowWithTagXPN(const QString& text, const Variant& tag);
    // Selects the first row whose tag (byTag) or text matches value; when none
    // does, the first that matches fallback (fallbackIsValue), or else the row
    // whose index fallback gives (-2 for none, -1 selects no row). Texts,
    // tags that are texts included, compare without regard to case. Without a
    // match no row is selected.
    void SetPopupSelectionXPN(const Variant& value, bool byTag, const Variant& fallback,
                              bool fallbackIsValue);

private:
    // The first row that matches value, or -1.
    int Find(const Variant& value, bool byTag) const;
};
