#pragma once

#include "framework/MenuItem.h"

#include <QHash>
#include <functional>

class QWidget;
class Window;

// An object that answers menu commands: the focused control, a window, the
// application. Handlers are bound by item name; a handler returns true when it
// has handled the command.
class MenuTarget {
public:
    virtual ~MenuTarget() = default;

    // The EnableMenuItems event: enable the items this object answers.
    virtual void HandleEnableMenuItems() {}
    // Runs the handler bound to the item's name; false when none is bound or
    // the handler did not handle the command.
    bool HandleMenuCommand(const MenuItem& item) const;

protected:
    void AddMenuHandler(const QString& name, std::function<bool()> handler);
    // For an item array: the handler gets the chosen member's index.
    void AddMenuHandler(const QString& name, std::function<bool(int index)> handler);

private:
    QHash<QString, std::function<bool(int)>> mMenuHandlers;
};

// The application's menu bar: its children are the menus, in the order of the
// bar. Every window shows it in its own QMenuBar.
//
// Before every use of a menu, and before a key that is the shortcut of one of
// its items is handled, the enable pass runs: each item is enabled when its
// AutoEnable is set and disabled otherwise, then the EnableMenuItems event of
// the focused control, of the window and of the application enable what they
// answer. A command goes to the focused control, then the window, then the
// application, until one handles it; a Quit item that none handles quits the
// application.
class MenuBar : public MenuItem {
    Q_OBJECT
public:
    explicit MenuBar(QObject* parent = nullptr);

    // The application's menu bar; nullptr before one is installed. The caller
    // keeps ownership; windows opened afterwards show it.
    static MenuBar* Current();
    static void SetCurrent(MenuBar* bar);
    // The application object's side of menu handling.
    static MenuTarget* Application();
    static void SetApplication(MenuTarget* application);

    // The enable pass for a menu use in that window (nullptr: no window).
    void Update(Window* window);
    // Runs the command of the item in that window. Returns true when handled.
    bool Dispatch(const MenuItem& item, Window* window);

    // Installs the item as a further member of the item array of its name: it
    // takes the next free index and goes last in the menu of the array's
    // member 0. Raises NilObjectException when the bar holds no such array.
    void InstallClone(MenuItem* item);

private:
    // The target of the focused control of the window, or nullptr.
    static MenuTarget* FocusedTarget(Window* window);
};
