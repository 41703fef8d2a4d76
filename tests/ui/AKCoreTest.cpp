/*
 * Tests AKCore's animation scheduler with a FakeClock and direct calls to the frame timer's
 * Action, so the test chooses the time between ticks. GeometryLog records every move and resize a
 * widget gets, and OneFrameTask counts its ordinary and final frames. The fixture's TearDown
 * drains any running task, so no animation runs on into the next test. The tests cover the eased
 * path of a move, when the timer exists, per-window chaining, a window deleted half-way, frames
 * past the end, the order in which bounds are set, error messages and chains that never loop.
 */
#include "ui/windows/AKCore.h"
#include "framework/NilObjectException.h"
#include "support/FakeClock.h"
#include "ui/windows/AKMoveTask.h"
#include "ui/windows/AKTask.h"
#include "ui/windows/AKTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

// Lets gtest print an AKRect by its fields in failed expectations and in PrintToString.
inline void PrintTo(const AKRect& r, std::ostream* out) {
    *out << "{Left " << r.Left << ", Top " << r.Top << ", Width " << r.Width << ", Height " << r.Height
         << '}';
}

namespace {

// Records the widget's geometry on every move and resize event, in order.
class GeometryLog : public QObject {
public:
    // The filter is removed when this object is destroyed, so each loop pass that makes a new log
    // records only its own events.
    explicit GeometryLog(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QEvent::Type> types;
    std::vector<AKRect> rects;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            types.push_back(event->type());
            // Reads the widget's bounds through AKBounds, in the same form the tests compare
            // against, rather than reading the event's own fields.
            rects.push_back(AKCore::AKBounds(*static_cast<QWidget*>(watched)));
        }
        // Returning false lets the widget handle the event as usual.
        return false;
    }
};

// A task of its own kind: complete after its first frame.
class OneFrameTask : public AKTask {
public:
    // A final call is counted apart from ordinary frames, so a test can check that each task got
    // exactly one of each.
    void Perform(bool final) override { (final ? finals : frames)++; }
    bool HasCompleted() override { return frames > 0; }
    int frames = 0;
    int finals = 0;
};

void DeleteReleasedObjects() {
    // Runs pending deleteLater deletions now, because no event loop runs during these tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class AKCoreTest : public ::testing::Test {
protected:
    void SetUp() override { window.setGeometry(100, 200, 300, 400); }

    // Each of up to 100 ticks jumps ten seconds, ending any animation a failed test left behind;
    // then released timers are deleted and the task list must be empty.
    void TearDown() override {
        // Nothing may run on into the next test.
        for (int i = 0; i < 100 && AKCore::AnimTimer(); ++i)
            Tick(10000000);
        DeleteReleasedObjects();
        ASSERT_TRUE(AKCore::Tasks().empty());
    }

    // One tick of the frame timer, the given time after the previous one.
    void Tick(double microseconds = 10000) {
        // The clock moves first so that Action sees the elapsed time; the timer must exist,
        // because AKCore drops it once no task runs.
        clock.advance(microseconds);
        ASSERT_NE(AKCore::AnimTimer(), nullptr);
        AKCore::AnimTimer()->Event_Action();
    }

    FakeClock clock;
    QWidget window; // Left 100, Top 200, Width 300, Height 400
};

// Matches the geometry SetUp gives the window.
const AKRect kStart{100, 200, 300, 400};

} // namespace

TEST(AKRect, CreateRectTakesTopLeftHeightWidth) {
    // Arguments run top, left, height, width: (10, 20, 300, 400) gives Left 20, Top 10, Width 400,
    // Height 300.
    const AKRect r = AKCore::CreateRect(10, 20, 300, 400);
    EXPECT_EQ(r.Left, 20);
    EXPECT_EQ(r.Top, 10);
    EXPECT_EQ(r.Width, 400);
    EXPECT_EQ(r.Height, 300);
    EXPECT_EQ(AKRect(), (AKRect{0, 0, 0, 0}));
}

