#include "framework/Application.h"

#include "framework/UnhandledException.h"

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
    if (gQuitting)
        return;
    if (quitHandler() && !quitHandler()())
        return;
    // During start-up there is no event loop to end yet: the start-up decides
    // once its modal window has closed, and a quit that window refused leaves
    // the program as quittable as before.
    if (!gRunning)
        return;
    gQuitting = true;
    QCoreApplication::quit();
}

int Application::Run() {
    gRunning = true;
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
