#include "panes/system/ccMain_System.h"

ccMain_System::ccMain_System(QWidget* parent) : ContainerXPN(parent) {
    resize(448, 480);
}

void ccMain_System::System_LoadSettings() {
    // The pane has no controls of its own yet, so there is nothing to reload.
}
