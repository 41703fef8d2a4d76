#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class MenuBar;
class MenuItem;
class QAction;
class QMenu;
class QWidget;
class Window;

// Puts the menu model's menus on one window, unseen (their shortcuts work
// there), or shows them in the window's QMenuBar, and keeps them in step:
// every item is one QAction; a menu is rebuilt when its items change. Opening
// a menu or pressing the shortcut of an item runs the enable pass for the
// window first; choosing an item dispatches its command. Of the program's
// windows only the main window shows the bar.
class MenuBarView final : public QObject {
    Q_OBJECT
public:
    // host: the window itself, or its QMenuBar.
    MenuBarView(MenuBar* model, QWidget* host, Window* window);

    // Shows the window's menus in its menu bar above its content.
    static void ShowBar(Window* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* ActionFor(MenuItem* item);
    void Fill(QMenu* menu, MenuItem* item);
    void Sync(MenuItem* item);

    QPointer<MenuBar> mModel;
    QWidget* mHost;
    Window* mWindow;
    QHash<MenuItem*, QAction*> mActions;
};
