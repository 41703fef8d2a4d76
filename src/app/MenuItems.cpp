/*
 * Looks menu items up by name on the current menu bar at each call, giving nullptr when no bar is
 * installed.
 */
#include "app/MenuItems.h"

#include "framework/MenuBar.h"

MenuItem* MenuBarItem(const QString& name, int index) {
    MenuBar* bar = MenuBar::Current();
    return bar ? bar->Lookup(name, index) : nullptr;
}

MenuItem* FileClose() {
    return MenuBarItem(QStringLiteral("FileClose"));
}
MenuItem* WindowMinimize() {
    return MenuBarItem(QStringLiteral("WindowMinimize"));
}
MenuItem* WindowZoom() {
    return MenuBarItem(QStringLiteral("WindowZoom"));
}