TEST_F(AKCoreTest, WindowMovesAlongTheCurveAtMost32FramesASecondAndEndsExactly) {
    // Left 20, Top 50, Width 640, Height 250, reached in 0.25 s with easing 1.
    const AKRect target = AKCore::CreateRect(50, 20, 250, 640);
    AKCore::Animate(&window, target, 0.25, 1);

    // Nothing moves before the first tick; the timer runs every 10 ms.
    EXPECT_EQ(AKCore::AKBounds(window), kStart);
    ASSERT_EQ(AKCore::Tasks().size(), 1u);
    ASSERT_NE(AKCore::AnimTimer(), nullptr);
    EXPECT_EQ(AKCore::AnimTimer()->interval(), 10);
    EXPECT_FALSE(AKCore::AnimTimer()->isSingleShot());
    EXPECT_TRUE(AKCore::AnimTimer()->isActive());

    // Quadratic ease-in, b + c (t / d)^2, in whole pixels.
    const auto eased = [](double t, int32_t from, int32_t to) {
        const double x = t / 250000;
        return static_cast<int32_t>(std::lround(from + (to - from) * x * x));
    };
    // With a tick every 10 ms, a frame is due 31,250 us after the last one.
    const double frameTimes[] = {0, 40000, 80000, 120000, 160000, 200000, 240000};
    double tickTime = 0;
    // The first Action, at time 0, draws the frame for t = 0, which is the start rect.
    AKCore::AnimTimer()->Event_Action();
    for (;;) {
        double lastFrame = 0;
        // The window shows the last frame at or before this tick: at tick 70000 it is still frame
        // 40000, where x = 0.16 and Left = lround(100 - 80 * 0.0256) = 98.
        for (double f : frameTimes)
            if (f <= tickTime)
                lastFrame = f;
        SCOPED_TRACE(testing::Message() << "tick at " << tickTime);
        EXPECT_EQ(AKCore::AKBounds(window), (AKRect{eased(lastFrame, 100, 20), eased(lastFrame, 200, 50),
                                                    eased(lastFrame, 300, 640), eased(lastFrame, 400, 250)}));
        // 240 ms is the last frame before the 250 ms end, and the task is still listed there.
        if (tickTime == 240000)
            break;
        tickTime += 10000;
        Tick();
    }
    EXPECT_EQ(AKCore::Tasks().size(), 1u);

    Tick(); // 250 ms: complete
    EXPECT_EQ(AKCore::AKBounds(window), target);
    EXPECT_TRUE(AKCore::Tasks().empty());
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
}

TEST_F(AKCoreTest, TimerExistsOnlyWhileTasksRun) {
    std::vector<std::shared_ptr<AKTask>> finished;
    const auto task = std::make_shared<AKMoveTask>(&window, AKCore::CreateRect(0, 0, 10, 10), 0.05, 0);
    task->OnCompleteAction = [&](const std::shared_ptr<AKTask>& t) { finished.push_back(t); };
    AKCore::Run(task);
    const QPointer<AKTimer> first = AKCore::AnimTimer();
    ASSERT_TRUE(first);

    // Elapsed time reaches 40 ms, short of the 50 ms duration; the next tick reaches 50 ms and
    // completes the task.
    Tick(0);
    Tick(40000);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(AKCore::AnimTimer(), first.data());
    Tick(10000);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], task);
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
    // The finished timer is stopped and its deletion deferred, so the QPointer still holds it
    // until DeleteReleasedObjects runs.
    EXPECT_FALSE(first->isActive());
    DeleteReleasedObjects();
    EXPECT_FALSE(first) << "the stopped timer is released";

    // The next animation makes a new timer with the same period.
    AKCore::Animate(&window, kStart, 0.1, 0);
    ASSERT_NE(AKCore::AnimTimer(), nullptr);
    EXPECT_EQ(AKCore::AnimTimer()->interval(), 10);
    EXPECT_TRUE(AKCore::AnimTimer()->isActive());
}

