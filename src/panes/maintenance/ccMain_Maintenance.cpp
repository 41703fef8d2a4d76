#include "panes/maintenance/ccMain_Maintenance.h"

ccMain_Maintenance::ccMain_Maintenance(QWidget* parent) : ContainerXPN(parent) {
    resize(448, 480);
}

void ccMain_Maintenance::LoadSettings() {
    // The pane has no controls of its own yet, so there is nothing to reload.
}
