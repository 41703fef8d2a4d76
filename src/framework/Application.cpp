#include "framework/Application.h"

#include "framework/UnhandledException.h"

namespace {
std::function<bool()>& quitHandler() {
    static std::function<bool()> handler;
    return handler;
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    UnhandledException::Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void Application::RequestQuit() {
    if (!quitHandler() || quitHandler()())
        QCoreApplication::quit();
}

void Application::SetQuitHandler(std::function<bool()> handler) {
    quitHandler() = std::move(handler);
}