TEST_F(AKCoreTest, SecondAnimationOfAWindowWaitsAndStartsWhereTheFirstEnded) {
    const AKRect first = AKCore::CreateRect(0, 0, 200, 200);
    const AKRect second = AKCore::CreateRect(100, 100, 600, 600);
    const AKRect third = AKCore::CreateRect(10, 10, 20, 20);
    // All three target the same window, so only the first is listed and the later ones wait behind
    // it.
    AKCore::Animate(&window, first, 0.1, 0);
    AKCore::Animate(&window, second, 0.1, 0);
    AKCore::Animate(&window, third, 0.05, 0);

    // One task in the list, the others chained behind it in the order run.
    ASSERT_EQ(AKCore::Tasks().size(), 1u);
    const auto running = std::dynamic_pointer_cast<AKMoveTask>(AKCore::Tasks()[0]);
    ASSERT_TRUE(running && running->NextTask() && running->NextTask()->NextTask());
    EXPECT_EQ(std::static_pointer_cast<AKMoveTask>(running->NextTask())->NewRect, second);
    EXPECT_EQ(std::static_pointer_cast<AKMoveTask>(running->NextTask()->NextTask())->NewRect, third);

    Tick(0);
    Tick(50000);
    // Linear, half of 100 ms: Left 100 to 0 gives 50, Top 200 to 0 gives 100, Width 300 to 200
    // gives 250, Height 400 to 200 gives 300.
    const AKRect halfWay = AKCore::AKBounds(window);
    EXPECT_EQ(halfWay, (AKRect{50, 100, 250, 300}));
    Tick(50000); // the first ends on its target; the second is queued, not yet started
    EXPECT_EQ(AKCore::AKBounds(window), first);
    ASSERT_EQ(AKCore::Tasks().size(), 1u);
    const auto waiting = std::static_pointer_cast<AKMoveTask>(AKCore::Tasks()[0]);
    EXPECT_EQ(waiting->NewRect, second);
    EXPECT_FALSE(waiting->HasStarted());

    Tick(10000); // the second starts from the first's target
    EXPECT_TRUE(waiting->HasStarted());
    EXPECT_EQ(waiting->OriginalRect(), first);
    EXPECT_EQ(AKCore::AKBounds(window), first);
    Tick(50000);
    // Half-way from the first's target to (100, 100, 600, 600), as the second starts from where
    // the first ended.
    EXPECT_EQ(AKCore::AKBounds(window), (AKRect{50, 50, 400, 400}));
    Tick(50000);
    EXPECT_EQ(AKCore::AKBounds(window), second);
    // The third, of 50 ms, starts on this tick and ends on the next.
    Tick(10000);
    Tick(50000);
    EXPECT_EQ(AKCore::AKBounds(window), third);
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
}

TEST_F(AKCoreTest, WindowClosedHalfWayEndsItsTasksWithoutTouchingIt) {
    auto* doomed = new QWidget;
    doomed->setAttribute(Qt::WA_DeleteOnClose);
    doomed->setGeometry(100, 200, 300, 400);
    auto* control = new QWidget(doomed);
    control->setGeometry(5, 5, 50, 20);
    const QPointer<QWidget> watch = doomed;

    std::vector<std::shared_ptr<AKTask>> finished;
    const auto record = [&](const std::shared_ptr<AKTask>& t) { finished.push_back(t); };
    AKCore::Animate(doomed, AKCore::CreateRect(0, 0, 100, 100), 0.25, 3);
    // Its target is the window's present bounds; it targets the same window, so it chains behind
    // the running animation.
    const auto next = AKCore::NewMoveTask(doomed);
    next->Duration = 0.25;
    next->OnCompleteAction = record;
    AKCore::Run(next);
    // The child control is an item of its own, so its task gets a place in the list of its own.
    const auto controlTask = std::make_shared<AKMoveTask>(control, AKRect{0, 0, 10, 10}, 0.25, 0);
    controlTask->OnCompleteAction = record;
    AKCore::Run(controlTask);
    // A window of its own runs side by side.
    AKCore::Animate(&window, AKRect{0, 0, 10, 10}, 0.25, 0);
    ASSERT_EQ(AKCore::Tasks().size(), 3u);

    Tick(0);
    Tick(100000);
    // With WA_DeleteOnClose, closing and then flushing deferred deletions destroys the window and
    // its child control.
    doomed->close();
    DeleteReleasedObjects();
    ASSERT_FALSE(watch);

    Tick(10000); // the window's running task and the control's end at once
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], controlTask);
    // Once the widget is gone, the task's item reads back as null.
    EXPECT_EQ(controlTask->Item(), nullptr);
    ASSERT_EQ(AKCore::Tasks().size(), 2u);
    Tick(10000); // then the one chained behind it
    EXPECT_EQ(finished.size(), 2u);
    ASSERT_EQ(AKCore::Tasks().size(), 1u);

    // Frames come at most every 31.25 ms, so the ticks at 110 and 120 ms draw nothing and the
    // window still shows the 100 ms frame: a fraction of 0.4 gives Left 60, Top 120, Width 300 -
    // 116 = 184, Height 400 - 156 = 244.
    EXPECT_EQ(AKCore::AKBounds(window), (AKRect{60, 120, 184, 244}));
    // Brings the elapsed time to 250 ms, the animation's end.
    Tick(130000);
    EXPECT_EQ(AKCore::AKBounds(window), (AKRect{0, 0, 10, 10}));
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
}

