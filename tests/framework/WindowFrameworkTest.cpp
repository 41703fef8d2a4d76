/*
 * Exercises the Window framework with small windows built from layout tables. It checks the order
 * and lookup of built controls, control arrays, controls on pages and nested container panes. It
 * checks the order of Open events, control events raised to owner slots named after the control,
 * and resizing by locks. It also checks exact content-area sizes with toolbars and menu bars, the
 * front-to-back window list, and activation reaching panes. Windows record their events in a
 * QStringList log that each test compares with the expected sequence.
 */
#include "framework/ContainerControl.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "framework/Toolbar.h"
#include "framework/Window.h"

#include "support/QtPrinters.h"
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A stacked widget with two empty pages, so that a layout row can put a control on page 1 with In.
class TwoPages : public QStackedWidget {
public:
    explicit TwoPages(QWidget* parent) : QStackedWidget(parent) {
        addWidget(new QWidget);
        addWidget(new QWidget);
    }
};

// A pane that records its events into its window's log.
class ccSample : public ContainerControl {
    Q_OBJECT
public:
    // This button is built into the pane's own control list, not the window's, as
    // BuildsControlsFromTheTableInOrder checks.
    static inline const LayoutRow kControls[] = {
        Row<PushButton>("btnInside", 4, 4, 60, 20),
    };
    explicit ccSample(QWidget* parent) : ContainerControl(parent) { BuildControls(kControls); }
    // It stays null until wndSample's constructor sets it after BuildControls. The pane's handlers
    // only write through it later, when the Open events run, as the logged order shows.
    QStringList* log = nullptr;

public slots:
    // Raised for btnInside's Open event on the pane, the button's owner, by the control's name.
    void btnInside_Open() { *log << "btnInside_Open"; }

protected:
    void Event_Open() override { *log << "ccSample Open"; }
    void Event_Activate() override { *log << "ccSample Activate"; }
    void Event_Deactivate() override { *log << "ccSample Deactivate"; }
};

// A window that records its events and the events its controls raise to it.
class wndSample : public Window {
    Q_OBJECT
public:
    // Nine rows, in the order ControlCount and Control(i) report them. btnPick appears twice, with
    // indexes 0 and 1, to form a control array. lblOnPage1 goes onto page 1 of panPages, and the
    // zero-size row is a timer.
    static inline const LayoutRow kControls[] = {
        Row<QLabel>("lblTitle", 20, 10, 200, 17).Font("SmallSystem").Caption("Hello"),
        Row<PushButton>("btnGo", 300, 250, 80, 20).Locks(Lock::Right | Lock::Bottom).Caption("Go"),
        Row<PushButton>("btnPick", 20, 40, 60, 20).Index(0),
        Row<PushButton>("btnPick", 90, 40, 60, 20).Index(1),
        Row<QLineEdit>("txtWide", 20, 80, 360, 22).Locks(Lock::Left | Lock::Right | Lock::Top).Font("Monaco"),
        Row<TwoPages>("panPages", 20, 120, 200, 100),
        Row<QLabel>("lblOnPage1", 5, 6, 50, 17).In("panPages", 1),
        Row<Timer>("tmrTick", 0, 0, 0, 0),
        Row<ccSample>("ccPane", 250, 120, 100, 60),
    };

    // The lock test builds it resizeable; the others use the fixed default.
    explicit wndSample(bool resizeable = false)
        : Window({.title = "Sample", .width = 400, .height = 280, .resizeable = resizeable}) {
        BuildControls(kControls);
        // This is set after BuildControls because the pane exists only once its row has been
        // built.
        Control<ccSample>("ccPane")->log = &log;
    }

    QStringList log;

public slots:
    // Slots named control_Event receive the controls' events; btnPick_Action gets the array index
    // of the button that was clicked.
    void btnGo_Action() { log << "btnGo_Action"; }
    void btnPick_Action(int index) { log << QString("btnPick_Action %1").arg(index); }
    // Logs visibility to show that lblTitle opens before the window is shown.
    void lblTitle_Open() { log << QString("lblTitle_Open visible=%1").arg(isVisible()); }
    void tmrTick_Action() { log << "tmrTick_Action"; }

protected:
    void Event_Open() override { log << QString("Open visible=%1").arg(isVisible()); }
    void Event_Activate() override { log << "Activate"; }
    void Event_Deactivate() override { log << "Deactivate"; }
    // Logs Width and Height, which give the content area's size, at each step of a resize.
    void Event_Resizing() override { log << QString("Resizing %1x%2").arg(Width()).arg(Height()); }
    void Event_Resized() override { log << QString("Resized %1x%2").arg(Width()).arg(Height()); }
};

// A window with a toolbar above its content area.
class wndWithToolbar : public Window {
    Q_OBJECT
public:
    // A zero-size Toolbar row; the toolbar sits above the content area, which the size test
    // measures.
    static inline const LayoutRow kControls[] = {Row<Toolbar>("tbMain", 0, 0, 0, 0)};
    explicit wndWithToolbar(bool resizeable = false)
        : Window({.title = "Toolbar", .width = 320, .height = 200, .resizeable = resizeable}) {
        BuildControls(kControls);
    }
};

} // namespace

