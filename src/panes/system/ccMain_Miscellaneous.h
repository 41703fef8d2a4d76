#pragma once

#include "ui/windows/ContainerXPN.h"

// The Miscellaneous page: Dashboard, Terminal, Time Machine and Help Viewer settings.
// A pane of 448 x 480 pixels that the main window embeds as one of its pages.
class ccMain_Miscellaneous : public ContainerXPN {
    Q_OBJECT
public:
    explicit ccMain_Miscellaneous(QWidget* parent = nullptr);

    // Reloads the pane's settings from the system; the main window calls it each time the page is selected.
    void Misc_LoadSettings();
};
