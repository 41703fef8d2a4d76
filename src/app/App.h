#pragma once

#include "framework/Date.h"
#include "framework/MenuBar.h"

#include <QObject>
#include <QString>
#include <cstdint>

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

    // Binds the application's menu commands below to their items by name.
    void AddMenuHandlers();

    // The menu update: enables the application's items and lists the open
    // windows in the Window menu.
    void Event_EnableMenuItems();
    void HandleEnableMenuItems() override { Event_EnableMenuItems(); }

    // Brings the main window to the front, or makes it when there is none.
    void OpenMainWindow();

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
};
