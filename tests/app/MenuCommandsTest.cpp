/*
 * Tests of the Window menu, menu commands and shortcuts. Each test first runs the program's entry
 * steps through Start. It then opens document windows that count their menu updates, and drives
 * the current menu bar through Update, Dispatch or key presses. The results are read from
 * GlobalMethods::xWindowMenuItems, from the enabled state of items, from recorded service calls,
 * from dialogs collected by DialogResponder, and from the window order given by Window::WindowAt.
 * The X11 test loads the X libraries at run time and is skipped on other platforms.
 */
#include "app/MenuCommands.h"
#include "app/App.h"
#include "app/Entry.h"
#include "app/Services.h"
#include "app/wndAbout.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/MenuItems.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/QtPrinters.h"
#include "support/TempFixture.h"
#include "ui/windows/WindowXPN.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The entry steps run in this order: file types, then the application instance, then the
// application's menu handlers. Every test calls this before it uses App::Instance or
// MenuBar::Current.
void Start() {
    Entry::InitFileTypes();
    Entry::NewAppInstance();
    Entry::ApplicationAddMenuHandlers();
}

// A document window of the program that counts its menu updates.
class wndDocument : public WindowXPN {
    Q_OBJECT
public:
    // The frame goes straight into the window layout; the listing test passes 3 and 1 for two
    // windows it expects the Window menu to leave out.
    explicit wndDocument(const QString& title, int frame = 0)
        : WindowXPN({.title = title, .width = 200, .height = 100, .frame = frame}) {}
    // Counts calls of Event_EnableMenuItems; the shortcut tests compare it before and after a key
    // press to see that the menu update ran.
    int updates = 0;

protected:
    // Counts the update instead of changing any item, so the items keep the state the application
    // gives them.
    void Event_EnableMenuItems() override { ++updates; }
};

// Each window opened later comes in front of the earlier ones, which is why three opens give the
// order Third, Second, First.
wndDocument* Open(const QString& title, int frame = 0) {
    wndDocument* window = Window::New<wndDocument>(title, frame);
    window->Show();
    return window;
}

// The Window menu's entries as "caption" or "caption ✓" for a checked one.
QStringList Entries() {
    QStringList entries;
    // Reads the entries in their stored order, which the tests expect to be front to back.
    for (const QPointer<MenuItem>& entry : GlobalMethods::xWindowMenuItems)
        entries << entry->Text() + (entry->Checked() ? " ✓" : "");
    return entries;
}

// Sets an environment variable for the test's time.
class ScopedEnv {
public:
    // Saves the old value with qgetenv before replacing it, so that the destructor can put it back
    // when the test ends.
    ScopedEnv(const char* name, const QByteArray& value) : mName(name), mOld(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() { qputenv(mName, mOld); }

private:
    // Points to the caller's string, which must outlive this object; the string literals used here
    // do.
    const char* mName;
    QByteArray mOld;
};

} // namespace

