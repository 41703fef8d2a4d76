#pragma once

// The preferences window's share of the program-wide services (the others are
// in core/GlobalMethods.h, app/StartUp.h, app/MenuCommands.h and
// online/GlobalMethodsOnline.h).
namespace GlobalMethods {

// Brings the preferences window to the front, or opens it on the pane last
// shown.
void ShowPreferencesWindow();

} // namespace GlobalMethods
