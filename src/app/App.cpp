#include "app/App.h"

#include "app/MenuCommands.h"
#include "app/Neighbours.h"
#include "app/wndAbout.h"
#include "core/GlobalMethods.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/EventLoop.h"
#include "framework/MenuItems.h"
#include "framework/NilObjectException.h"
#include "framework/Window.h"
#include "platform/AppVersion.h"
#include "platform/ProgramBundle.h"

namespace {
// 11 February 2012, 12:22:43, in seconds since 1904.
constexpr double kBuildDateTotalSeconds = 3411807763.0;
} // namespace

App& App::Instance() {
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
    AddMenuHandler(QStringLiteral("EditPreferences"), [this] { return _EditPreferences_Action(); });
    AddMenuHandler(QStringLiteral("EditSpecialCharactersCarbon"),
                   [this] { return _EditSpecialCharactersCarbon_Action(); });
    AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return _HelpAbout_Action(); });
    AddMenuHandler(QStringLiteral("HelpCheckforUpdates"), [this] { return _HelpCheckforUpdates_Action(); });
    AddMenuHandler(QStringLiteral("HelpHelp"), [this] { return _HelpHelp_Action(); });
    AddMenuHandler(QStringLiteral("WindowArray"), [this](int index) { return _WindowArray_Action(index); });
    AddMenuHandler(QStringLiteral("WindowBringAlltoFront"),
                   [this] { return _WindowBringAlltoFront_Action(); });
    AddMenuHandler(QStringLiteral("HelpReleaseNotes"), [this] { return _HelpReleaseNotes_Action(); });
    AddMenuHandler(QStringLiteral("HelpReportaBug"), [this] { return _HelpReportaBug_Action(); });
    AddMenuHandler(QStringLiteral("WindowMainWindow"), [this] { return _WindowMainWindow_Action(); });
}

void App::Event_EnableMenuItems() {
    if (MenuItem* preferences = EditPreferences())
        preferences->Enable();
    if (MenuItem* mainWindow = WindowMainWindow())
        mainWindow->Enable();
    GlobalMethods::CreateWindowMenuEnable();
    GlobalMethods::EnableGlobalMenuItems();
}

bool App::_EditPreferences_Action() {
    GlobalMethods::ShowPreferencesWindow();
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
    GlobalMethods::ShowCheckForUpdates(true);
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
    GlobalMethods::ShowReportABug();
    return true;
}

bool App::_WindowMainWindow_Action() {
    OpenMainWindow();
    return true;
}

bool App::_HelpHelp_Action() {
    GlobalMethods::MsgBoxXPN(
        QStringLiteral("Sorry, there is no additional help available for Vantor Reri.\n\n"
                       "If you need assistance, please contact Tarvel Software technical support."),
        false, true);
    return true;
}

bool App::_WindowArray_Action(int32_t index) {
    const MenuItem* entry = WindowArrayItem(index);
    if (!entry)
        throw NilObjectException();
    const int32_t handle = entry->Tag().toInt();
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i) {
        QPointer<Window> window = Window::WindowAt(i);
        if (window && window->Handle() == handle) {
            window->Show();
            break;
        }
        DoEvents();
    }
    return true;
}

// The start-up brings the main window; until it does, there is none to show.
void App::OpenMainWindow() {}