TEST(WindowMenu, ListsTheOpenWindowsFrontToBackAndChecksTheFrontOne) {
    Start();
    QPointer<wndDocument> first = Open("First");
    QPointer<wndDocument> second = Open("Second");
    QPointer<wndDocument> third = Open("Third");
    MenuBar* bar = MenuBar::Current();

    // The window passed to Update is taken as the front one, and its entry is the one that gets
    // the check mark.
    bar->Update(third);
    EXPECT_EQ(Entries(), QStringList({"Third ✓", "Second", "First"}));
    // Item 0 is the template from the menu definition; it stays hidden, and the real entries are
    // numbered from 1.
    EXPECT_FALSE(WindowArrayItem(0)->Visible());
    const MenuItem* windowMenu = bar->Lookup("WindowMenu");
    for (int i = 0; i < 3; ++i) {
        const MenuItem* entry = GlobalMethods::xWindowMenuItems[i];
        // The entries follow the Window menu's eight defined items, so for i = 0, 1, 2 they sit at
        // positions 8, 9 and 10.
        EXPECT_EQ(windowMenu->Item(8 + i), entry);
        EXPECT_TRUE(entry->Enabled());
        // Index 0 belongs to the template, so the index of each entry is one more than its place
        // in the list.
        EXPECT_EQ(entry->Index(), i + 1);
    }
    // The tag holds the window's handle; the third entry, the back-most, belongs to the first
    // window.
    EXPECT_EQ(GlobalMethods::xWindowMenuItems[2]->Tag().toInt(), first->Handle());
    EXPECT_TRUE(WindowBringAlltoFront()->Enabled());

    // The window's menus (in its bar while no main window is open) hold the
    // entries with the check mark.
    QCoreApplication::processEvents();
    // Lets posted events run, so that the window's own menu bar has been built before its actions
    // are read.
    QMenu* shown = nullptr;
    for (QAction* menu : third->menuBar()->actions())
        if (menu->text() == "Window")
            shown = menu->menu();
    ASSERT_NE(shown, nullptr);
    // Emitting aboutToShow refreshes the menu the same way it is refreshed when a user opens it.
    emit shown->aboutToShow();
    QStringList captions;
    for (const QAction* action : shown->actions())
        if (action->isVisible() && !action->isSeparator())
            captions << action->text() + (action->isChecked() ? " ✓" : "");
    // Only visible, non-separator actions are counted, so the hidden template and the separators
    // do not appear in this list.
    EXPECT_EQ(captions, QStringList({"Minimize", "Zoom", "Main Window", "Bring All to Front", "Third ✓",
                                     "Second", "First"}));

    // One closes meanwhile: its entry does nothing, and the next update drops it.
    const int secondIndex = GlobalMethods::xWindowMenuItems[1]->Index();
    // The second window is closed before the next update, so its entry still exists while its
    // window is already gone.
    second->Close();
    // The action still reports the command as handled, and the window order stays as it was.
    EXPECT_TRUE(App::Instance()._WindowArray_Action(secondIndex));
    EXPECT_EQ(Window::WindowAt(0), third);
    bar->Update(third);
    EXPECT_EQ(Entries(), QStringList({"Third ✓", "First"}));
    // After the update only two entries remain, so index 3 finds nothing.
    EXPECT_EQ(WindowArrayItem(3), nullptr);

    // Choosing an entry brings its window to the front.
    EXPECT_TRUE(bar->Dispatch(*GlobalMethods::xWindowMenuItems[1], third));
    // Entry 1 now belongs to the first window, because the closed one has been dropped;
    // dispatching it moves that window to the front.
    EXPECT_EQ(Window::WindowAt(0), first);
    bar->Update(first);
    EXPECT_EQ(Entries(), QStringList({"First ✓", "Third"}));
    first->Close();
    third->Close();
}

TEST(WindowMenu, LeavesOutWindowsThatAreNotListedAndChecksOnlyAFrontListedOne) {
    Start();
    // Two windows share one caption, and each is still listed.
    QPointer<wndDocument> main = Open("Vantor Reri");
    QPointer<wndDocument> same = Open("Vantor Reri");
    QPointer<wndDocument> hidden = Open("Hidden");
    // A hidden window is expected to be left out of the list.
    hidden->Hide();
    // Frames 3 and 1 are expected to be left out of the list, like the hidden window.
    QPointer<wndDocument> floating = Open("Floating", 3);
    QPointer<wndDocument> dialog = Open("Dialog", 1);
    QPointer<wndDocument> unlisted = Open("Preferences");
    // A window that opts out is not listed, even though it is open and in front.
    unlisted->IncludeInWindowMenu = false;
    // The front window is unlisted, so neither of the two listed entries gets a check mark.
    MenuBar::Current()->Update(unlisted);
    EXPECT_EQ(Entries(), QStringList({"Vantor Reri", "Vantor Reri"}));
    // Same captions, each entry with its own window.
    EXPECT_NE(GlobalMethods::xWindowMenuItems[0]->Tag(), GlobalMethods::xWindowMenuItems[1]->Tag());

    // A minimised window is listed unchecked, even in front; with every listed
    // window minimised, "Bring All to Front" stays disabled.
    for (Window* window : {unlisted.data(), dialog.data(), floating.data(), hidden.data()})
        window->Close();
    // Minimising the front window leaves its entry unchecked, while the other window, still shown,
    // keeps "Bring All to Front" enabled.
    same->Minimize();
    MenuBar::Current()->Update(same);
    EXPECT_EQ(Entries(), QStringList({"Vantor Reri", "Vantor Reri"}));
    EXPECT_TRUE(WindowBringAlltoFront()->Enabled());
    // Once both listed windows are minimised, the same update disables "Bring All to Front".
    main->Minimize();
    MenuBar::Current()->Update(same);
    EXPECT_EQ(Entries().size(), 2);
    EXPECT_FALSE(WindowBringAlltoFront()->Enabled());
    main->Close();
    same->Close();
    // With no window open and no front window, the update empties the list.
    MenuBar::Current()->Update(nullptr);
    EXPECT_EQ(Entries(), QStringList());
}

