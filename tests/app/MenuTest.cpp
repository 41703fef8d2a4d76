/*
 * Tests of the main menu bar and of the steps that install it. The expected bar is written out as
 * menus of rows, holding name, item class, caption, shortcut and auto-enable, and ExpectItem
 * compares each live item with its row. Other tests cover the item accessors against the installed
 * bar, against an empty bar and against no bar. They also check how WindowArray entries join the
 * Window menu, how a window shows the bar with each item's platform role, how an entry brings its
 * window to the front, and that Quit ends the event loop.
 */
#include "app/App.h"
#include "app/Entry.h"
#include "app/WindowArray.h"
#include "app/menuMain.h"
#include "app/myFileTypes.h"
#include "framework/Application.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/MenuBarView.h"
#include "framework/MenuItems.h"
#include "framework/NilObjectException.h"
#include "framework/Window.h"
#include "support/DialogResponder.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One expected item: its object name, its class name, its caption with the & marking the mnemonic,
// its shortcut in the Cmd+ notation, and its AutoEnable flag.
struct Row {
    const char* name;
    const char* itemClass;
    const char* caption;
    const char* shortcut;
    bool autoEnable;
};

// A top-level menu and the items it holds, in order.
struct Menu {
    Row top;
    std::vector<Row> items;
};

// The menu bar as the program's users know it.
const std::vector<Menu> ExpectedBar = {
    {{"FileMenu", "MenuItem", "&File", "", true},
     {
         {"FileClose", "MenuItem", "Close", "Cmd+W", false},
         {"UntitledSeparator", "MenuItem", "-", "", true},
         {"FileQuit", "QuitMenuItem", "&Quit", "Cmd+Q", true},
     }},
    {{"EditMenu", "MenuItem", "&Edit", "", true},
     {
         {"EditUndo", "MenuItem", "&Undo", "Cmd+Z", true},
         {"UntitledMenu1", "MenuItem", "-", "", true},
         {"EditCut", "MenuItem", "Cu&t", "Cmd+X", true},
         {"EditCopy", "MenuItem", "&Copy", "Cmd+C", true},
         {"EditPaste", "MenuItem", "&Paste", "Cmd+V", true},
         {"EditClear", "MenuItem", "&Delete", "", true},
         {"EditSelectAll", "MenuItem", "Select &All", "Cmd+A", true},
         {"UntitledSeparator2", "MenuItem", "-", "", true},
         {"EditSpeech", "MenuItem", "Speech", "", false},
         {"UntitledMenu0", "MenuItem", "-", "", true},
         {"EditPreferences", "PrefsMenuItem", "Preferences...", "Cmd+,", false},
         {"EditSpecialCharactersCarbon", "MenuItem", "Special Characters...", "", false},
     }},
    {{"ViewMenu", "MenuItem", "View", "", true},
     {
         {"ViewCustomizeToolbar", "MenuItem", "Customize Toolbar...", "", false},
         {"ViewHideShowToolbar", "MenuItem", "Show Toolbar", "Cmd+|", false},
     }},
    {{"WindowMenu", "MenuItem", "Window", "", true},
     {
         {"WindowMinimize", "MenuItem", "Minimize", "Cmd+M", false},
         {"WindowZoom", "MenuItem", "Zoom", "", false},
         {"UntitledSeparator0", "MenuItem", "-", "", false},
         {"WindowMainWindow", "MenuItem", "Main Window", "Cmd+0", false},
         {"UntitledSeparator4", "MenuItem", "-", "", true},
         {"WindowBringAlltoFront", "MenuItem", "Bring All to Front", "", false},
         {"UntitledSeparator1", "MenuItem", "-", "", false},
         {"WindowArray", "MenuItem", "", "", false},
     }},
    {{"HelpMenu", "MenuItem", "Help", "", true},
     {
         {"HelpHelp", "MenuItem", "Vantor Reri Help", "Cmd+?", false},
         {"UntitledSeparator3", "MenuItem", "-", "", true},
         {"HelpReleaseNotes", "MenuItem", "Release Notes", "", false},
         {"HelpReportaBug", "MenuItem", "Report a Bug...", "", false},
         {"OfficialHelpDivider", "MenuItem", "-", "", true},
         {"HelpAbout", "AppleMenuItem", "About Vantor Reri", "", false},
         {"HelpDivider", "AppleMenuItem", "-", "", true},
         {"HelpCheckforUpdates", "AppleMenuItem", "Check for Updates", "", false},
         {"OfficialEndHelpDivider", "AppleMenuItem", "-", "", false},
     }},
};

