#pragma once

#include <QString>

class SUUpdaterMBS;

// The start-up's share of the program-wide services.
namespace GlobalMethods {

// The appcast update framework has loaded; its updater, else nil.
extern bool AppcastLoaded;
extern SUUpdaterMBS* xAppcastChecker;

// The program's initialisation: colours, random generator and online checkers,
// the checks of the bundle (executable, pictures, build date), the settings,
// the setup assistant and the unsupported-system warning when they are due,
// the appcast update framework and the crash-log offer. False when the
// program is to end at once; every failure that needs words has shown them.
bool StandardInitialize();
// The start-up ended because the user left the setup assistant with Quit.
bool SetupAssistantQuit();

// Loads the appcast update framework when the bundle carries it and makes its
// updater, automatic checking off, with the feed address; otherwise the
// program's own update check serves. A missing framework writes one debug-log
// line; one that refuses to load, or is of another version, shows why.
void LoadAppcastFramework();

// The address of the appcast feed, with the program's name and version and
// the system's name and version as its query.
QString AppcastFeedURL();

} // namespace GlobalMethods
