/*
 * Mirrors a MenuBar model onto one Window as QActions and decides which windows show a visible
 * QMenuBar. Each view is a child of its window, joins the global list gViews and filters every
 * application event. ActionFor creates one QAction per item on demand, with a QMenu for menus, and
 * connects the item's signals so that Sync and Fill keep the action current. Showing, hiding or
 * destroying a view's window queues a single Arrange, which sets for each view whether its menus
 * sit in the bar or unseen on the window.
 */
#include "framework/MenuBarView.h"

#include "framework/ApplicationMenuItems.h"
#include "framework/MenuBar.h"
#include "framework/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {

// gArrangeQueued stays true from queuing until Arrange starts, so many show and hide events in one
// loop turn lead to a single Arrange.
QList<MenuBarView*> gViews;
bool gArrangeQueued = false;

} // namespace

MenuBarView::MenuBarView(MenuBar* model, Window* window)
    : QObject(window), mModel(model), mHost(window), mWindow(window) {
    // Actions added to the window itself stay unseen, yet their shortcuts still fire in that
    // window.
    for (int i = 0; i < model->Count(); ++i)
        mHost->addAction(ActionFor(model->Item(i)));
    // The filter on qApp sees events for every object in the program, which it needs to catch
    // ShortcutOverride from any child widget; each view ignores what belongs to other windows.
    qApp->installEventFilter(this);
    gViews.append(this);
}

MenuBarView::~MenuBarView() {
    // Removed before queuing, so Arrange does not visit this view; its window's departure may let
    // other windows show the bar.
    gViews.removeAll(this);
    ArrangeSoon();
}

void MenuBarView::ShowBar(Window* window) {
    // Only the view made for this window counts; a window with none, or whose model is gone (the
    // QPointer has become null), is left as it is.
    auto* view = window->findChild<MenuBarView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view || !view->mModel)
        return;
    // This flag exempts the view from Arrange's placement and makes its window count as the main
    // one for every other view.
    view->mAlwaysShown = true;
    view->PlaceInBar(true);
    ArrangeSoon();
}

void MenuBarView::PlaceInBar(bool inBar) {
    // A window that never showed the bar gets none made just to stay hidden.
    if (!inBar && mHost == mWindow && !mWindow->menuWidget())
        return;
    QMenuBar* bar = mWindow->menuBar();
    QWidget* host = inBar ? static_cast<QWidget*>(bar) : mWindow;
    if (bar->isVisibleTo(mWindow) != inBar) {
        bar->setVisible(inBar);
        // The window's outer size follows at once: its content keeps its size.
        if (QLayout* layout = mWindow->layout())
            layout->activate();
    }
    // The menus are already on the right host, or there is no model left to move.
    if (host == mHost || !mModel)
        return;
    // Only the top-level menus move; submenu actions belong to their QMenus.
    for (int i = 0; i < mModel->Count(); ++i) {
        QAction* menu = ActionFor(mModel->Item(i));
        mHost->removeAction(menu);
        host->addAction(menu);
    }
    mHost = host;
}

void MenuBarView::ArrangeSoon() {
    if (gArrangeQueued || !qApp)
        return;
    gArrangeQueued = true;
    // The queued call runs after the current event is done, once window visibility has settled;
    // without qApp, for example during shutdown, nothing is queued.
    QMetaObject::invokeMethod(qApp, &MenuBarView::Arrange, Qt::QueuedConnection);
}

void MenuBarView::Arrange() {
    gArrangeQueued = false;
    const auto open = [](const MenuBarView* view) {
        // A window that is still visible but already closed does not count as open.
        return view->mWindow->isVisible() && !view->mWindow->IsClosed();
    };
    // Example: while the main window is open, every other window hides its bar; once it closes,
    // each open non-modal window shows the bar, and modal ones keep their menus hidden.
    const bool mainOpen = std::any_of(gViews.cbegin(), gViews.cend(),
                                      [&](const MenuBarView* v) { return v->mAlwaysShown && open(v); });
    for (MenuBarView* view : std::as_const(gViews))
        if (!view->mAlwaysShown && view->mModel)
            view->PlaceInBar(!mainOpen && open(view) && view->mWindow->windowModality() == Qt::NonModal);
}

namespace {

// Where the platform has an application menu, these items go there; no other
// item is moved, whatever its caption.
QAction::MenuRole RoleOf(const MenuItem* item) {
    if (qobject_cast<const PrefsMenuItem*>(item))
        return QAction::PreferencesRole;
    if (qobject_cast<const QuitMenuItem*>(item))
        return QAction::QuitRole;
    if (qobject_cast<const AppleMenuItem*>(item))
        return QAction::ApplicationSpecificRole;
    return QAction::NoRole;
}

} // namespace

