/*
 * The framework checkbox, raising Action to its owner on every check-state change.
 */
#include "framework/CheckBox.h"

#include "framework/Control.h"

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    // stateChanged also fires when the program sets the state, so those changes raise Action too.
    connect(this, &QCheckBox::stateChanged, this, [this] { Events::Raise(this, "Action"); });
}
