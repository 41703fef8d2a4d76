#pragma once

#include "ui/windows/ContainerXPN.h"

// The Maintenance page: maintenance tasks, erasers with their sizes, and the periodic scripts.
// A pane of 448 x 480 pixels that the main window embeds as one of its pages.
class ccMain_Maintenance : public ContainerXPN {
    Q_OBJECT
public:
    explicit ccMain_Maintenance(QWidget* parent = nullptr);

    // Shows when the periodic scripts last ran and recomputes the log and cache sizes; the main window calls
    // it each time the page is selected.
    void LoadSettings();
};
