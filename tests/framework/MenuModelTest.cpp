/*
 * Tests the framework's menu model. A MenuBar of MenuItems is set as current and shown by each
 * window as Qt menus. Before a menu opens or a shortcut fires, an enable pass runs, in which the
 * focused control, the window and the application may enable items. A command is then dispatched
 * to those same three in turn, and the first handler that returns true takes it. TestMenuBar
 * installs the bar for one test and, when it goes, clears both the current bar and the
 * application, so no later test inherits them. Handlers log to gHandled, and each test clears that
 * log before the steps it checks.
 */
#include "framework/MenuBar.h"
#include "framework/MenuBarView.h"
#include "framework/Window.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small menu bar: File and Window menus, and an Edit menu with one item.
struct TestMenuBar {
    MenuBar bar;
    TestMenuBar() {
        auto* file = new MenuItem("FileMenu", "&File");
        // Items built with false as the fourth argument are enabled only when a handler enables
        // them in the pass, as Close and Minimize show; Quit, built without it, stays enabled.
        file->Append(new MenuItem("FileClose", "Close", "Cmd+W", false));
        file->Append(new MenuItem("UntitledSeparator", "-"));
        file->Append(new MenuItem("FileQuit", "&Quit", "Cmd+Q"));
        auto* edit = new MenuItem("EditMenu", "&Edit");
        edit->Append(new MenuItem("EditSelectAll", "Select &All", "Cmd+A", false));
        auto* window = new MenuItem("WindowMenu", "Window");
        window->Append(new MenuItem("WindowMinimize", "Minimize", "Cmd+M", false));
        auto* array = new MenuItem("WindowArray", "", "", false);
        // Index 0 is the template of the WindowArray array; the application adds the entries from
        // 1 upward.
        array->SetIndex(0);
        window->Append(array);
        bar.Append(file);
        bar.Append(edit);
        bar.Append(window);
        MenuBar::SetCurrent(&bar);
    }
    ~TestMenuBar() {
        MenuBar::SetCurrent(nullptr);
        MenuBar::SetApplication(nullptr);
    }
};

// Records which target handled which command.
QStringList gHandled;

class TestApplication : public MenuTarget {
public:
    TestApplication() {
        AddMenuHandler("FileQuit", [] {
            gHandled << "app FileQuit";
            return true;
        });
        // The array handler receives the index of the entry that was chosen.
        AddMenuHandler("WindowArray", [](int index) {
            gHandled << QString("app WindowArray %1").arg(index);
            return true;
        });
    }
    // Rebuilds the window list of the Window menu at every update, as the
    // application's own handler will.
    void HandleEnableMenuItems() override {
        MenuItem* menu = MenuBar::Current()->Lookup("WindowMenu");
        // Goes backwards so that closing an item does not shift the items still to be visited; the
        // template at index 0 is kept.
        for (int i = menu->Count() - 1; i >= 0; --i)
            if (menu->Item(i)->Index() > 0)
                menu->Item(i)->Close();
        // With windows at 2 this appends "Window 1" and "Window 2"; with 1, only "Window 1" comes
        // back.
        for (int n = 1; n <= windows; ++n) {
            auto* entry = new MenuItem("WindowArray", QString("Window %1").arg(n), "", false);
            entry->SetIndex(n);
            entry->Enable();
            menu->Append(entry);
        }
    }
    int windows = 0;
};

class SelectAllField : public QLineEdit, public MenuTarget {
public:
    explicit SelectAllField(QWidget* parent) : QLineEdit(parent) {
        AddMenuHandler("EditSelectAll", [] {
            gHandled << "field EditSelectAll";
            return true;
        });
    }
    // Enables Select All only while this field takes part in the pass, that is, while it has
    // focus.
    void HandleEnableMenuItems() override { MenuBar::Current()->Lookup("EditSelectAll")->Enable(); }
};

class wndMenus : public Window {
    Q_OBJECT
public:
    static inline const LayoutRow kControls[] = {
        Row<SelectAllField>("txtField", 10, 10, 100, 22),
        Row<QLineEdit>("txtPlain", 10, 40, 100, 22),
    };
    // A nonzero frame makes a dialog, which gets no bar even when ShowBar is called; menuBar false
    // leaves the window without the visible bar.
    explicit wndMenus(int frame = 0, bool menuBar = true)
        : Window({.title = "Menus", .width = 200, .height = 100, .frame = frame}) {
        if (menuBar)
            MenuBarView::ShowBar(this);
        BuildControls(kControls);
        AddMenuHandler("FileClose", [] {
            gHandled << "window FileClose";
            return true;
        });
        AddMenuHandler("EditSelectAll", [] {
            gHandled << "window EditSelectAll";
            return true;
        });
    }
    bool closeEnabled = true;

protected:
    void Event_EnableMenuItems() override {
        // Lets a test decide whether the window enables Close in the next pass.
        if (closeEnabled)
            MenuBar::Current()->Lookup("FileClose")->Enable();
    }
};

