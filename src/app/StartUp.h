#pragma once

#include <QString>

// The start-up's share of the program-wide services.
namespace GlobalMethods {

// The program's initialisation: colours, random generator and online checkers,
// the checks of the bundle (executable, pictures, build date), the settings,
// the setup assistant and the unsupported-system warning when they are due,
// the appcast update framework and the crash-log offer. False when the
// program is to end at once; every failure that needs words has shown them.
bool StandardInitialize();
// The start-up ended because the user left the setup assistant with Quit.
bool SetupAssistantQuit();

} // namespace GlobalMethods
