#pragma once

#include "framework/Variant.h"

#include <QString>

// Where a bound control keeps its value: one key of a preference domain, for
// the current or any user and the current or any host, and how the value is
// shown. A layout row gives it; an empty key binds nothing.
struct Binding {
    QString Domain;
    QString Key;
    // Shown when the key is absent: a check box's check mark, otherwise the
    // text (or pop-up menu tag) shown.
    Variant DefaultValue;
    bool AnyUser = false;
    bool AnyHost = false;
    // Check boxes: ticked stores false.
    bool Inverted = false;
    // Text entries: the text is a whole number.
    bool TypeIsNumeric = false;
    // Text fields: a numeric value is a fraction shown as a percentage.
    bool NumericIsFloatPercent = false;

    bool IsBound() const { return !Key.isEmpty(); }
};

// A control that shows and stores one preference (the check box, pop-up menu,
// text field and text area of settings/). A pane reaches its bound controls
// through ControlOwner::BoundControls and calls these without knowing which
// kind each one is. None of them synchronises the domain.
class BoundControl {
public:
    // The binding options a control understands beyond domain, key, default
    // and scope; the layout builder refuses a row that sets another.
    enum Option { OptionInverted = 1, OptionNumeric = 2, OptionPercent = 4 };

    virtual ~BoundControl() = default;

    // Shows the stored value, or the default when the key is absent.
    virtual void LoadSystemValue() = 0;
    // Stores what the control shows.
    virtual void SaveValueToSystem() = 0;
    // Shows the default; reads and writes nothing.
    virtual void LoadDefaultValue() = 0;
    virtual int BindingOptions() const = 0;

    Binding binding;
};