TEST_F(AKCoreTest, FramesPastTheEndAreReplacedByTheTargetAndNoNonFiniteValueIsSet) {
    window.show();
    const AKRect target{40, 60, 200, 100};
    struct Case {
        const char* what;
        double duration;
        int32_t easing;
        double lastTick; // from the start, in one jump after the first frame
        bool overshoots; // a frame past the end is seen before the target
    };
    const Case cases[] = {
        {"linear, frame at twice the duration", 0.1, 0, 200000, true},
        {"circular ease-in past its end (not finite)", 0.1, 19, 200000, false},
        {"duration 0", 0, 0, 0, false},
        {"duration 0, circular", 0, 19, 0, false},
        {"duration 0, elastic", 0, 22, 0, false},
        {"negative duration", -1, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same bounds; the log is made afterwards, so this reset is not
        // recorded.
        AKCore::AKBounds(window, kStart);
        GeometryLog log(window);
        AKCore::Animate(&window, target, c.duration, c.easing);
        Tick(0);
        // A zero or negative duration may end on the first tick and leave no timer for a second
        // one.
        if (AKCore::AnimTimer())
            Tick(c.lastTick);
        EXPECT_EQ(AKCore::AnimTimer(), nullptr);
        ASSERT_FALSE(log.rects.empty());
        // Whatever the curve gives, the last geometry set is exactly the target.
        EXPECT_EQ(log.rects.back(), target);
        // Each field is only ever set to its start or its target value, or,
        // for the linear curve, to its value at twice the duration (a height
        // of -200 is held at 0).
        const auto allowed = [&](int32_t v, int32_t start, int32_t end, int32_t twice) {
            return v == start || v == end || (c.overshoots && v == twice);
        };
        bool overshot = false;
        for (const AKRect& r : log.rects) {
            EXPECT_TRUE(allowed(r.Left, 100, 40, -20) && allowed(r.Top, 200, 60, -80) &&
                        allowed(r.Width, 300, 200, 100) && allowed(r.Height, 400, 100, 0))
                << testing::PrintToString(r);
            // Left -20 is the overshooting frame: 100 + (40 - 100) * 2.
            overshot |= r.Left == -20;
        }
        EXPECT_EQ(overshot, c.overshoots);
    }
}

TEST_F(AKCoreTest, BoundsAreSetSizeFirstThenPosition) {
    window.show();
    GeometryLog log(window);
    AKCore::AKBounds(window, AKRect{11, 22, 333, 444});
    // Width, height, left and top are each set on their own, in that order, with one event apiece,
    // so the first resize changes only the width.
    EXPECT_EQ(log.types,
              (std::vector<QEvent::Type>{QEvent::Resize, QEvent::Resize, QEvent::Move, QEvent::Move}));
    EXPECT_EQ(log.rects.front(), (AKRect{100, 200, 333, 400}));
    EXPECT_EQ(AKCore::AKBounds(window), (AKRect{11, 22, 333, 444}));

    // A control's bounds are its place in its parent.
    QWidget control(&window);
    // Stored as the control's geometry, relative to its parent window.
    AKCore::AKBounds(control, AKRect{7, 8, 9, 10});
    EXPECT_EQ(control.geometry(), QRect(7, 8, 9, 10));
}

TEST_F(AKCoreTest, NewMoveTaskTargetsWhereTheWindowIsAndIsNotRun) {
    const auto task = AKCore::NewMoveTask(&window);
    EXPECT_EQ(task->NewRect, kStart);
    EXPECT_EQ(task->Duration, 0);
    EXPECT_EQ(task->EasingMethod, 0);
    EXPECT_EQ(task->Item(), &window);
    EXPECT_TRUE(AKCore::Tasks().empty());
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
}

TEST_F(AKCoreTest, MisuseIsReportedWithItsMessage) {
    // Gives the message of a NilObjectException the call raises, or the marker text if it raises
    // nothing.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const NilObjectException& e) {
            return e.Message();
        }
        return QStringLiteral("(nothing raised)");
    };
    const QString nilItem = "AKTask must receive a non-nil item to animate.";
    EXPECT_EQ(message([] { AKMoveTask task(nullptr); }), nilItem);
    EXPECT_EQ(message([] { AKMoveTask task(nullptr, AKRect(), 1, 1); }), nilItem);
    EXPECT_EQ(message([] { AKCore::NewMoveTask(nullptr); }), nilItem);
    // Animate with no window and Stop both raise NilObjectException with an empty message, and
    // queue nothing.
    EXPECT_EQ(message([] { AKCore::Animate(nullptr, AKRect(), 1, 1); }), QString());
    EXPECT_EQ(message([] { AKCore::Stop(); }), QString());
    EXPECT_TRUE(AKCore::Tasks().empty());

    // The base class's Perform and HasCompleted raise; they do not return quietly.
    AKTask bare;
    EXPECT_EQ(message([&] { bare.Perform(false); }),
              "Subclasses of AKTask must override the Perform method.");
    EXPECT_EQ(message([&] { bare.HasCompleted(); }),
              "Subclasses of AKTask must override the HasCompleted method.");
}

