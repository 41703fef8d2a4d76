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
// window first; choosing an item dispatches its command. The main window
// always shows the bar; while no window that always shows it is open, every
// other window that is not modal shows it too, so that the mouse still
// reaches the menus.
class MenuBarView final : public QObject {
    Q_OBJECT
public:
    MenuBarView(MenuBar* model, Window* window);
    ~MenuBarView() override;

    // The window shows its menus in its menu bar above its content, always.
    static void ShowBar(Window* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the menus in the window's menu bar, shown, or on the window
    // itself, unseen, with the bar hidden.
    void PlaceInBar(bool inBar);
    // Decides, once the windows have settled, which windows show the bar.
    static void ArrangeSoon();
    static void Arrange();

    QAction* ActionFor(MenuItem* item);
    void Fill(QMenu* menu, MenuItem* item);
    void Sync(MenuItem* item);

    QPointer<MenuBar> mModel;
    QWidget* mHost; // the window itself, or its QMenuBar
    Window* mWindow;
    bool mAlwaysShown = false;
    QHash<MenuItem*, QAction*> mActions;
};