QAction* MenuBarView::ActionFor(MenuItem* item) {
    // Each item gets one action, reused whenever its menu is refilled, so the connections below
    // are made once per item.
    if (QAction* action = mActions.value(item))
        return action;
    auto* action = new QAction(this);
    action->setMenuRole(RoleOf(item));
    mActions.insert(item, action);
    // Items with children become menus, and so does every top-level item even when empty; all
    // other items are commands.
    if (item->Count() > 0 || item->parent() == mModel) {
        auto* menu = new QMenu(mHost);
        action->setMenu(menu);
        Fill(menu, item);
        // ChildrenChanged fires on Append, on Close and when a child is destroyed, so the menu is
        // rebuilt on each of these.
        connect(item, &MenuItem::ChildrenChanged, menu, [this, menu, item] { Fill(menu, item); });
        if (item->parent() == mModel)
            connect(menu, &QMenu::aboutToShow, this, [this] {
                if (mModel)
                    mModel->Update(mWindow);
            });
    } else {
        connect(action, &QAction::triggered, this, [this, item] {
            if (mModel)
                mModel->Dispatch(*item, mWindow);
        });
    }
    connect(item, &MenuItem::Changed, this, [this, item] { Sync(item); });
    // The action is deleted together with its item; it is also removed from the map, so Sync finds
    // no action for that item afterwards.
    connect(item, &QObject::destroyed, this, [this, item] { delete mActions.take(item); });
    // The action takes its caption and state at once, not only after the next Changed.
    Sync(item);
    return action;
}

void MenuBarView::Fill(QMenu* menu, MenuItem* item) {
    // QMenu::clear deletes only actions the menu owns; these belong to the view, so they survive
    // and are added again.
    menu->clear();
    for (int i = 0; i < item->Count(); ++i)
        menu->addAction(ActionFor(item->Item(i)));
    // The menu's own action is synced again because its enabled state depends on its children.
    Sync(item);
}

void MenuBarView::Sync(MenuItem* item) {
    QAction* action = mActions.value(item);
    if (!action)
        return;
    action->setSeparator(item->IsSeparator());
    // A separator's "-" is no caption: some styles would draw it beside the line.
    action->setText(item->IsSeparator() ? QString() : item->Text());
    action->setShortcut(item->ShortcutKeys());
    action->setVisible(item->Visible());
    // Checkable follows Checked, so an item that is not checked is a plain command.
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    // A submenu can be opened while any of its items is enabled.
    bool enabled = item->Enabled();
    // Example: a menu item that is itself disabled, with one enabled child, gets an enabled
    // action.
    for (int i = 0; !enabled && i < item->Count(); ++i)
        enabled = item->Item(i)->Enabled();
    action->setEnabled(enabled);
    // The change ripples up through the ancestors, since their enabled state comes from their
    // children, and stops at the model.
    if (auto* parentItem = qobject_cast<MenuItem*>(item->parent()); parentItem && parentItem != mModel)
        Sync(parentItem);
}

namespace {

// The key pressed is the item's shortcut. A character typed with Shift (the
// "?" of "Cmd+?") comes with the Shift modifier, which its shortcut leaves out.
bool IsShortcut(const MenuItem* item, const QKeyCombination& pressed) {
    // Items without a shortcut are passed over before any key sequence is built.
    if (item->KeyboardShortcut().isEmpty())
        return false;
    const QKeySequence keys = item->ShortcutKeys();
    return keys == QKeySequence(pressed) ||
           (pressed.keyboardModifiers().testFlag(Qt::ShiftModifier) &&
            keys == QKeySequence(
                        QKeyCombination(pressed.keyboardModifiers() & ~Qt::ShiftModifier, pressed.key())));
}

} // namespace

bool MenuBarView::eventFilter(QObject* watched, QEvent* event) {
    // A window of the program appeared or went: whether the others show the
    // bar may change.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched == mWindow)
        ArrangeSoon();
    // Qt sends ShortcutOverride before it handles the shortcut, so the enable pass runs in time to
    // decide whether the action is enabled.
    if (event->type() != QEvent::ShortcutOverride || !mModel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys pressed in other windows are left to those windows' views.
    if (!widget || widget->window() != mWindow)
        return false;
    const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    // The first matching item triggers one enable pass for the whole bar; further matches would
    // add nothing.
    for (const MenuItem* item : mModel->Descendants())
        if (IsShortcut(item, pressed)) {
            mModel->Update(mWindow);
            break;
        }
    // The event always goes on, so Qt still delivers the shortcut to its action.
    return false;
}
