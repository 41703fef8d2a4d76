#pragma once

#include "ui/windows/WindowXPN.h"

// The first-run setup assistant. Finishing it stores "CompletedInitialSetup"
// true; leaving it otherwise leaves the setting false, and the program ends.
class wndInitialSetup : public WindowXPN {
    Q_OBJECT
public:
    wndInitialSetup();

    // Fills the assistant and shows its first step.
    void ConfigureControls();
};

// Makes, fills and shows the first-run setup assistant modally; returns when
// the assistant has closed.
void ShowInitialSetupModal();
