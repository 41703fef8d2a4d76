/*
 * Checks HandlerCheck::Problems on a window whose controls come from a layout table and whose
 * handlers are slots named control_event. Problems finds three kinds of fault: handlers whose
 * event the control does not raise, handlers that name no control, and events raised with no
 * handler, except those passed in as left alone. Functions registered with HandleEvent count as
 * handlers just as slots do. Each message is compared word for word.
 */
#include "framework/HandlerCheck.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include "support/QtPrinters.h"
#include <gtest/gtest.h>

namespace {

// A window whose handlers have every fault the check looks for.
class wndHandlers : public Window {
    Q_OBJECT
public:
    // Both timers and the label are needed as well: tmrIdle has no handler, and lblNote is the
    // near miss for the slot lblNotes_Open.
    static inline const LayoutRow kControls[] = {
        Row<PushButton>("btnSave", 0, 0, 80, 20).Caption("Save"),
        Row<PushButton>("btnHelp", 0, 0, 80, 20).Caption("Help"),
        Row<PushButton>("btnAdd_Stack", 0, 0, 80, 20).Caption("Add"),
        Row<Label>("lblNote", 0, 0, 80, 20),
        Row<Timer>("tmrTick", 0, 0, 0, 0),
        Row<Timer>("tmrIdle", 0, 0, 0, 0),
    };
    wndHandlers() : Window({.title = "Handlers"}) { BuildControls(kControls); }

public slots:
    void btnSave_Acton() {}
    void btnHelp_Action() {}
    // The control's own name holds an underscore, and the expected messages still match this
    // handler to btnAdd_Stack.
    void btnAdd_Stack_Acton() {}
    // Not among the expected problems, so a Label's Open event is accepted as handled.
    void lblNote_Open() {}
    void lblNotes_Open() {}
    void tmrTick_Action() {}
    // Declared with an argument, the same as a real handler; only the event name is wrong for a
    // Timer.
    Q_INVOKABLE bool tmrTick_KeyDown(int) { return false; }
    // Has no control_event form and is not reported.
    void saveNow() {}
};

} // namespace

TEST(HandlerCheck, FindsMisspeltAndStrayHandlersAndUnhandledEvents) {
    wndHandlers window;
    // tmrIdle_Action is passed as left alone, so the unhandled timer event is not reported; the
    // whole list is compared, so its sorted order matters.
    EXPECT_EQ(HandlerCheck::Problems(window, {"tmrIdle_Action"}),
              QStringList({
                  "wndHandlers: btnAdd_Stack (PushButton) raises Action, and there is no btnAdd_Stack_Action",
                  "wndHandlers: btnSave (PushButton) raises Action, and there is no btnSave_Action",
                  "wndHandlers::btnAdd_Stack_Acton: btnAdd_Stack (PushButton) raises no Acton",
                  "wndHandlers::btnSave_Acton: btnSave (PushButton) raises no Acton",
                  "wndHandlers::lblNotes_Open names no control of the table",
                  "wndHandlers::tmrTick_KeyDown: tmrTick (Timer) raises no KeyDown",
              }));
}

TEST(HandlerCheck, AnEventLeftAloneMustBeOneThatHasNoHandler) {
    wndHandlers window;
    // tmrTick_Action has a handler and btnStop names no control, so neither counts as an unhandled
    // event; dropping tmrIdle_Action from the list brings back its report.
    const QStringList problems = HandlerCheck::Problems(window, {"tmrTick_Action", "btnStop_Action"});
    EXPECT_TRUE(problems.contains(
        "wndHandlers: tmrTick_Action is left alone, but it is no unhandled event of the table"));
    EXPECT_TRUE(problems.contains(
        "wndHandlers: btnStop_Action is left alone, but it is no unhandled event of the table"));
    EXPECT_TRUE(
        problems.contains("wndHandlers: tmrIdle (Timer) raises Action, and there is no tmrIdle_Action"));
}

TEST(HandlerCheck, FunctionsGivenForEventsAreHandlersToo) {
    wndHandlers window;
    int saves = 0;
    window.HandleEvent("btnSave", "Action", [&saves] { ++saves; });
    window.HandleEvent("btnAdd_Stack", "Action", [] {});
    // A misspelt event given through HandleEvent is reported in the same form as a misspelt slot.
    window.HandleEvent("tmrIdle", "Acton", [] {});
    const QStringList problems = HandlerCheck::Problems(window, {});
    EXPECT_FALSE(
        problems.contains("wndHandlers: btnSave (PushButton) raises Action, and there is no btnSave_Action"));
    EXPECT_TRUE(problems.contains("wndHandlers::tmrIdle_Acton: tmrIdle (Timer) raises no Acton"));

    // Raising the event runs the function, with or without the event's arguments.
    EXPECT_TRUE(Events::Raise(window.Control("btnSave"), "Action"));
    // The second raise passes two arguments that the no-argument function ignores, so saves
    // reaches 2.
    EXPECT_TRUE(Events::Raise(window.Control("btnSave"), "Action", {Events::Arg(3), Events::Arg(4)}));
    EXPECT_EQ(saves, 2);
}

#include "HandlerCheckTest.moc"
