/*
 * Implements the application object: version and bundle queries handed to AppVersion and
 * ProgramBundle, the menu commands bound by name, and the start-up, quit and main-window logic.
 * Most commands forward to GlobalMethods or to the installed Services(). Event_Open runs its steps
 * in order and ends the process through AppInitFailed at the first failure. Every walk over
 * windows works on a WindowSnapshot of guarded pointers and calls DoEvents between windows, so a
 * window that goes while the loop yields turns null and is skipped.
 */
#include "app/App.h"

#include "app/MenuCommands.h"
#include "app/Services.h"
#include "app/StartUp.h"
#include "app/wndAbout.h"
#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/Application.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/EventLoop.h"
#include "framework/MenuItems.h"
#include "framework/NilObjectException.h"
#include "framework/Window.h"
#include "platform/AppVersion.h"
#include "platform/DebugLog.h"
#include "platform/ProgramBundle.h"
#include "settings/Engine.h"
#include "ui/windows/WindowXPN.h"

namespace {
// 11 February 2012, 12:22:43, in seconds since 1904.
constexpr double kBuildDateTotalSeconds = 3411807763.0;
} // namespace

App& App::Instance() {
    // Never deleted, so no App destructor runs at exit; the first call makes it, and C++ static
    // initialisation makes that first call thread-safe.
    static App* app = new App; // lives until the process ends
    return *app;
}

QString App::ShortVersion() const {
    return QString::fromLatin1(AppVersion::Short);
}
int App::MajorVersion() const {
    return AppVersion::Major;
}
int App::MinorVersion() const {
    return AppVersion::Minor;
}
int App::BugVersion() const {
    return AppVersion::BugFix;
}

QString App::ExecutableFile() const {
    return ProgramBundle::ExecutableFile();
}

QString App::BundleFolder() const {
    return ProgramBundle::Folder();
}

void App::SetBundleFolder(const QString& folder) {
    ProgramBundle::SetFolder(folder);
}

Date App::BuildDate() const {
    return Date::FromTotalSeconds(kBuildDateTotalSeconds);
}

MenuBar* App::MenuBar() const {
    return MenuBar::Current();
}

void App::SetMenuBar(::MenuBar* bar) {
    MenuBar::SetCurrent(bar);
}

void App::AddMenuHandlers() {
    // Each name is the menu item's name on the bar; a handler's bool result is the action's own
    // answer.
    AddMenuHandler(QStringLiteral("EditPreferences"), [this] { return _EditPreferences_Action(); });
    AddMenuHandler(QStringLiteral("EditSpecialCharactersCarbon"),
                   [this] { return _EditSpecialCharactersCarbon_Action(); });
    AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return _HelpAbout_Action(); });
    AddMenuHandler(QStringLiteral("HelpCheckforUpdates"), [this] { return _HelpCheckforUpdates_Action(); });
    AddMenuHandler(QStringLiteral("HelpHelp"), [this] { return _HelpHelp_Action(); });
    // The Window menu's entries share one handler, which receives the index of the chosen entry.
    AddMenuHandler(QStringLiteral("WindowArray"), [this](int index) { return _WindowArray_Action(index); });
    AddMenuHandler(QStringLiteral("WindowBringAlltoFront"),
                   [this] { return _WindowBringAlltoFront_Action(); });
    AddMenuHandler(QStringLiteral("HelpReleaseNotes"), [this] { return _HelpReleaseNotes_Action(); });
    AddMenuHandler(QStringLiteral("HelpReportaBug"), [this] { return _HelpReportaBug_Action(); });
    AddMenuHandler(QStringLiteral("WindowMainWindow"), [this] { return _WindowMainWindow_Action(); });
}

// Runs on each menu update; an item may be missing from the current bar, hence the null checks,
// and the Window menu is rebuilt on every call.
void App::Event_EnableMenuItems() {
    if (MenuItem* preferences = EditPreferences())
        preferences->Enable();
    if (MenuItem* mainWindow = WindowMainWindow())
        mainWindow->Enable();
    GlobalMethods::CreateWindowMenuEnable();
    GlobalMethods::EnableGlobalMenuItems();
}

bool App::_EditPreferences_Action() {
    Services().showPreferencesWindow();
    return true;
}

bool App::_EditSpecialCharactersCarbon_Action() {
    GlobalMethods::ShowSpecialCharacters();
    return true;
}

bool App::_HelpAbout_Action() {
    GlobalMethods::ShowAboutWindow();
    return true;
}

bool App::_HelpCheckforUpdates_Action() {
    Services().showCheckForUpdates(true);
    return true;
}

bool App::_WindowBringAlltoFront_Action() {
    GlobalMethods::BringAllWindowsToFront();
    return true;
}

bool App::_HelpReleaseNotes_Action() {
    GlobalMethods::ShowReleaseNotes();
    return true;
}

bool App::_HelpReportaBug_Action() {
    Services().showReportABug();
    return true;
}

bool App::_WindowMainWindow_Action() {
    OpenMainWindow();
    return true;
}

bool App::_HelpHelp_Action() {
    GlobalMethods::MsgBoxXPN(
        QStringLiteral("Sorry, there is no additional help available for %1.\n\n"
                       "If you need assistance, please contact Tarvel Software technical support.")
            .arg(AppVersion::ProductName),
        false, true);
    return true;
}