// The Speech submenu, which is item 8 of the Edit menu, counting Undo as 0.
const Menu ExpectedSpeechMenu = {{"EditSpeech", "MenuItem", "Speech", "", false},
                                 {
                                     {"SpeechStartSpeaking", "MenuItem", "Start Speaking", "", false},
                                     {"SpeechStopSpeaking", "MenuItem", "Stop Speaking", "", false},
                                 }};

// ASSERT_NE returns only from this helper, so for a missing item the test still goes on to the
// rows that follow.
void ExpectItem(const MenuItem* item, const Row& row) {
    ASSERT_NE(item, nullptr) << row.name;
    EXPECT_EQ(item->Name(), row.name);
    // Compares the class name from the Qt meta-object, so a subclass such as QuitMenuItem has to
    // be the exact class in the row.
    EXPECT_STREQ(item->metaObject()->className(), row.itemClass) << row.name;
    EXPECT_EQ(item->Text(), QString::fromUtf8(row.caption)) << row.name;
    // The raw shortcut text is still in the Cmd+ notation; ShortcutKeys gives the platform's key
    // sequence.
    EXPECT_EQ(item->KeyboardShortcut(), row.shortcut) << row.name;
    EXPECT_EQ(item->AutoEnable(), row.autoEnable) << row.name;
}

// Starts the program's entry steps once for the test program.
void Start() {
    // The order matters: file types first, then the application, then its menu handlers.
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
}

} // namespace

TEST(Menu, BarHoldsItsMenusAndItemsInOrder) {
    // The bar is built on first use, without the entry steps.
    const menuMain* bar = menuMain::Instance();
    // The bar holds exactly five top-level menus.
    ASSERT_EQ(bar->Count(), int(ExpectedBar.size()));
    auto expectMenu = [](const MenuItem* top, const Menu& menu) {
        ExpectItem(top, menu.top);
        // Checks the item count before looking at any item, so that a short menu fails at once
        // instead of reading past its end.
        ASSERT_EQ(top->Count(), int(menu.items.size())) << menu.top.name;
        for (int i = 0; i < top->Count(); ++i)
            ExpectItem(top->Item(i), menu.items[i]);
    };
    for (int i = 0; i < bar->Count(); ++i)
        expectMenu(bar->Item(i), ExpectedBar[i]);
    expectMenu(bar->Lookup("EditMenu")->Item(8), ExpectedSpeechMenu);

    // Shortcuts in this platform's keys, the vertical bar of "Show Toolbar"
    // among them.
    EXPECT_EQ(bar->Lookup("ViewHideShowToolbar")->ShortcutKeys(), QKeySequence("Ctrl+|"));
    // Cmd+ becomes Ctrl+ on this platform.
    EXPECT_EQ(bar->Lookup("EditPreferences")->ShortcutKeys(), QKeySequence("Ctrl+,"));
    // The template entry has index 0.
    EXPECT_EQ(bar->Lookup("WindowArray")->Index(), 0);
    // An unknown name gives null rather than throwing.
    EXPECT_EQ(bar->Lookup("NoSuchItem"), nullptr);
    // A second call returns the same bar.
    EXPECT_EQ(menuMain::Instance(), bar);
}

TEST(Menu, EntryStepsInstallTheBarAndTheApplicationsHandlers) {
    // Created before Start, so that it also collects any dialog shown during the entry steps.
    DialogResponder dialogs;
    Start();
    // After the entry steps, the application, the current bar and menuMain all share one bar.
    EXPECT_EQ(App::Instance().MenuBar(), menuMain::Instance());
    EXPECT_EQ(MenuBar::Current(), menuMain::Instance());
    EXPECT_EQ(MenuBar::Application(), &App::Instance());
    // The catch-all file type that InitFileTypes registers.
    EXPECT_EQ(myFileTypes::pEveryFile.Name, "special/any");
    EXPECT_EQ(myFileTypes::pEveryFile.MacType, "????");
    EXPECT_EQ(myFileTypes::pEveryFile.MacCreator, "????");

    // The application answers its items (those that open a window or show a
    // message are tried on their own), and leaves those of the windows and
    // text controls alone.
    for (const char* name :
         {"EditPreferences", "WindowArray", "WindowBringAlltoFront", "HelpReportaBug", "WindowMainWindow"})
        EXPECT_TRUE(App::Instance().HandleMenuCommand(*MenuBar::Current()->Lookup(name))) << name;
    // These belong to windows and text controls, so the application declines them.
    for (const char* name : {"FileClose", "WindowMinimize", "WindowZoom", "EditUndo", "ViewHideShowToolbar"})
        EXPECT_FALSE(App::Instance().HandleMenuCommand(*MenuBar::Current()->Lookup(name))) << name;
    // None of the application's items above showed a dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Help > "Vantor Reri Help", chosen in the menu bar.
    EXPECT_TRUE(MenuBar::Current()->Dispatch(*HelpHelp(), nullptr));
    // Exactly one dialog: the help item's message.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Sorry, there is no additional help available for Vantor Reri.");
    EXPECT_EQ(dialogs.shown[0].description,
              "If you need assistance, please contact Tarvel Software technical support.");
    // The help message is shown as a modal dialog.
    EXPECT_TRUE(dialogs.shown[0].modal);

    // Help > Check for Updates starts a check; what it tells is the update
    // check's own business.
    EXPECT_TRUE(App::Instance().HandleMenuCommand(*MenuBar::Current()->Lookup("HelpCheckforUpdates")));
}

