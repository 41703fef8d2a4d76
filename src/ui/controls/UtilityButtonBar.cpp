#include "ui/controls/UtilityButtonBar.h"

UtilityButtonBar::UtilityButtonBar(QWidget* parent) : Canvas(parent) {}
