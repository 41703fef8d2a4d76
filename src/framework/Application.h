#pragma once

#include <QApplication>
#include <functional>

// The program's Qt application: it delivers every event inside a guard, so an
// exception that an event handler let through is reported as unhandled (see
// UnhandledException) instead of unwinding through Qt's event loop.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the program's event loop until the program quits; returns its status.
    static int Run();

    // The user asked the program to quit (File > Quit): the quit handler runs
    // and, when it lets the quit go on, the event loop ends. Before the event
    // loop runs, only the handler runs.
    static void RequestQuit();
    // Installs the quit handler; it answers whether the quit goes on. Without
    // one the event loop ends at once.
    static void SetQuitHandler(std::function<bool()> handler);

    // From now on SIGTERM and SIGHUP (a kill, the end of the desktop session,
    // a closed terminal) quit the program as a quit its user has confirmed:
    // the quit handler runs, asking nothing, and the event loop ends, with
    // success, whatever the handler answers. Before the event loop runs, the
    // handler runs and the event loop ends as soon as it starts.
    static void QuitOnTerminationSignals();
    // A quit that the user has confirmed runs: windows close without asking
    // anything, and work under way does not keep the program going.
    static bool QuitConfirmed();

    // From now on, the last window closing quits as File > Quit does (the
    // quit handler runs). Off during start-up, when a modal window may close
    // before the main window opens.
    static void QuitWhenLastWindowCloses();
};
