#include "panes/tools/ccMain_Tools.h"

ccMain_Tools::ccMain_Tools(QWidget* parent) : ContainerXPN(parent) {
    resize(448, 480);
}

void ccMain_Tools::LoadSettings() {}