TEST(WindowMenu, UpdateEnablesTheApplicationsItems) {
    Start();
    QPointer<wndDocument> window = Open("Document");
    struct Row {
        const char* item;
        bool withWindow;
        bool withoutWindow;
    };
    // clang-format off
    const Row table[] = {
        {"EditPreferences",             true,  true},
        {"EditSpecialCharactersCarbon", true,  true},
        {"WindowMainWindow",            true,  true},
        {"WindowBringAlltoFront",       true,  false},
        {"HelpHelp",                    true,  true},
        {"HelpReleaseNotes",            true,  true},
        {"HelpReportaBug",              true,  true},
        {"HelpAbout",                   true,  true},
        {"HelpCheckforUpdates",         true,  true},
        {"FileClose",                   true,  false},
        {"WindowMinimize",              true,  false},
        {"WindowZoom",                  true,  false},
        {"ViewCustomizeToolbar",        false, false},
        {"ViewHideShowToolbar",         false, false},
        {"SpeechStartSpeaking",         false, false},
        {"SpeechStopSpeaking",          false, false},
        {"EditSpeech",                  false, false},
        {"EditUndo",                    true,  true},
        {"FileQuit",                    true,  true},
    };
    // clang-format on
    MenuBar::Current()->Update(window);
    // First column of the table: one document window is open and passed as the front window.
    for (const Row& row : table)
        EXPECT_EQ(MenuBar::Current()->Lookup(row.item)->Enabled(), row.withWindow) << row.item;
    // Second column: the window is closed first, so the update sees no window; this turns off the
    // items that act on a window, namely Close, Minimize, Zoom and Bring All to Front.
    window->Close();
    MenuBar::Current()->Update(nullptr);
    for (const Row& row : table)
        EXPECT_EQ(MenuBar::Current()->Lookup(row.item)->Enabled(), row.withoutWindow) << row.item;
}

// The commands whose work lies above app/ reach the services installed for
// it, and nothing else.
TEST(MenuCommands, PreferencesUpdatesAndBugReportsReachTheInstalledServices) {
    Start();
    QStringList called;
    // Keeps the installed services so that they can be put back at the end of the test.
    const AppServices program = Services();
    // The copy keeps every other service as the program has it; only the three fields assigned
    // below are replaced.
    AppServices recording = program;
    recording.showPreferencesWindow = [&] { called << "preferences"; };
    recording.showCheckForUpdates = [&](bool userStarted) {
        // A bool argument is written as 1 or 0, so "updates 1" shows that the menu item passes
        // true for userStarted.
        called << QString("updates %1").arg(userStarted);
    };
    recording.showReportABug = [&] { called << "bug report"; };
    InstallAppServices(recording);
    const MenuItem* items[] = {EditPreferences(), HelpCheckforUpdates(), HelpReportaBug()};
    for (const MenuItem* item : items)
        EXPECT_TRUE(MenuBar::Current()->Dispatch(*item, nullptr));
    // Puts the program's services back before the test ends, because the recording lambdas capture
    // the local list by reference.
    InstallAppServices(program);
    EXPECT_EQ(called, QStringList({"preferences", "updates 1", "bug report"}));
}

