#pragma once

#include <exception>
#include <functional>

class Window;

// What the start-up, the menus and the quit need from the folders above this
// one. This folder only says what it needs; the program's entry (main.cpp)
// installs the implementations, each named below by the header that declares
// it, and a test installs its own.
struct AppServices {
    // panes/main/wndMain.h: NewMainWindow, IsMainWindow.
    std::function<Window*()> newMainWindow;
    std::function<bool(const Window*)> isMainWindow;
    // online/GlobalMethodsOnline.h: GlobalMethods::HandleException,
    // ShowCheckForUpdates, CheckForWebNotices, CrashLogCheck,
    // MakeOnlineCheckers, LoadAppcastFramework, SetAppcastAutomaticChecks,
    // ShowReportABug.
    std::function<bool(std::exception_ptr)> handleException;
    std::function<void(bool userStarted)> showCheckForUpdates;
    std::function<void()> checkForWebNotices;
    std::function<void()> crashLogCheck;
    std::function<void()> makeOnlineCheckers;
    std::function<void()> loadAppcastFramework;
    std::function<void(bool enabled)> setAppcastAutomaticChecks;
    std::function<void()> showReportABug;
    // prefs/GlobalMethodsPrefs.h: GlobalMethods::ShowPreferencesWindow.
    std::function<void()> showPreferencesWindow;
    // prefs/wndInitialSetup.h: ShowInitialSetupModal.
    std::function<void()> showInitialSetupModal;
};

// Replaces the installed services.
void InstallAppServices(AppServices services);
// The installed services; calling one that was never installed throws
// std::bad_function_call.
const AppServices& Services();