// Matches the exact text, including any '&', and returns null if no menu or item matches.
QAction* ActionOf(QMenuBar* bar, const QString& menu, const QString& text) {
    for (QAction* top : bar->actions())
        if (top->text() == menu)
            for (QAction* action : top->menu()->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

} // namespace

TEST(MenuModel, ShortcutsMapCommandToControl) {
    const struct {
        const char* framework;
        QKeySequence keys;
    } cases[] = {
        {"Cmd+W", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"Command-Option-T", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T)},
        {"Cmd+,", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"Cmd+|", QKeySequence(Qt::CTRL | Qt::Key_Bar)},
        {"Cmd+?", QKeySequence(Qt::CTRL | Qt::Key_Question)},
        {"", QKeySequence()},
    };
    // "Cmd" and "Command" both map to Ctrl and "Option" to Alt, punctuation keys keep their own
    // key, and empty text gives an empty sequence.
    for (const auto& c : cases)
        EXPECT_EQ(MenuItem("Item", "Item", c.framework).ShortcutKeys(), c.keys) << c.framework;
}

TEST(MenuModel, FindsItemsByNameAndArrayIndex) {
    TestMenuBar menus;
    EXPECT_EQ(menus.bar.Lookup("FileClose")->Text(), "Close");
    EXPECT_EQ(menus.bar.Lookup("NoSuchItem"), nullptr);
    EXPECT_EQ(menus.bar.Lookup("WindowArray", 0)->Index(), 0);
    // Only the index 0 template exists until the application adds entries.
    EXPECT_EQ(menus.bar.Lookup("WindowArray", 1), nullptr);
    menus.bar.Lookup("FileClose")->Close();
    EXPECT_EQ(menus.bar.Lookup("FileClose"), nullptr);
    // Closing Close leaves the separator and Quit, so the count goes from 3 to 2.
    EXPECT_EQ(menus.bar.Lookup("FileMenu")->Count(), 2);
}

TEST(MenuModel, EveryDocumentWindowShowsTheMenuBar) {
    TestMenuBar menus;
    std::unique_ptr<wndMenus> window(Window::New<wndMenus>());
    std::unique_ptr<wndMenus> dialog(Window::New<wndMenus>(1));
    QMenuBar* bar = window->menuBar();
    QStringList titles;
    for (QAction* top : bar->actions())
        titles << top->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "Window"}));
    QAction* close = ActionOf(bar, "&File", "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_TRUE(bar->actions()[0]->menu()->actions()[1]->isSeparator());
    // A dialog has no menu bar of its own.
    EXPECT_TRUE(dialog->menuBar()->actions().isEmpty());
    // The menu bar sits outside the content area.
    EXPECT_EQ(QSize(window->Width(), window->Height()), QSize(200, 100));
}

TEST(MenuModel, AWindowWithoutTheBarCarriesTheMenusUnseen) {
    TestMenuBar menus;
    std::unique_ptr<wndMenus> main(Window::New<wndMenus>());
    main->Show();
    std::unique_ptr<wndMenus> window(Window::New<wndMenus>(0, false));
    window->Show();
    QApplication::processEvents();
    // No bar: the window is exactly its content.
    EXPECT_EQ(window->size(), QSize(200, 100));
    // Without a bar, the window carries the three menus as its own actions, so their shortcuts
    // still reach it.
    ASSERT_EQ(window->actions().size(), 3);
    QStringList titles;
    for (QAction* top : window->actions())
        titles << top->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "Window"}));
    EXPECT_EQ(window->actions()[0]->menu()->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    // Separators carry no "-" to draw.
    EXPECT_TRUE(window->actions()[0]->menu()->actions()[1]->isSeparator());
    // A separator keeps no "-" as its text.
    EXPECT_EQ(window->actions()[0]->menu()->actions()[1]->text(), "");

    // While no window that always shows the bar is open, the others show it,
    // the content keeping its size; a modal window does not.
    std::unique_ptr<wndMenus> modal(Window::New<wndMenus>(0, false));
    modal->setWindowModality(Qt::ApplicationModal);
    modal->Show();
    main.reset();
    // Checks are made only after pending events are processed, so the window has reacted to main
    // closing and modal showing.
    QApplication::processEvents();
    // The non-modal window moves the menus from its actions into a visible bar and keeps its
    // content size, while the modal one keeps them as hidden actions.
    EXPECT_TRUE(window->actions().isEmpty());
    EXPECT_EQ(window->menuBar()->actions().size(), 3);
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_EQ(QSize(window->Width(), window->Height()), QSize(200, 100));
    EXPECT_FALSE(modal->menuBar()->isVisible());
    EXPECT_EQ(modal->actions().size(), 3);
}

