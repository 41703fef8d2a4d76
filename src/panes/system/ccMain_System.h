#pragma once

#include "ui/windows/ContainerXPN.h"

// The System page: system-wide hidden settings and the kernel boot mode.
// A pane of 448 x 480 pixels that the main window embeds as one of its pages.
class ccMain_System : public ContainerXPN {
    Q_OBJECT
public:
    explicit ccMain_System(QWidget* parent = nullptr);

    // Reloads the whole pane from the system; the main window calls it each time the page is selected.
    void System_LoadSettings();
};
