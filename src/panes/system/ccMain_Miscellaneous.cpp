#include "panes/system/ccMain_Miscellaneous.h"

ccMain_Miscellaneous::ccMain_Miscellaneous(QWidget* parent) : ContainerXPN(parent) {
    resize(448, 480);
}

void ccMain_Miscellaneous::Misc_LoadSettings() {
    // The pane has no controls of its own yet, so there is nothing to reload.
}
