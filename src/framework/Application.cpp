#include "framework/Application.h"

#include "framework/UnhandledException.h"

namespace {
std::function<bool()>& quitHandler() {
    static std::function<bool()> handler;
    return handler;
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
    // A second request while the first one ends the program (the last window
    // closing as File > Quit closes it) has nothing left to do.
    static bool quitting = false;
    if (quitting)
        return;
    if (!quitHandler() || quitHandler()()) {
        quitting = true;
        QCoreApplication::quit();
    }
}

void Application::QuitWhenLastWindowCloses() {
    // Queued, so that the window that closed has finished closing first.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &Application::RequestQuit,
                     Qt::QueuedConnection);
}

void Application::SetQuitHandler(std::function<bool()> handler) {
    quitHandler() = std::move(handler);
}
