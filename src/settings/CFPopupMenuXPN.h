#pragma once

#include "framework/BoundControl.h"
#include "ui/controls/PopupMenuXPN.h"

#include <QString>

// A pop-up menu bound to one text key of a preference domain: each row's tag
// is a value of the key. The caller fills the rows before loading. Choosing
// the row of the binding's DefaultValue (the tag of the application's own
// default) removes
// the key instead of writing the default. The pane synchronises the domain;
// these operations never do.
class CFPopupMenuXPN : public PopupMenuXPN, public BoundControl {
    Q_OBJECT
public:
    explicit CFPopupMenuXPN(QWidget* parent = nullptr);

    // Selects the first row tagged DefaultValue, or no row.
    void LoadDefaultValue() override;
    // Selects the first row tagged with the stored value read as text (or
    // DefaultValue when the key is absent); else the row of DefaultValue;
    // else no row.
    void LoadSystemValue() override;
    // Writes the selected row's tag as a string; no row selected, or the row
    // of DefaultValue (in any case), removes the key.
    void SaveValueToSystem() override;
    int BindingOptions() const override { return 0; }
};
