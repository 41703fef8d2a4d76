#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class MenuBar;
class MenuItem;
class QAction;
class QMenu;
class QMenuBar;
class Window;

// Shows the menu model in one window's QMenuBar and keeps it in step: every
// item is one QAction; a menu is rebuilt when its items change. Opening a menu
// or pressing the shortcut of an item runs the enable pass for the window
// first; choosing an item dispatches its command.
class MenuBarView final : public QObject {
    Q_OBJECT
public:
    MenuBarView(MenuBar* model, QMenuBar* bar, Window* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* ActionFor(MenuItem* item);
    void Fill(QMenu* menu, MenuItem* item);
    void Sync(MenuItem* item);

    QPointer<MenuBar> mModel;
    QMenuBar* mBar;
    Window* mWindow;
    QHash<MenuItem*, QAction*> mActions;
};
