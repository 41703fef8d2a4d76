#pragma once

#include "framework/MenuItem.h"

// Menu items that the platform shows in the application menu, where it has
// one (Mac OS X): they keep their names, handlers and enabling.

// Shown in the application menu, in the order in which they stand.
class AppleMenuItem : public MenuItem {
    Q_OBJECT
public:
    using MenuItem::MenuItem;
};

// The application menu's Preferences item.
class PrefsMenuItem : public MenuItem {
    Q_OBJECT
public:
    using MenuItem::MenuItem;
};

// The application menu's Quit item: choosing it asks the application to quit
// when no handler takes the command.
class QuitMenuItem : public MenuItem {
    Q_OBJECT
public:
    using MenuItem::MenuItem;
};
