/*
 * Runs a placement wait. BeginWaitForSize records the target and the start time, applies the
 * flagged values to the window and switches to a repeating 1 ms period. Each tick compares the
 * window's rectangle with the target, and FinishUp stops the timer and notifies the window.
 */
#include "ui/windows/TimerWindowResizeWait.h"

#include "platform/Clock.h"
#include "ui/windows/WindowXPN.h"

namespace {
constexpr double kWaitSeconds = 5;

double NowSeconds() {
    // Converts microseconds to seconds: 2,500,000 µs is 2.5 s.
    return Microseconds() / 1000000.0;
}
} // namespace

TimerWindowResizeWait::TimerWindowResizeWait(QObject* parent) : Timer(parent) {}

void TimerWindowResizeWait::BeginWaitForSize(WindowDimensionsXPN dimensions) {
    DestinationDimensions = dimensions;
    StartedSeconds = NowSeconds();
    if (wParent) {
        if (dimensions.HasTop)
            wParent->SetTop(dimensions.Top);
        if (dimensions.HasLeft)
            wParent->SetLeft(dimensions.Left);
        if (dimensions.HasWidth)
            wParent->SetWidth(dimensions.Width);
        if (dimensions.HasHeight)
            wParent->SetHeight(dimensions.Height);
    }
    SetPeriod(1);
    SetMode(ModeMultiple);
}

void TimerWindowResizeWait::Event_Action() {
    // The wait also ends when the window pointer has been cleared, so polling stops for a window
    // that has gone.
    if (StartedSeconds + kWaitSeconds <= NowSeconds() || !wParent) {
        FinishUp();
        return;
    }
    int32_t top = 0, left = 0, width = 0, height = 0;
    wParent->GetWindowRect(top, left, width, height);
    const WindowDimensionsXPN& d = DestinationDimensions;
    // Values without their flag always count as reached: with only HasWidth set to 800, a width of
    // 800 ends the wait whatever the position.
    if ((!d.HasTop || top == d.Top) && (!d.HasLeft || left == d.Left) && (!d.HasWidth || width == d.Width) &&
        (!d.HasHeight || height == d.Height))
        FinishUp();
}

void TimerWindowResizeWait::FinishUp() {
    SetMode(ModeOff);
    if (wParent)
        wParent->PositioningComplete();
}
