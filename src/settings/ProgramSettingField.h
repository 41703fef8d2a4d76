#pragma once

#include "framework/BoundControl.h"
#include "ui/controls/TextFieldUndo.h"

// A single-line entry bound to one text setting of the program's own (the
// binding's key, in the scope the settings store chose at start). Empty text
// removes the key. The default is the settings store's; the binding gives
// only the key. Storing writes the key through at once.
class ProgramSettingField : public TextFieldUndo, public BoundControl {
    Q_OBJECT
public:
    explicit ProgramSettingField(QWidget* parent = nullptr);

    void SaveValueToSystem() override;
    // Shows the stored text, or the store's default when the key is absent.
    void LoadSystemValue() override;
    // Shows the store's default; reads and writes nothing.
    void LoadDefaultValue() override;
    int BindingOptions() const override { return 0; }

    // The text differs from what was last shown from the store or stored.
    bool Edited() const { return text() != mStoredText; }

private:
    QString mStoredText;
};