TEST(MenuModel, EnablePassRunsBeforeEveryMenuUse) {
    TestMenuBar menus;
    TestApplication application;
    MenuBar::SetApplication(&application);
    std::unique_ptr<wndMenus> window(Window::New<wndMenus>());
    QMenu* file = window->menuBar()->actions()[0]->menu();
    QMenu* windowMenu = window->menuBar()->actions()[2]->menu();

    window->closeEnabled = false;
    // Emitting aboutToShow runs the enable pass as opening the menu would.
    emit file->aboutToShow();
    EXPECT_FALSE(ActionOf(window->menuBar(), "&File", "Close")->isEnabled());
    EXPECT_TRUE(ActionOf(window->menuBar(), "&File", "&Quit")->isEnabled());
    EXPECT_FALSE(ActionOf(window->menuBar(), "Window", "Minimize")->isEnabled());

    window->closeEnabled = true;
    application.windows = 2;
    emit windowMenu->aboutToShow();
    EXPECT_TRUE(ActionOf(window->menuBar(), "&File", "Close")->isEnabled());
    // The Window menu is rebuilt by the application during the pass.
    ASSERT_NE(ActionOf(window->menuBar(), "Window", "Window 2"), nullptr);
    gHandled.clear();
    // Triggering the entry dispatches to the application's array handler with index 2.
    ActionOf(window->menuBar(), "Window", "Window 2")->trigger();
    EXPECT_EQ(gHandled, QStringList({"app WindowArray 2"}));

    application.windows = 1;
    emit windowMenu->aboutToShow();
    EXPECT_EQ(ActionOf(window->menuBar(), "Window", "Window 2"), nullptr);
    // Minimize, the template and "Window 1": 3 actions, so the stale "Window 2" was closed.
    EXPECT_EQ(windowMenu->actions().size(), 3);
}

TEST(MenuModel, CommandsGoToTheFocusedControlThenTheWindowThenTheApplication) {
    TestMenuBar menus;
    TestApplication application;
    MenuBar::SetApplication(&application);
    std::unique_ptr<wndMenus> window(Window::New<wndMenus>());
    window->Show();
    QApplication::setActiveWindow(window.get());
    const MenuItem& selectAll = *menus.bar.Lookup("EditSelectAll");

    gHandled.clear();
    window->findChild<QWidget*>("txtField")->setFocus();
    // The focused field handles Select All first; txtPlain is no menu target, so on the next
    // dispatch the window takes it.
    EXPECT_TRUE(menus.bar.Dispatch(selectAll, window.get()));
    window->findChild<QWidget*>("txtPlain")->setFocus();
    EXPECT_TRUE(menus.bar.Dispatch(selectAll, window.get()));
    EXPECT_TRUE(menus.bar.Dispatch(*menus.bar.Lookup("FileQuit"), window.get()));
    // No target handles Minimize, so Dispatch returns false.
    EXPECT_FALSE(menus.bar.Dispatch(*menus.bar.Lookup("WindowMinimize"), window.get()));
    EXPECT_EQ(gHandled, QStringList({"field EditSelectAll", "window EditSelectAll", "app FileQuit"}));

    // The focused control takes part in the enable pass.
    window->findChild<QWidget*>("txtField")->setFocus();
    menus.bar.Update(window.get());
    EXPECT_TRUE(selectAll.Enabled());
    window->findChild<QWidget*>("txtPlain")->setFocus();
    menus.bar.Update(window.get());
    // The window does not enable Select All itself, so without the focused field it stays
    // disabled.
    EXPECT_FALSE(selectAll.Enabled());
}

TEST(MenuModel, EnablePassRunsBeforeAShortcut) {
    TestMenuBar menus;
    std::unique_ptr<wndMenus> window(Window::New<wndMenus>());
    window->Show();
    QApplication::setActiveWindow(window.get());
    QWidget* field = window->findChild<QWidget*>("txtPlain");
    field->setFocus();

    // Disabled at the last menu use, enabled by the window when the key comes.
    window->closeEnabled = false;
    // Leaves Close disabled, as it was at the last menu use; the key press must run its own pass
    // to see closeEnabled set back to true.
    menus.bar.Update(window.get());
    window->closeEnabled = true;
    gHandled.clear();
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(gHandled, QStringList({"window FileClose"}));

    window->closeEnabled = false;
    gHandled.clear();
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
    // With Close disabled by the pass, the shortcut reaches no handler.
    EXPECT_TRUE(gHandled.isEmpty());
}

#include "MenuModelTest.moc"