TEST(Menu, AccessorsFindTheirItemsAnewEveryTime) {
    Start();
    // Accessors with a different return type are wrapped in lambdas, so that every row fits
    // MenuItem*().
    const struct {
        MenuItem* (*accessor)();
        const char* name;
    } accessors[] = {
        {FileClose, "FileClose"},
        {EditUndo, "EditUndo"},
        {EditSelectAll, "EditSelectAll"},
        {SpeechStartSpeaking, "SpeechStartSpeaking"},
        {SpeechStopSpeaking, "SpeechStopSpeaking"},
        {[]() -> MenuItem* { return EditPreferences(); }, "EditPreferences"},
        {EditSpecialCharactersCarbon, "EditSpecialCharactersCarbon"},
        {ViewCustomizeToolbar, "ViewCustomizeToolbar"},
        {ViewHideShowToolbar, "ViewHideShowToolbar"},
        {WindowMinimize, "WindowMinimize"},
        {WindowZoom, "WindowZoom"},
        {WindowMainWindow, "WindowMainWindow"},
        {WindowBringAlltoFront, "WindowBringAlltoFront"},
        {HelpHelp, "HelpHelp"},
        {HelpReleaseNotes, "HelpReleaseNotes"},
        {HelpReportaBug, "HelpReportaBug"},
        {OfficialHelpDivider, "OfficialHelpDivider"},
        {[]() -> MenuItem* { return HelpAbout(); }, "HelpAbout"},
        {[]() -> MenuItem* { return HelpCheckforUpdates(); }, "HelpCheckforUpdates"},
        {[]() -> MenuItem* { return OfficialEndHelpDivider(); }, "OfficialEndHelpDivider"},
    };
    for (const auto& entry : accessors) {
        MenuItem* item = entry.accessor();
        ASSERT_NE(item, nullptr) << entry.name;
        EXPECT_EQ(item->Name(), entry.name);
        // A second call finds the same item again.
        EXPECT_EQ(entry.accessor(), item) << entry.name;
    }

    // Against a bar without these items, or without a bar, they find nothing;
    // a window entry cannot be made without a bar.
    MenuBar empty;
    // Tries the accessors once against an empty bar and once against no bar at all.
    for (MenuBar* bar : {&empty, static_cast<MenuBar*>(nullptr)}) {
        // Replaces the application's bar, which the accessors consult on every call.
        App::Instance().SetMenuBar(bar);
        for (const auto& entry : accessors)
            EXPECT_EQ(entry.accessor(), nullptr) << entry.name;
        // WindowArrayItem also finds nothing without the bar's Window menu.
        EXPECT_EQ(WindowArrayItem(0), nullptr);
    }
    // The loop leaves the bar set to null, so constructing an entry throws.
    EXPECT_THROW(new WindowArray, NilObjectException);
    // Puts the real bar back for the tests that follow.
    App::Instance().SetMenuBar(menuMain::Instance());
}

