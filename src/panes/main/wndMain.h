#pragma once

#include "ui/windows/WindowXPN.h"

// The program's main window.
class wndMain : public WindowXPN {
    Q_OBJECT
public:
    wndMain();
};
