#pragma once

#include "framework/ContainerControl.h"

// The base of every container pane. It handles the framework's pane events
// itself and raises each to the subclass (Event_Open, ...):
//
//   Open      after the adjustment pass over its controls; then the pane
//             counts as active, Activate is raised and the drawn controls are
//             marked for redrawing, in that order
//   Activate, after the active flag is set and the drawn controls are marked
//   Deactivate
//   Resized,  at once, nothing else
//   Resizing
class ContainerXPN : public ContainerControl {
    Q_OBJECT
public:
    explicit ContainerXPN(QWidget* parent = nullptr);

    // The pane counts as active.
    bool isActive = false;

    // Makes the current content of each undo-keeping text control of the pane
    // its only undo state.
    void ResetUndo();
    // Marks the pane's drawn controls for redrawing (see ControlPasses).
    void ActivateDeactivate();
    // Sets the active flag alone: no event, no redrawing.
    void PerformActivation() { isActive = true; }

protected:
    void HandleOpen() final;
    void HandleActivate() final;
    void HandleDeactivate() final;
    void HandleResized() final { Event_Resized(); }
    void HandleResizing() final { Event_Resizing(); }
};
