/*
 * Builds the menu bar from tables of rows. Each UntitledN call hands AddMenu a top row and its
 * item rows. AddMenu appends the top item to the bar, then AppendItems looks up that menu by name
 * and appends one item per row. A row's kind picks the MenuItem class that is made. Because
 * AppendItems finds its menu by name, a nested group such as Speech is filled only after its
 * parent item has been appended.
 */
#include "app/menuMain.h"

#include "framework/ApplicationMenuItems.h"
#include "platform/AppVersion.h"

menuMain* menuMain::Instance() {
    // A function-local static is built once, on the first call, and C++ makes that initialisation
    // thread-safe.
    static menuMain* bar = new menuMain; // lives until the process ends
    return bar;
}

menuMain::menuMain() {
    // The menus are appended in this order, File to Help.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

void menuMain::AddMenu(const Row& top, std::initializer_list<Row> items) {
    // The top item is always made auto-enabled and without a shortcut; only the row's name and
    // caption are used.
    Append(new MenuItem(QLatin1String(top.name), top.caption, QString(), true));
    AppendItems(top.name, items);
}

void menuMain::AppendItems(const char* menuName, std::initializer_list<Row> items) {
    // The menu is found by its item name, so it must already be on the bar; AddMenu appends it
    // just before this runs.
    MenuItem* menu = Lookup(QLatin1String(menuName));
    for (const Row& row : items) {
        // Names and shortcuts are ASCII literals wrapped as Latin-1. Captions are already QString,
        // so computed ones such as the product name can be passed.
        const QString name = QLatin1String(row.name);
        const QString& caption = row.caption;
        const QString shortcut = QLatin1String(row.shortcut);
        MenuItem* item = nullptr;
        switch (row.kind) {
        case Kind::Item:
            item = new MenuItem(name, caption, shortcut, row.autoEnable);
            break;
        case Kind::Quit:
            item = new QuitMenuItem(name, caption, shortcut, row.autoEnable);
            break;
        case Kind::Prefs:
            item = new PrefsMenuItem(name, caption, shortcut, row.autoEnable);
            break;
        case Kind::AppleMenu:
            item = new AppleMenuItem(name, caption, shortcut, row.autoEnable);
            break;
        }
        // The default index of -1 marks an ordinary item; the WindowArray row sets 0, which makes
        // it member 0 of its item array.
        item->SetIndex(row.index);
        menu->Append(item);
    }
}

void menuMain::Untitled0() {
    // Separators are ordinary items whose caption is "-", and each one carries its own name.
    AddMenu({"FileMenu", Kind::Item, "&File", "", true},
            {
                {"FileClose", Kind::Item, "Close", "Cmd+W", false},
                {"UntitledSeparator", Kind::Item, "-", "", true},
                {"FileQuit", Kind::Quit, "&Quit", "Cmd+Q", true},
            });
}

void menuMain::Untitled1() {
    AddMenu({"EditMenu", Kind::Item, "&Edit", "", true},
            {
                {"EditUndo", Kind::Item, "&Undo", "Cmd+Z", true},
                {"UntitledMenu1", Kind::Item, "-", "", true},
                {"EditCut", Kind::Item, "Cu&t", "Cmd+X", true},
                {"EditCopy", Kind::Item, "&Copy", "Cmd+C", true},
                {"EditPaste", Kind::Item, "&Paste", "Cmd+V", true},
                {"EditClear", Kind::Item, "&Delete", "", true},
                {"EditSelectAll", Kind::Item, "Select &All", "Cmd+A", true},
                {"UntitledSeparator2", Kind::Item, "-", "", true},
                {"EditSpeech", Kind::Item, "Speech", "", false},
                {"UntitledMenu0", Kind::Item, "-", "", true},
                {"EditPreferences", Kind::Prefs, "Preferences...", "Cmd+,", false},
                {"EditSpecialCharactersCarbon", Kind::Item, "Special Characters...", "", false},
            });
    // Runs after AddMenu so that EditSpeech already exists; the two speech items are appended
    // under it.
    AppendItems("EditSpeech", {
                                  {"SpeechStartSpeaking", Kind::Item, "Start Speaking", "", false},
                                  {"SpeechStopSpeaking", Kind::Item, "Stop Speaking", "", false},
                              });
}

void menuMain::Untitled2() {
    AddMenu({"ViewMenu", Kind::Item, "View", "", true},
            {
                {"ViewCustomizeToolbar", Kind::Item, "Customize Toolbar...", "", false},
                {"ViewHideShowToolbar", Kind::Item, "Show Toolbar", "Cmd+|", false},
            });
}

void menuMain::Untitled3() {
    // The last row is the WindowArray template; WindowArray entries made later are cloned from it
    // and follow the fixed items.
    AddMenu({"WindowMenu", Kind::Item, "Window", "", true},
            {
                {"WindowMinimize", Kind::Item, "Minimize", "Cmd+M", false},
                {"WindowZoom", Kind::Item, "Zoom", "", false},
                {"UntitledSeparator0", Kind::Item, "-", "", false},
                {"WindowMainWindow", Kind::Item, "Main Window", "Cmd+0", false},
                {"UntitledSeparator4", Kind::Item, "-", "", true},
                {"WindowBringAlltoFront", Kind::Item, "Bring All to Front", "", false},
                {"UntitledSeparator1", Kind::Item, "-", "", false},
                // The template of the window entries, member 0 of their item array.
                {"WindowArray", Kind::Item, "", "", false, 0},
            });
}

void menuMain::Untitled4() {
    // The Help and About captions are built from AppVersion::ProductName when the bar is
    // constructed; the last four rows use the AppleMenu kind.
    AddMenu({"HelpMenu", Kind::Item, "Help", "", true},
            {
                {"HelpHelp", Kind::Item, AppVersion::ProductName + QStringLiteral(" Help"), "Cmd+?", false},
                {"UntitledSeparator3", Kind::Item, "-", "", true},
                {"HelpReleaseNotes", Kind::Item, "Release Notes", "", false},
                {"HelpReportaBug", Kind::Item, "Report a Bug...", "", false},
                {"OfficialHelpDivider", Kind::Item, "-", "", true},
                {"HelpAbout", Kind::AppleMenu, QStringLiteral("About ") + AppVersion::ProductName, "", false},
                {"HelpDivider", Kind::AppleMenu, "-", "", true},
                {"HelpCheckforUpdates", Kind::AppleMenu, "Check for Updates", "", false},
                {"OfficialEndHelpDivider", Kind::AppleMenu, "-", "", false},
            });
}
