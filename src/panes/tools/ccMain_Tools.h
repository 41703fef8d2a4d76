#pragma once

#include "ui/windows/ContainerXPN.h"

// The Tools page: file erasers, the print service's page and the system profile.
// A pane of 448 x 480 pixels that the main window embeds as one of its pages.
class ccMain_Tools : public ContainerXPN {
    Q_OBJECT
public:
    explicit ccMain_Tools(QWidget* parent = nullptr);

    // The Tools page has nothing to load; the main window calls it each time the page is selected.
    void LoadSettings();
};