// An index with no entry throws NilObjectException.
bool App::_WindowArray_Action(int32_t index) {
    const MenuItem* entry = WindowArrayItem(index);
    if (!entry)
        throw NilObjectException();
    // The tag is the window's Handle(), set when CreateWindowMenuEnable made the entry; with tag
    // 42, the first open window whose Handle() is 42 is shown and the walk stops.
    const int32_t handle = entry->Tag().toInt();
    for (const QPointer<Window>& window : WindowSnapshot()) {
        if (window && !window->IsClosed() && window->Handle() == handle) {
            window->Show();
            break;
        }
        // Only reached for windows that did not match, so the event loop does not run after the
        // match is shown.
        DoEvents();
    }
    return true;
}

// Guarded pointers in WindowAt index order; taking them all before any work means a walk that
// yields sees a fixed list even when windows open or close meanwhile.
QList<QPointer<Window>> App::WindowSnapshot() {
    QList<QPointer<Window>> windows;
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i)
        windows.append(Window::WindowAt(i));
    return windows;
}

void App::Event_Open() {
    // The second check's pictures are read beside the first check.
    GlobalImages::ReadInitializeListAhead();
    // A failure here stops the start before StandardInitialize or any window runs.
    if (!Engine::CheckImages()) {
        AppInitFailed(QStringLiteral("Failed to load required local images from resources.\n\n"
                                     "Please try redownloading %1.")
                          .arg(AppVersion::ProductName));
        return;
    }
    if (!GlobalMethods::StandardInitialize()) {
        // Leaving the setup assistant with Quit is the user's choice, not a failure.
        AppInitFailed(QString(), GlobalMethods::SetupAssistantQuit() ? GlobalMethods::kExitSuccess
                                                                     : GlobalMethods::kExitFailure);
        return;
    }
    OpenMainWindow();
    // The same preference is read twice: once for a check now, once to switch the appcast's
    // automatic checks on or off.
    if (CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CheckUpdatesAtStartup))
        Services().showCheckForUpdates(false);
    Services().setAppcastAutomaticChecks(
        CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CheckUpdatesAtStartup));
    GlobalMethods::AskToRate();
    Services().checkForWebNotices();
}

bool App::Event_Close() {
    return PerformAlmostQuit();
}

bool App::Event_CancelClose() {
    return false;
}

void App::Event_NewDocument() {
    OpenMainWindow();
}

bool App::Event_UnhandledException(std::exception_ptr exception) {
    return Services().handleException(exception);
}

// With an empty message nothing is logged or shown; the process ends with exitStatus either way.
void App::AppInitFailed(const QString& message, int32_t exitStatus) {
    if (!message.isEmpty()) {
        System::DebugLog(message);
        GlobalMethods::MsgBoxXPN(message, false, true);
    }
    GlobalMethods::ForceQuit(exitStatus);
}

// The first live main window ends the walk, and it is shown only when already visible; only when
// none is found is a new one made and shown.
void App::OpenMainWindow() {
    for (const QPointer<Window>& window : WindowSnapshot()) {
        if (!window || window->IsClosed())
            continue;
        if (Services().isMainWindow(window)) {
            if (window->Visible())
                window->Show();
            return;
        }
        DoEvents();
    }
    Services().newMainWindow()->Show();
}

// Two passes over one snapshot: first, front to back, only windows with work under way, so a
// refusal there returns false before any other window has been closed; then every live window,
// back to front.
bool App::PerformAlmostQuit() {
    // The windows it closes are deleted once it has returned: it may run
    // inside a command of one of their menus.
    const Window::DeletionHold closedWindowsStay;
    const QList<QPointer<Window>> windows = WindowSnapshot();
    // Work under way (a task as root, a report being sent) is asked first, so
    // that a quit it refuses closes no other window.
    for (const QPointer<Window>& window : windows) {
        auto* xpn = qobject_cast<WindowXPN*>(window.data());
        if (!xpn || xpn->IsClosed() || !xpn->WorkUnderWay())
            continue;
        xpn->Close();
        // Close can be refused; the quit is abandoned only when the window stayed open, still has
        // work under way, and the user has not confirmed the quit.
        if (!xpn->bClosedForSure && xpn->WorkUnderWay() && !Application::QuitConfirmed())
            return false;
        DoEvents();
    }
    // The snapshot is front to back, so reverse iteration closes the backmost window first.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        const QPointer<Window>& window = *it;
        if (!window || window->IsClosed())
            continue;
        if (auto* xpn = qobject_cast<WindowXPN*>(window)) {
            xpn->Close();
            if (!xpn->bClosedForSure) {
                // Work under way (a task as root, a report being sent) must
                // not lose its window, whose refusal has told the user why;
                // a confirmed quit leaves it open and goes on.
                if (xpn->WorkUnderWay() && !Application::QuitConfirmed())
                    return false;
                // Marking the contents unchanged before the second Close lets a window that
                // refused only over unsaved changes close now.
                xpn->SetContentsChanged(false);
                xpn->Close();
            }
        } else {
            window->Close();
        }
        DoEvents();
    }
    // Reached only when neither pass returned false, so a refused quit saves nothing.
    CorePreferences::Save();
    return true;
}

void App::EventLoadedPrefs() {}
