#pragma once

#include <QString>
#include <cstdint>

class AppleMenuItem;
class MenuItem;
class PrefsMenuItem;

// Accessors of the application's menu bar: each looks its item up by name on
// every call and gives nullptr when the menu bar holds no such item (or no
// menu bar is installed).
MenuItem* MenuBarItem(const QString& name, int index = -1);

MenuItem* FileClose();
MenuItem* EditUndo();
MenuItem* EditSelectAll();
MenuItem* SpeechStartSpeaking();
MenuItem* SpeechStopSpeaking();
PrefsMenuItem* EditPreferences();
MenuItem* EditSpecialCharactersCarbon();
MenuItem* ViewCustomizeToolbar();
MenuItem* ViewHideShowToolbar();
MenuItem* WindowMinimize();
MenuItem* WindowZoom();
MenuItem* WindowMainWindow();
MenuItem* WindowBringAlltoFront();
MenuItem* HelpHelp();
MenuItem* HelpReleaseNotes();
MenuItem* HelpReportaBug();
MenuItem* OfficialHelpDivider();
AppleMenuItem* HelpAbout();
AppleMenuItem* HelpCheckforUpdates();
AppleMenuItem* OfficialEndHelpDivider();

// The member of the Window menu's item array "WindowArray" with that index: 0
// is the template, the window entries follow. (The class of the entries is
// WindowArray, hence the accessor's longer name.)
MenuItem* WindowArrayItem(int32_t index);
