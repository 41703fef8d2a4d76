#pragma once

#include "core/GlobalMethods.h"
#include "framework/Date.h"
#include "framework/MenuBar.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <exception>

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

    // Binds the application's menu commands below to their items by name.
    void AddMenuHandlers();

    // The application's events.
    // Open: the start-up. It checks the start-up pictures, initialises the
    // program, opens the main window, checks for updates and web notices; a
    // failed step ends the process.
    void Event_Open();
    // Close: the user quits. Closes every window and saves the settings; false
    // when a window that runs a task as root stays open, which abandons the quit.
    bool Event_Close();
    // The program never cancels a quit.
    bool Event_CancelClose();
    void Event_NewDocument();
    // An exception that nothing caught: reported by the online services, which
    // end the program. Always true (handled).
    bool Event_UnhandledException(std::exception_ptr exception);

    // Brings the main window to the front, or makes it when there is none. A
    // hidden main window stays hidden.
    void OpenMainWindow();
    // Closes every window, back to front (a window that refuses is asked a
    // second time with its changes marked saved), then saves the settings.
    // False, with nothing saved, when a window still refuses because it runs
    // a task as root: the program must go on until that task has ended; in a
    // quit the user has confirmed (Application::QuitConfirmed) that window
    // stays open and the rest goes on. The windows it closes are deleted once
    // it has returned.
    bool PerformAlmostQuit();
    // Runs once the settings are loaded at start-up; it does nothing.
    void EventLoadedPrefs();

    // The open windows, front to back, as guarded pointers: walks that yield
    // to the event loop skip those that have gone meanwhile.
    static QList<QPointer<Window>> WindowSnapshot();

    // The menu update: enables the application's items and lists the open
    // windows in the Window menu.
    void Event_EnableMenuItems();
    void HandleEnableMenuItems() override { Event_EnableMenuItems(); }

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

    // Ends a start that cannot go on: the message, when there is one, goes to
    // the debug log and into a message box; then the process ends with the
    // status, a failure unless the user chose to end it.
    void AppInitFailed(const QString& message, int32_t exitStatus = GlobalMethods::kExitFailure);
};