TEST(WindowFramework, BuildsControlsFromTheTableInOrder) {
    std::unique_ptr<wndSample> window(Window::New<wndSample>());
    // Nine rows give nine controls, counting each btnPick and the timer but not the pane's
    // btnInside.
    ASSERT_EQ(window->ControlCount(), 9);
    const QStringList names = {"lblTitle", "btnGo",      "btnPick", "btnPick", "txtWide",
                               "panPages", "lblOnPage1", "tmrTick", "ccPane"};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(window->Control(i)->objectName(), names[i]) << i;
    // An index past the list gives nullptr instead of failing.
    EXPECT_EQ(window->Control(99), nullptr);

    auto* title = window->findChild<QLabel*>("lblTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->geometry(), QRect(20, 10, 200, 17));
    EXPECT_EQ(title->font().pixelSize(), 11);
    EXPECT_EQ(window->findChild<QPushButton*>("btnGo")->font().pixelSize(), 13);
    EXPECT_EQ(window->findChild<QLineEdit*>("txtWide")->font().pointSize(), 10);
    EXPECT_EQ(ControlInfo::TextFont(title), "SmallSystem");
    EXPECT_EQ(ControlInfo::TextFont(window->Control("btnGo")), "System");

    // btnPick[1] is the fourth row of the table, hence Control(3).
    EXPECT_EQ(window->Control("btnPick", 1), window->Control(3));
    EXPECT_EQ(ControlInfo::Index(window->Control(3)), 1);
    // Controls outside an array report index -1.
    EXPECT_EQ(ControlInfo::Index(window->Control("btnGo")), -1);

    auto* pages = window->Control<QStackedWidget>("panPages");
    // In("panPages", 1) parents the label to the stacked widget's second page.
    EXPECT_EQ(window->Control("lblOnPage1")->parent(), pages->widget(1));
    // The pane's own control is in the pane's list, not the window's.
    EXPECT_EQ(window->Control("btnInside"), nullptr);
    EXPECT_EQ(window->Control<ccSample>("ccPane")->ControlCount(), 1);
}

TEST(WindowFramework, OpensControlsThenTheWindowBeforeShowing) {
    std::unique_ptr<wndSample> window(Window::New<wndSample>());
    // Each control's Open runs in table order, with the pane's button before the pane itself, and
    // the window's Open runs last; visible=0 shows that all of it happens before Show.
    EXPECT_EQ(window->log,
              QStringList({"lblTitle_Open visible=0", "btnInside_Open", "ccSample Open", "Open visible=0"}));
}

TEST(WindowFramework, RaisesControlEventsToTheOwnerByName) {
    std::unique_ptr<wndSample> window(Window::New<wndSample>());
    window->log.clear();
    QTest::mouseClick(window->findChild<QPushButton*>("btnGo"), Qt::LeftButton);
    // Clicking btnPick[1] passes its index 1 to btnPick_Action.
    QTest::mouseClick(qobject_cast<QPushButton*>(window->Control("btnPick", 1)), Qt::LeftButton);
    auto* timer = window->Control<Timer>("tmrTick");
    timer->SetMode(Timer::ModeSingle);
    timer->Fire();
    timer->Fire(); // a single timer is off after it fired
    EXPECT_EQ(timer->Mode(), Timer::ModeOff);
    // Only one tmrTick_Action appears, so the second Fire in single mode raised nothing.
    EXPECT_EQ(window->log, QStringList({"btnGo_Action", "btnPick_Action 1", "tmrTick_Action"}));
}

TEST(WindowFramework, LockedControlsFollowTheContentArea) {
    std::unique_ptr<wndSample> window(Window::New<wndSample>(true));
    window->Show(); // a hidden widget hears of its new size only when it is shown
    window->log.clear();
    window->SetWidth(500);
    window->SetHeight(300);
    EXPECT_EQ(window->Width(), 500);
    EXPECT_EQ(window->Height(), 300);
    // btnGo is locked right and bottom, so it keeps its distances: the width grows from 400 to 500
    // and the height from 280 to 300, which moves it from (300,250) to (400,270).
    EXPECT_EQ(window->findChild<QPushButton*>("btnGo")->geometry(), QRect(400, 270, 80, 20));
    // txtWide is locked left and right, so it keeps its left edge and stretches from 360 to 460.
    EXPECT_EQ(window->findChild<QLineEdit*>("txtWide")->geometry(), QRect(20, 80, 460, 22));
    // lblTitle has no locks and stays put.
    EXPECT_EQ(window->findChild<QLabel*>("lblTitle")->geometry(), QRect(20, 10, 200, 17));
    // Qt gives one resize event per change: each raises Resizing, then Resized.
    EXPECT_EQ(window->log,
              QStringList({"Resizing 500x280", "Resized 500x280", "Resizing 500x300", "Resized 500x300"}));

    // A control the program has moved follows from where it is now; a window
    // shrunk and grown again gives its controls back their sizes.
    auto* go = window->findChild<QPushButton*>("btnGo");
    go->move(380, 100);
    window->SetHeight(350);
    // btnGo was moved to y 100 before the height grew from 300 to 350, so it moves 50 down to 150;
    // x stays 380 because the width did not change.
    EXPECT_EQ(go->geometry(), QRect(380, 150, 80, 20));
    window->SetWidth(100);
    window->SetWidth(500);
    // After a round trip through 100 pixels wide and back to 500, txtWide is 460 wide again.
    EXPECT_EQ(window->findChild<QLineEdit*>("txtWide")->geometry(), QRect(20, 80, 460, 22));
}

TEST(WindowFramework, ContentAreaHasExactlyTheGivenSize) {
    // A menu bar with File > Close, made current only while the last case's window is built.
    MenuBar bar;
    auto* file = new MenuItem("FileMenu", "&File");
    file->Append(new MenuItem("FileClose", "Close", "Cmd+W"));
    bar.Append(file);
    struct Case {
        const char* name;
        std::function<Window*()> make;
        QSize content;
    } cases[] = {
        {"plain", [] { return Window::New<wndSample>(); }, QSize(400, 280)},
        {"toolbar", [] { return Window::New<wndWithToolbar>(); }, QSize(320, 200)},
        {"resizeable, a toolbar button added after building",
         [] {
             Window* window = Window::New<wndWithToolbar>(true);
             // Adding a toolbar action after building must not change the content size of a
             // resizeable window.
             window->findChild<QToolBar*>("tbMain")->addAction("Later");
             return window;
         },
         QSize(320, 200)},
        {"menu bar and toolbar",
         [&bar] {
             // The bar is current only during this construction.
             MenuBar::SetCurrent(&bar);
             Window* window = Window::New<wndWithToolbar>();
             MenuBar::SetCurrent(nullptr);
             return window;
         },
         QSize(320, 200)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Window> window(c.make());
        window->Show();
        // Waits until the window is on screen, so grab paints it at its real size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << c.name;
        const QImage whole = window->grab().toImage();
        const QImage content = window->Content()->grab().toImage();
        EXPECT_EQ(content.size(), c.content) << c.name;
        EXPECT_EQ(QSize(window->Width(), window->Height()), c.content) << c.name;
        // What is outside the content area (menu bar, toolbar) adds to the window.
        EXPECT_EQ(whole.width(), c.content.width()) << c.name;
        EXPECT_GE(whole.height(), c.content.height()) << c.name;
        // The content area starts right below whatever is above it, so its y offset equals the
        // window's extra height.
        EXPECT_EQ(window->Content()->mapTo(window.get(), QPoint(0, 0)).y(),
                  whole.height() - c.content.height())
            << c.name;
    }
    std::unique_ptr<wndWithToolbar> toolbar(Window::New<wndWithToolbar>());
    // A toolbar window's size hint counts the toolbar, so it is taller than its 200-pixel content.
    EXPECT_GT(toolbar->sizeHint().height(), 200);
}

TEST(WindowFramework, ListsWindowsFrontToBackWithTheirHandles) {
    std::unique_ptr<wndSample> first(Window::New<wndSample>());
    std::unique_ptr<wndSample> second(Window::New<wndSample>());
    EXPECT_NE(first->Handle(), second->Handle());
    EXPECT_EQ(Window::FromHandle(second->Handle()), second.get());
    second->Show();
    first->Show();
    // The list runs front to back, so the window shown last comes first.
    EXPECT_EQ(Window::WindowAt(0), first.get());
    EXPECT_EQ(Window::WindowAt(1), second.get());
    // Activating a window brings it to index 0.
    QApplication::setActiveWindow(second.get());
    EXPECT_EQ(Window::WindowAt(0), second.get());
    EXPECT_EQ(Window::WindowCount(), 2);

    // The unique_ptr gives up ownership so that Close's deferred deletion is the only delete; the
    // QPointer shows when that happens.
    QPointer<wndSample> closing(second.release());
    EXPECT_TRUE(closing->Close());
    EXPECT_EQ(Window::WindowCount(), 1);
    // A closed window's handle no longer resolves, although the object lives on until deferred
    // deletes run.
    EXPECT_EQ(Window::FromHandle(closing->Handle()), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

TEST(WindowFramework, ActivationReachesThePanes) {
    std::unique_ptr<wndSample> window(Window::New<wndSample>());
    std::unique_ptr<wndSample> other(Window::New<wndSample>());
    window->Show();
    other->Show();
    // The window is activated first so that switching away gives it a Deactivate; the log is
    // cleared only after that.
    QApplication::setActiveWindow(window.get());
    window->log.clear();
    QApplication::setActiveWindow(other.get());
    QApplication::setActiveWindow(window.get());
    // In both directions the window's own event is logged before the pane's.
    EXPECT_EQ(window->log,
              QStringList({"Deactivate", "ccSample Deactivate", "Activate", "ccSample Activate"}));
}

#include "WindowFrameworkTest.moc"
