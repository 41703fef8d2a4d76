#pragma once

#include "framework/Date.h"
#include "framework/MenuBar.h"

#include <QObject>
#include <QString>
#include <cstdint>

class Window;

// The program's application object. It is made once at start and lives for
// the whole run; App::Instance() is the accessor every part of the program uses.
// It answers the application's menu commands, bound to their items by name.
class App : public QObject, public MenuTarget {
    Q_OBJECT
public:
    static App& Instance();

    // The program's short version text ("1.0.0").
    QString ShortVersion() const;
    int MajorVersion() const;
    int MinorVersion() const;
    int BugVersion() const;

    // The program's executable, and the application bundle that holds it
    // (".../Vantor Reri.app"); see ProgramBundle.
    QString ExecutableFile() const;
    QString BundleFolder() const;
    // Points the program at another bundle; tests use this, since they do not
    // run from inside one.
    void SetBundleFolder(const QString& folder);

    // The moment this program was built, fixed into it by the build: a new
    // Date on every call.
    Date BuildDate() const;

    // The application's menu bar, shown by every document window.
    ::MenuBar* MenuBar() const;
    void SetMenuBar(::MenuBar* bar);

    // Makes a new main window, built and opened but not shown. The main
    // window's class lives above this folder, so the program's entry installs
    // its maker.
    using MainWindowMaker = Window* (*)();
    void SetMainWindowMaker(MainWindowMaker maker);
    // Shows the main window: the frontmost one when there is one (brought
    // forward when it is visible), else a new one.
    void OpenMainWindow();

    // Enables the items whose commands it answers without a window: for now
    // Window > Main Window.
    void HandleEnableMenuItems() override;

    // Binds the application's menu commands below to their items by name.
    void AddMenuHandlers();

    // The application's menu commands; each answers true (handled).
    bool _EditPreferences_Action();
    bool _EditSpecialCharactersCarbon_Action();
    bool _HelpAbout_Action();
    bool _HelpCheckforUpdates_Action();
    bool _HelpHelp_Action();
    // The Window menu's entry of that index: brings its window to the front.
    bool _WindowArray_Action(int32_t index);
    bool _WindowBringAlltoFront_Action();
    bool _HelpReleaseNotes_Action();
    bool _HelpReportaBug_Action();
    bool _WindowMainWindow_Action();

private:
    App() = default;

    MainWindowMaker mMainWindowMaker = nullptr;
};
