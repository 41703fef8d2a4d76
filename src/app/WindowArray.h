#pragma once

#include "framework/MenuItem.h"

// One entry of the Window menu's list of open windows: a further member of the
// item array "WindowArray", placed after the members already there. Its maker
// sets its caption (the window's title), its Tag (the window's handle) and its
// check mark.
class WindowArray : public MenuItem {
    Q_OBJECT
public:
    // Installs the new entry in the application's menu bar; raises
    // NilObjectException when the application has none.
    WindowArray();
};
