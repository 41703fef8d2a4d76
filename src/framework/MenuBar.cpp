/*
 * Routes menu use through the current menu bar and the application's MenuTarget, both held as
 * process-wide pointers that the caller sets. Each MenuTarget keeps handlers keyed by item name.
 * Dispatch offers a command to the focused widget's target, then the window, then the application,
 * and stops at the first handler that returns true. Update first resets every item to its
 * AutoEnable, then lets the same three targets enable what they answer. InstallClone grows an item
 * array by one member.
 */
#include "framework/MenuBar.h"

#include "framework/Application.h"
#include "framework/ApplicationMenuItems.h"
#include "framework/NilObjectException.h"
#include "framework/UnhandledException.h"
#include "framework/Window.h"

namespace {
// Neither pointer owns its object; each stays nullptr until its setter runs.
MenuBar* gCurrent = nullptr;
MenuTarget* gApplication = nullptr;
} // namespace

bool MenuTarget::HandleMenuCommand(const MenuItem& item) const {
    const auto handler = mMenuHandlers.constFind(item.Name());
    // A handler returning false counts as not handled, so Dispatch moves on to the next target; an
    // item outside any array passes index -1.
    return handler != mMenuHandlers.constEnd() && (*handler)(item.Index());
}

void MenuTarget::AddMenuHandler(const QString& name, std::function<bool()> handler) {
    // Wrapping drops the index, so both overloads share one map; QHash::insert replaces any
    // handler already bound to the name.
    mMenuHandlers.insert(name, [handler](int) { return handler(); });
}

void MenuTarget::AddMenuHandler(const QString& name, std::function<bool(int)> handler) {
    mMenuHandlers.insert(name, std::move(handler));
}

MenuBar::MenuBar(QObject* parent) : MenuItem(QStringLiteral("MenuBar")) {
    setParent(parent);
}

MenuBar* MenuBar::Current() {
    return gCurrent;
}

void MenuBar::SetCurrent(MenuBar* bar) {
    gCurrent = bar;
}

MenuTarget* MenuBar::Application() {
    return gApplication;
}

void MenuBar::SetApplication(MenuTarget* application) {
    gApplication = application;
}

MenuTarget* MenuBar::FocusedTarget(Window* window) {
    if (!window)
        return nullptr;
    // The walk stops before the window itself, which Dispatch and Update consult separately; the
    // nearest ancestor of the focus widget that is a MenuTarget wins.
    for (QWidget* up = window->focusWidget(); up && up != window; up = up->parentWidget())
        if (auto* target = dynamic_cast<MenuTarget*>(up))
            return target;
    return nullptr;
}

void MenuBar::Update(Window* window) {
    // The reset comes first, so an item a handler enabled in an earlier pass ends disabled unless
    // AutoEnable is set or a handler enables it again.
    for (MenuItem* item : Descendants())
        item->SetEnabled(item->AutoEnable());
    if (MenuTarget* focused = FocusedTarget(window))
        focused->HandleEnableMenuItems();
    if (window)
        window->HandleEnableMenuItems();
    if (gApplication)
        gApplication->HandleEnableMenuItems();
}

bool MenuBar::Dispatch(const MenuItem& item, Window* window) {
    try {
        // The casts give the initializer list a single element type; null entries, such as no
        // focused target or no window, are skipped.
        for (const MenuTarget* target :
             {static_cast<const MenuTarget*>(FocusedTarget(window)), static_cast<const MenuTarget*>(window),
              static_cast<const MenuTarget*>(gApplication)})
            if (target && target->HandleMenuCommand(item))
                return true;
    } catch (...) {
        // The command was taken; what became of it is the exception's report.
        UnhandledException::Report(std::current_exception());
        // A throwing handler still counts as handled, so the Quit fallback below does not run.
        return true;
    }
    // Reached only when no target handled the item, so a handler bound to the Quit item's name
    // overrides quitting.
    if (qobject_cast<const QuitMenuItem*>(&item)) {
        Application::RequestQuit();
        return true;
    }
    return false;
}

void MenuBar::InstallClone(MenuItem* item) {
    MenuItem* menu = nullptr;
    int next = 0;
    // Example: if the array's members have indexes 0 and 2, next becomes 3 and the item goes into
    // the menu that holds member 0; without a member 0 it throws even when other members exist.
    for (const MenuItem* member : Descendants())
        if (member != item && member->Name() == item->Name()) {
            if (member->Index() == 0)
                menu = qobject_cast<MenuItem*>(member->parent());
            next = qMax(next, member->Index() + 1);
        }
    if (!menu)
        throw NilObjectException();
    item->SetIndex(next);
    menu->Append(item);
}