TEST_F(AKCoreTest, ChainsNeverLoop) {
    const auto a = std::make_shared<OneFrameTask>();
    const auto b = std::make_shared<OneFrameTask>();
    const auto c = std::make_shared<OneFrameTask>();

    // A task cannot be chained to itself, and chaining null clears the link.
    a->NextTask(a);
    a->NextTask(nullptr);
    EXPECT_EQ(a->NextTask(), nullptr);
    a->NextTask(b);
    // Refused: a already leads to b.
    b->NextTask(a); // would lead back to b
    // Refused as a duplicate; b's link stays empty.
    a->NextTask(b); // already chained
    EXPECT_EQ(b->NextTask(), nullptr);
    a->NextTask(c); // goes to the end of the chain
    EXPECT_EQ(b->NextTask(), c);

    AKCore::Run(nullptr);
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);
    // Running a task that is already listed or already chained adds nothing: Run(a) twice and
    // Run(c) leave one listed task and c at the chain's end.
    AKCore::Run(a);
    AKCore::Run(a);
    AKCore::Run(c);
    ASSERT_EQ(AKCore::Tasks().size(), 1u);
    EXPECT_EQ(c->NextTask(), nullptr);

    // Tasks without an item count as tasks of one item: a fourth waits too.
    const auto d = std::make_shared<OneFrameTask>();
    AKCore::Run(d);
    EXPECT_EQ(c->NextTask(), d);

    // Each task completes on its first frame and the next one starts on a later tick, so four
    // ticks get through the chain of four.
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    for (const auto& task : {a, b, c, d}) {
        EXPECT_EQ(task->frames, 1);
        EXPECT_EQ(task->finals, 1);
    }
    EXPECT_EQ(AKCore::AnimTimer(), nullptr);

    // 1 against null and 0 against itself; against another task it is 0 only if their UniqueIDs
    // match, otherwise -1.
    EXPECT_EQ(a->Operator_Compare(nullptr), 1);
    EXPECT_EQ(a->Operator_Compare(a.get()), 0);
    EXPECT_EQ(a->Operator_Compare(b.get()), a->UniqueID() == b->UniqueID() ? 0 : -1);
}
