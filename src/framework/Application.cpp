#include "framework/Application.h"

#include "framework/Dialogs.h"
#include "framework/UnhandledException.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {
std::function<bool()>& quitHandler() {
    static std::function<bool()> handler;
    return handler;
}
// The program's event loop runs (Run), past the start-up's modal windows.
bool gRunning = false;
// The event loop is ending: a second request (the last window closing as
// File > Quit closes it) has nothing left to do.
bool gQuitting = false;
// The quit handler runs; the quit it runs for is confirmed; a confirmed quit
// came before the event loop ran.
bool gHandling = false;
bool gConfirmed = false;
bool gConfirmedBeforeRun = false;

// The termination signals' pipe: the handler writes a byte to it, the event
// loop reads it.
int gSignalPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    errno = savedErrno;
}

void Quit(bool confirmed) {
    // The handler runs once for a quit: a request while it runs (the last
    // window closing as it closes the windows) adds nothing. Only a confirmed
    // quit goes ahead while an unconfirmed one is still asking its questions,
    // which it ends unanswered.
    if (gQuitting || gConfirmed || (gHandling && !confirmed))
        return;
    const bool outerHandling = std::exchange(gHandling, true);
    gConfirmed = confirmed;
    // Nothing is asked in a confirmed quit: a question up is left unanswered.
    if (confirmed)
        Dialogs::CloseUnanswered();
    const bool goesOn = !quitHandler() || quitHandler()() || confirmed;
    gConfirmed = false;
    gHandling = outerHandling;
    if (!goesOn)
        return;
    // During start-up there is no event loop to end yet: the start-up decides
    // once its modal window has closed, and a quit that window refused leaves
    // the program as quittable as before. A confirmed quit ends the event
    // loop as soon as it runs.
    if (!gRunning) {
        gConfirmedBeforeRun = gConfirmedBeforeRun || confirmed;
        return;
    }
    gQuitting = true;
    // Qt's quit asks the windows left open to close once more and stays when
    // one refuses; a confirmed quit ends the event loop all the same.
    if (confirmed)
        QCoreApplication::exit(0);
    else
        QCoreApplication::quit();
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own quit on the last window would skip the quit handler, and with
    // it the closing of windows and the saving of settings.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    UnhandledException::Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void Application::RequestQuit() {
    Quit(false);
}

int Application::Run() {
    gRunning = true;
    if (std::exchange(gConfirmedBeforeRun, false))
        QTimer::singleShot(0, qApp, [] { Quit(true); });
    const int status = exec();
    gRunning = gQuitting = false;
    return status;
}

void Application::QuitWhenLastWindowCloses() {
    // Queued, so that the window that closed has finished closing first.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &Application::RequestQuit,
                     Qt::QueuedConnection);
}

void Application::SetQuitHandler(std::function<bool()> handler) {
    quitHandler() = std::move(handler);
}

void Application::QuitOnTerminationSignals() {
    if (gSignalPipe[0] >= 0 || ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        unsigned char bytes[16];
        while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        Quit(true);
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

bool Application::QuitConfirmed() {
    return gConfirmed;
}
