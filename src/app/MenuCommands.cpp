/*
 * Carries the Window menu and the application-wide Edit and Help commands. The window entries live
 * in xWindowMenuItems between updates: each update closes the previous entries and builds new ones
 * from the open windows. Each entry's tag is the window's handle, which App's Window menu action
 * matches to bring the window forward. Other functions enable items, start a desktop character
 * map, or raise the program's windows.
 */
#include "app/MenuCommands.h"

#include "app/WindowArray.h"
#include "core/GlobalMethods.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/EventLoop.h"
#include "framework/MenuItems.h"
#include "ui/windows/WindowXPN.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// The character-map programs of the common desktops, in the order tried.
const char* const kCharacterMaps[] = {"gucharmap", "gnome-characters", "kcharselect"};

// The status of a command that nothing could handle (Carbon's
// eventNotHandledErr), reported when no character map can be opened.
constexpr int32_t kEventNotHandledErr = -9874;

// The open windows, front to back; a window that goes while the walk yields
// is skipped.
QList<QPointer<Window>> OpenWindows() {
    QList<QPointer<Window>> windows;
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i)
        windows.append(Window::WindowAt(i));
    return windows;
}

// Document and metal windows that are shown and want an entry.
WindowXPN* ListedWindow(Window* window) {
    auto* xpn = qobject_cast<WindowXPN*>(window);
    // Only a WindowXPN whose Frame() is 0 or 9, that is visible and has IncludeInWindowMenu set
    // gets an entry; anything else gives nullptr.
    if (!xpn || (xpn->Frame() != 0 && xpn->Frame() != 9) || !xpn->Visible() || !xpn->IncludeInWindowMenu)
        return nullptr;
    return xpn;
}

} // namespace

namespace GlobalMethods {

QList<QPointer<MenuItem>> xWindowMenuItems;
bool WindowMenuSetup = false;

void CreateWindowMenuEnable() {
    // The template entry is hidden once, at the first update; the flag keeps later updates from
    // touching it.
    if (!WindowMenuSetup) {
        if (MenuItem* templateEntry = WindowArrayItem(0))
            templateEntry->SetVisible(false);
        WindowMenuSetup = true;
    }
    // Every earlier entry is closed before the new ones are made, so entries never pile up across
    // updates.
    for (auto it = xWindowMenuItems.crbegin(); it != xWindowMenuItems.crend(); ++it) {
        if (*it)
            (*it)->Close();
        DoEvents();
    }
    xWindowMenuItems.clear();

    const QList<QPointer<Window>> windows = OpenWindows();
    // The index counts all open windows, not only listed ones: when the frontmost window is not
    // listed, no entry is checked.
    for (int i = 0; i < windows.size(); ++i) {
        if (WindowXPN* window = windows[i] ? ListedWindow(windows[i]) : nullptr) {
            const bool minimized = window->IsMinimizedXPN();
            auto* entry = new WindowArray;
            entry->SetText(window->windowTitle());
            entry->SetChecked(i == 0 && !minimized);
            entry->SetTag(window->Handle());
            entry->Enable();
            // Bring All to Front is enabled when at least one listed window is not minimised; this
            // code never disables it.
            if (!minimized)
                if (MenuItem* bringAll = WindowBringAlltoFront())
                    bringAll->Enable();
            xWindowMenuItems.append(entry);
        }
        DoEvents();
    }
}

void EnableGlobalMenuItems() {
    if (MenuItem* specialCharacters = EditSpecialCharactersCarbon())
        specialCharacters->Enable();
    if (MenuItem* checkForUpdates = HelpCheckforUpdates())
        checkForUpdates->Enable();
    for (MenuItem* item :
         {static_cast<MenuItem*>(HelpAbout()), HelpHelp(), HelpReleaseNotes(), HelpReportaBug()})
        if (item)
            item->Enable();
}

void ShowSpecialCharacters() {
    // Each program is tried in order; one not found on the PATH, or one that fails to start, moves
    // on to the next, and the first to start ends the call.
    for (const char* name : kCharacterMaps) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return;
    }
    MsgBoxXPN(QStringLiteral("The Character Palette could not be shown due to an error.\n\nError: ") +
                  QString::number(kEventNotHandledErr),
              false, true);
}

void BringAllWindowsToFront() {
    const QList<QPointer<Window>> windows = OpenWindows();
    QPointer<Window> front;
    // Raising from back to front leaves the frontmost eligible window raised last, on top, keeping
    // the windows' order; invisible and minimised windows are skipped.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        Window* window = *it;
        if (!window || !window->Visible() || window->isMinimized())
            continue;
        window->raise();
        front = window;
    }
    if (front)
        front->activateWindow();
}

} // namespace GlobalMethods
