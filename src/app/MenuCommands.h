#pragma once

#include <QList>
#include <QPointer>

class MenuItem;

// The application menu commands' share of the program-wide services.
namespace GlobalMethods {

// The window entries now in the Window menu, in its order; the next update
// removes them.
extern QList<QPointer<MenuItem>> xWindowMenuItems;
// The Window menu's template entry has been hidden (at the first update).
extern bool WindowMenuSetup;

// Lists the open document windows in the Window menu anew, front to back, the
// frontmost checked unless it is minimised, and enables "Bring All to Front"
// when a listed window is not minimised.
void CreateWindowMenuEnable();
// Enables the application-wide Edit and Help items.
void EnableGlobalMenuItems();
// Opens the desktop's character map: the first of the known character-map
// programs found on the PATH. A message when there is none or it cannot start.
void ShowSpecialCharacters();
// Brings the program's windows in front of other programs' windows, keeping
// their order.
void BringAllWindowsToFront();

} // namespace GlobalMethods
