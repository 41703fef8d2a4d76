#pragma once

#include <QString>

class MenuItem;

// Accessors of the application's menu bar: each looks its item up by name on
// every call and gives nullptr when the menu bar holds no such item (or no
// menu bar is installed).
MenuItem* MenuBarItem(const QString& name, int index = -1);

MenuItem* FileClose();
MenuItem* WindowMinimize();
MenuItem* WindowZoom();
