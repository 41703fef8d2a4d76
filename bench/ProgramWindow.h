#pragma once

// The program as the window benchmarks start it: on the X server that the
// benchmark's PrivateDisplay provides, against the sample system that the
// build prepares (or the one VANTOR_SYSTEM_ROOT names), with its services,
// menus and handlers installed, and its main window opened and painted.
#include "ProgramServices.h"
#include "app/App.h"
#include "app/Entry.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "panes/main/wndMain.h"
#include "platform/AppVersion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdlib>

// Tells when the window has been painted since it was last asked.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
        seen = seen || event->type() == QEvent::Paint;
        return false;
    }
};

// Before the application object is made: the xcb platform and the sample system.
inline void UseSampleSystemOnX() {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!getenv("VANTOR_SYSTEM_ROOT")) {
        setenv("VANTOR_SYSTEM_ROOT", VANTOR_BENCH_SYSTEM_ROOT, 1);
        setenv("HOME", VANTOR_BENCH_SYSTEM_ROOT "/Users/demo", 1);
    }
}

// Installs the program's services and menus and opens its main window; returns
// once the window has been painted and shown on the server, or nil.
inline wndMain* OpenMainWindow() {
    Application::setApplicationName(AppVersion::ProductName);
    App::Instance().SetBundleFolder(QStringLiteral(VANTOR_BENCH_BUNDLE_DIR));
    InstallAppServices(ProgramServices());
    Entry::RunAll();
    App::Instance().OpenMainWindow();
    auto* window = qobject_cast<wndMain*>(Window::WindowAt(0));
    if (!window)
        return nullptr;
    PaintSeen paint;
    window->installEventFilter(&paint);
    while (!paint.seen || !window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->removeEventFilter(&paint);
    return window;
}
