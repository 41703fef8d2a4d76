/*
 * Handles the pane's framework events and raises each to the subclass. Opening adjusts every
 * control, raises Open, sets the active flag, raises Activate and only then repaints, while a
 * later activation or deactivation repaints before its event. Undo resets and repaints are
 * delegated to ControlPasses.
 */
#include "ui/windows/ContainerXPN.h"

#include "ui/windows/ControlPasses.h"
#include "ui/windows/WindowXPN.h"

ContainerXPN::ContainerXPN(QWidget* parent) : ContainerControl(parent) {}

void ContainerXPN::HandleOpen() {
    for (int i = 0; i < ControlCount(); ++i)
        WindowXPN::FixControlGUIXPN(Control(i));
    Event_Open();
    isActive = true;
    Event_Activate();
    ActivateDeactivate();
}

void ContainerXPN::HandleActivate() {
    isActive = true;
    ActivateDeactivate();
    Event_Activate();
}

void ContainerXPN::HandleDeactivate() {
    isActive = false;
    ActivateDeactivate();
    Event_Deactivate();
}

void ContainerXPN::ResetUndo() {
    ControlPasses::ResetUndo(*this);
}

void ContainerXPN::ActivateDeactivate() {
    ControlPasses::Repaint(*this, isActive);
}
