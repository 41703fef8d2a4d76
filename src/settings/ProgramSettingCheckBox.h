#pragma once

#include "framework/BoundControl.h"
#include "framework/CheckBox.h"

// A check box bound to one Boolean setting of the program's own (the
// binding's key, in the scope the settings store chose at start): ticked is
// true. The default is the settings store's; the binding gives only the key.
// Storing writes the key through at once.
class ProgramSettingCheckBox : public CheckBox, public BoundControl {
    Q_OBJECT
    // The pane that holds the box decides when it stores: it may leave its
    // Action alone.
    Q_CLASSINFO("Events", "")
    Q_CLASSINFO("OptionalEvents", "Action")
public:
    explicit ProgramSettingCheckBox(QWidget* parent = nullptr);

    void SaveValueToSystem() override;
    // Shows the stored value, or the store's default when the key is absent.
    void LoadSystemValue() override;
    // Shows the store's default; reads and writes nothing.
    void LoadDefaultValue() override;
    int BindingOptions() const override { return 0; }
};
