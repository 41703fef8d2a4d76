/*
 * Builds a window-list menu entry as member 0 of its item array and clones it into the
 * application's menu bar.
 */
#include "app/WindowArray.h"

#include "app/App.h"
#include "framework/NilObjectException.h"

WindowArray::WindowArray() : MenuItem(QStringLiteral("WindowArray"), QString(), QString(), false) {
    SetIndex(0);
    MenuBar* bar = App::Instance().MenuBar();
    if (!bar)
        throw NilObjectException();
    bar->InstallClone(this);
}