TEST(MenuCommands, AboutAndBringAllToFront) {
    Start();
    // Collects every message dialog shown while it lives; the test ends by checking that none was
    // shown.
    DialogResponder dialogs;
    QPointer<wndDocument> back = Open("Back");
    QPointer<wndDocument> front = Open("Front");
    // The two windows keep their order: Front is still first and Back second.
    EXPECT_TRUE(MenuBar::Current()->Dispatch(*WindowBringAlltoFront(), front));
    EXPECT_EQ(Window::WindowAt(0), front);
    EXPECT_EQ(Window::WindowAt(1), back);

    EXPECT_TRUE(MenuBar::Current()->Dispatch(*HelpAbout(), front));
    // The About window is expected to be the new front window.
    auto* about = qobject_cast<wndAbout*>(Window::WindowAt(0));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->Visible());
    // The About window has no entry of its own.
    MenuBar::Current()->Update(about);
    EXPECT_EQ(Entries(), QStringList({"Front", "Back"}));
    about->Close();
    back->Close();
    front->Close();
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(MenuCommands, SpecialCharactersOpensACharacterMapFromThePath) {
    Start();
    DialogResponder dialogs;
    TempFixture fixture;
    // A fresh folder that holds no program, which the test then makes the only folder on PATH.
    const QString bin = fixture.work("bin");
    QDir().mkpath(bin);
    // With PATH limited to this empty folder, the character map program cannot be found.
    ScopedEnv path("PATH", bin.toUtf8());

    // No character map: the failure message.
    EXPECT_TRUE(App::Instance()._EditSpecialCharactersCarbon_Action());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "The Character Palette could not be shown due to an error.");
    EXPECT_EQ(dialogs.shown[0].description, "Error: -9874");
    // The failure message is shown as a modal dialog.
    EXPECT_TRUE(dialogs.shown[0].modal);

    // One on the PATH: it starts, and nothing is shown.
    const QString started = fixture.work("started");
    // Writes an executable shell script under the name the command looks for; when run, it writes
    // its own $0 into the "started" file.
    TempFixture::write(bin + "/kcharselect", ("#!/bin/sh\necho \"$0\" > '" + started + "'\n").toUtf8(), 0755);
    EXPECT_TRUE(MenuBar::Current()->Dispatch(*EditSpecialCharactersCarbon(), nullptr));
    // The shell makes the file before it writes the line.
    EXPECT_TRUE(RunEventsUntil([&] { return TempFixture::read(started).endsWith('\n'); }));
    // $0 is the full path inside the PATH folder, which shows the program was found through PATH.
    EXPECT_EQ(TempFixture::read(started).trimmed(), (bin + "/kcharselect").toUtf8());
    // Starting the program succeeded, so no further dialog was added to the one from the failed
    // attempt.
    EXPECT_EQ(dialogs.shown.size(), 1);
}

