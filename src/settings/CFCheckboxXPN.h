#pragma once

#include "framework/BoundControl.h"
#include "framework/CheckBox.h"

#include <QString>

// A checkbox bound to one Boolean key of a preference domain. Ticked means
// true, or false when Inverted. The binding's DefaultValue (a Boolean) is the
// check mark shown when the key is absent, not the stored Boolean. The pane
// synchronises the domain before loading, before saving and after saving;
// these operations never do.
class CFCheckboxXPN : public CheckBox, public BoundControl {
    Q_OBJECT
    // A bound check box stores its own value: a pane may leave its Action alone.
    Q_CLASSINFO("Events", "")
    Q_CLASSINFO("OptionalEvents", "Action")
public:
    explicit CFCheckboxXPN(QWidget* parent = nullptr);

    // Writes the Boolean of the check mark; the mixed state removes the key.
    void SaveValueToSystem() override;
    // Shows the stored value read as a Boolean, or DefaultValue when absent.
    void LoadSystemValue() override;
    // Shows DefaultValue; reads and writes nothing.
    void LoadDefaultValue() override;
    int BindingOptions() const override { return OptionInverted; }
};