TEST(Menu, WindowEntriesJoinTheTemplatesItemArray) {
    Start();
    // Index 0 is the template, a child of the Window menu.
    MenuItem* templateItem = WindowArrayItem(0);
    ASSERT_NE(templateItem, nullptr);
    EXPECT_EQ(templateItem->parent(), MenuBar::Current()->Lookup("WindowMenu"));
    // With no entries yet, index 1 finds nothing.
    EXPECT_EQ(WindowArrayItem(1), nullptr);

    // Each new entry takes the next index after the template, so these two get 1 and 2.
    auto* first = new WindowArray;
    auto* second = new WindowArray;
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(second->Index(), 2);
    EXPECT_EQ(first->Name(), "WindowArray");
    EXPECT_FALSE(first->AutoEnable());
    EXPECT_EQ(first->Text(), "");
    EXPECT_EQ(WindowArrayItem(1), first);
    EXPECT_EQ(WindowArrayItem(2), second);
    EXPECT_EQ(WindowArrayItem(0), templateItem);
    const MenuItem* windowMenu = MenuBar::Current()->Lookup("WindowMenu");
    // The menu's eight defined items plus the two new entries make ten.
    ASSERT_EQ(windowMenu->Count(), 10);
    EXPECT_EQ(windowMenu->Item(8), first);
    EXPECT_EQ(windowMenu->Item(9), second);

    // A window entry that no longer exists is an error of the caller.
    EXPECT_THROW(App::Instance()._WindowArray_Action(7), NilObjectException);
    // Closing an entry removes it from the item array, so index 1 finds nothing afterwards.
    first->Close();
    second->Close();
    EXPECT_EQ(WindowArrayItem(1), nullptr);
}

TEST(Menu, WindowsShowTheBarAndPlatformItemsKeepTheirPlace) {
    Start();
    // A plain window, 300 by 200.
    Window* window = Window::New<Window>(Window::Layout{"Vantor Reri", 300, 200});
    // Puts the menu bar on this window.
    MenuBarView::ShowBar(window);
    window->Show();
    const QList<QAction*> menus = window->menuBar()->actions();
    // The window's bar shows the five top-level menus.
    ASSERT_EQ(menus.size(), 5);
    QStringList titles;
    for (const QAction* menu : menus)
        titles.append(menu->text());
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "View", "Window", "Help"}));

    QHash<QString, QAction*> byText;
    for (const QAction* menu : menus)
        for (QAction* action : menu->menu()->actions())
            byText.insert(action->text(), action);
    // The Cmd+W shortcut reaches Qt as Ctrl+W.
    EXPECT_EQ(byText.value("Close")->shortcut(), QKeySequence("Ctrl+W"));
    // Each item class maps to a Qt menu role: the preferences item and quit item get theirs, the
    // About item gets an application-specific role, and a plain item has none.
    EXPECT_EQ(byText.value("Preferences...")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(byText.value("&Quit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(byText.value("About Vantor Reri")->menuRole(), QAction::ApplicationSpecificRole);
    EXPECT_EQ(byText.value("Release Notes")->menuRole(), QAction::NoRole);
    // Closes the window once the checks are done.
    window->Close();
}

TEST(Menu, WindowEntryBringsItsWindowToTheFront) {
    Start();
    Window* back = Window::New<Window>(Window::Layout{"Back", 200, 100});
    back->Show();
    Window* front = Window::New<Window>(Window::Layout{"Front", 200, 100});
    front->Show();
    ASSERT_EQ(Window::WindowAt(0), front);

    auto* entry = new WindowArray;
    // The entry's tag is a window handle; this one points the entry at the back window.
    entry->SetTag(back->Handle());
    // Dispatching the entry with Front in front moves Back to the front.
    EXPECT_TRUE(MenuBar::Current()->Dispatch(*entry, front));
    EXPECT_EQ(Window::WindowAt(0), back);

    // An entry whose window has gone finds nothing and changes nothing.
    entry->SetTag(-5);
    // -5 matches no open window, so the action still counts as handled and leaves the order alone.
    EXPECT_TRUE(App::Instance()._WindowArray_Action(entry->Index()));
    EXPECT_EQ(Window::WindowAt(0), back);
    // Closes the entry before the windows it could point to.
    entry->Close();
    back->Close();
    front->Close();
}

TEST(Menu, QuitItemQuitsTheApplication) {
    Start();
    bool handled = false;
    // A zero-delay timer runs once Application::Run has started the event loop.
    QTimer::singleShot(0, [&] {
        handled = MenuBar::Current()->Dispatch(*MenuBar::Current()->Lookup("FileQuit"), nullptr);
        // A fallback exit code of 7; Run returning 0 instead shows that Quit ended the loop first.
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    // Blocks in the event loop until the dispatched Quit ends it.
    EXPECT_EQ(Application::Run(), 0);
    EXPECT_TRUE(handled);
}