// Shortcuts run the menu update first, so that the items they stand for are
// enabled. A shifted character ("Cmd+?" is Ctrl+Shift+/ on this keyboard)
// comes with Shift, which the item's shortcut does not name.
TEST(MenuShortcuts, ShortcutsEnableTheirItemsFirst) {
    Start();
    DialogResponder dialogs;
    QPointer<wndDocument> window = Open("Document");
    // Makes the window active so that the key press reaches the menu shortcuts.
    QApplication::setActiveWindow(window);
    // The shortcut Cmd+? matches a question mark typed with Control only; the help item then shows
    // its message.
    QTest::keyClick(window, Qt::Key_Question, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Sorry, there is no additional help available for Vantor Reri.");
    // The count before the press, to compare against after the next shortcut.
    const int updates = window->updates;
    // "Show Toolbar" stays disabled in both columns of the update table, yet its shortcut still
    // runs one menu update.
    QTest::keyClick(window, Qt::Key_Bar, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->updates, updates + 1);
    window->Close();
}

// With the main window closed, another window of the program carries the menu
// bar, so that Window > Main Window is reached by mouse, and by Cmd+0.
TEST(MenuShortcuts, WithoutTheMainWindowTheOtherWindowsCarryTheMenuBar) {
    Start();
    // Opens the main window, which starts out as the program's only window.
    App::Instance().OpenMainWindow();
    ASSERT_EQ(Window::WindowCount(), 1);
    QPointer<Window> main = Window::WindowAt(0);
    QPointer<wndDocument> window = Open("Document");
    QCoreApplication::processEvents();
    // While the main window is open it carries the menu bar, and the document's own bar stays
    // hidden.
    EXPECT_TRUE(main->menuBar()->isVisible());
    EXPECT_FALSE(window->menuBar()->isVisible());
    // The outer size before the bar moves to the document, to compare against once it is gone
    // again.
    const QSize outer = window->size();

    main->Close();
    // Delivers the deferred deletion so that the closed main window is really destroyed and the
    // QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_FALSE(main);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->menuBar()->isVisible());
    // The content keeps its 200 by 100 size, so the bar is added outside the content rather than
    // taken from it.
    EXPECT_EQ(window->Content()->size(), QSize(200, 100));
    QAction* item = nullptr;
    for (const QAction* menu : window->menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == "Main Window")
                item = action;
    ASSERT_NE(item, nullptr);
    // The platform shows Cmd+0 as Ctrl+0.
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+0"));

    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    int mainWindows = 0;
    // WindowSnapshot may hold windows that have gone, so each pointer is checked before it is
    // asked whether it is the main window.
    for (const QPointer<Window>& open : App::WindowSnapshot())
        mainWindows += open && Services().isMainWindow(open) ? 1 : 0;
    EXPECT_EQ(mainWindows, 1);
    // Once a main window is open again, the document hides its bar and returns to its earlier
    // outer size.
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_EQ(window->size(), outer);
    for (const QPointer<Window>& open : App::WindowSnapshot())
        open->Close();
}

namespace {

// Real key presses through the X server's test extension, as a user types them.
class XKeyboard {
public:
    XKeyboard() {
        // The libraries are loaded at run time. If either one or any symbol is missing, display
        // stays null and Ready returns false.
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return;
        openDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
        keysymToKeycode =
            reinterpret_cast<unsigned char (*)(void*, unsigned long)>(dlsym(x11, "XKeysymToKeycode"));
        flush = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
        fakeKey =
            reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeKeyEvent"));
        // The display is opened only when every function was found; a null name makes XOpenDisplay
        // use the DISPLAY variable.
        if (openDisplay && closeDisplay && keysymToKeycode && flush && fakeKey)
            display = openDisplay(nullptr);
    }
    ~XKeyboard() {
        // Closes the display only when it was opened; closeDisplay is set whenever display is.
        if (display)
            closeDisplay(display);
    }
    bool Ready() const { return display != nullptr; }

    // Presses the keys in order and lets them go in the opposite order.
    void Type(std::initializer_list<unsigned long> keysyms) {
        // Presses each key with no delay, turning every keysym into the server's keycode first.
        for (unsigned long keysym : keysyms)
            fakeKey(display, keysymToKeycode(display, keysym), 1, 0);
        // Releases the keys in reverse order, so that the modifiers are still down when the last
        // key goes up.
        for (auto it = std::rbegin(keysyms); it != std::rend(keysyms); ++it)
            fakeKey(display, keysymToKeycode(display, *it), 0, 0);
        // Sends the queued fake events to the server.
        flush(display);
    }

private:
    void* x11 = nullptr;
    void* xtst = nullptr;
    void* display = nullptr;
    void* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(void*) = nullptr;
    unsigned char (*keysymToKeycode)(void*, unsigned long) = nullptr;
    int (*flush)(void*) = nullptr;
    int (*fakeKey)(void*, unsigned, int, unsigned long) = nullptr;
};

// Keysyms given to Type; XKeysymToKeycode maps them to the server's current keyboard.
constexpr unsigned long kControlL = 0xffe3, kShiftL = 0xffe1, kSlash = 0x2f, kBackslash = 0x5c;

} // namespace

// The same through a real X server (run under xvfb-run with QT_QPA_PLATFORM=xcb).
TEST(MenuShortcuts, ShiftedShortcutsUnderX11) {
    // Real key events need the X platform; on any other platform the test is skipped.
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs the xcb platform";
    XKeyboard keyboard;
    ASSERT_TRUE(keyboard.Ready());
    Start();
    DialogResponder dialogs;
    QPointer<wndDocument> window = Open("Document");
    // Waits until the window is active, so that the server delivers the fake keys to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    keyboard.Type({kControlL, kShiftL, kSlash});
    // The events come back from the server asynchronously, so the test waits for the dialog
    // instead of checking at once.
    ASSERT_TRUE(RunEventsUntil([&] { return !dialogs.shown.isEmpty(); }));
    EXPECT_EQ(dialogs.shown[0].header, "Sorry, there is no additional help available for Vantor Reri.");

    const int updates = window->updates;
    keyboard.Type({kControlL, kShiftL, kBackslash});
    // Waits for the menu update that this shortcut runs, as the key-click test above expects.
    EXPECT_TRUE(RunEventsUntil([&] { return window->updates > updates; }));
    window->Close();
}

#include "MenuCommandsTest.moc"
