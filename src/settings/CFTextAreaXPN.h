#pragma once

#include "framework/BoundControl.h"
#include "ui/controls/TextAreaUndo.h"

#include <QString>

// A multi-line entry bound to one key of a preference domain: a text, or with
// the binding's TypeIsNumeric a whole number. The binding's DefaultValue is
// the text shown when the key is absent. The pane synchronises the domain; these operations never do.
class CFTextAreaXPN : public TextAreaUndo, public BoundControl {
    Q_OBJECT
public:
    explicit CFTextAreaXPN(QWidget* parent = nullptr);

    // Writes the text, or with TypeIsNumeric its whole number; empty text
    // removes the key, and numeric text that is not a whole number within 32
    // bits leaves it as it is.
    void SaveValueToSystem() override;
    // Shows the stored value as text, or DefaultValue when the key is absent.
    void LoadSystemValue() override;
    // Shows DefaultValue; reads and writes nothing.
    void LoadDefaultValue() override;
    int BindingOptions() const override { return OptionNumeric; }
};
