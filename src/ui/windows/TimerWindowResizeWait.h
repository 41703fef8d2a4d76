#pragma once

#include "framework/Timer.h"
#include "ui/windows/WindowDimensionsXPN.h"

#include <QPointer>

class WindowXPN;

// Puts its window at a wanted placement, then polls every millisecond until
// the window reports it, or until 5 seconds have passed, and then tells the
// window (PositioningComplete) either way. The time is read from the
// program's monotonic clock, so a change of the wall clock cannot stretch or
// cut the wait.
class TimerWindowResizeWait : public Timer {
    Q_OBJECT
public:
    explicit TimerWindowResizeWait(QObject* parent = nullptr);

    QPointer<WindowXPN> wParent;

    // Starts a wait, or replaces the one under way and its 5 seconds.
    void BeginWaitForSize(WindowDimensionsXPN dimensions);
    // Ends the wait and notifies the window.
    void FinishUp();

protected:
    void Event_Action() override;

private:
    double StartedSeconds = 0;
    WindowDimensionsXPN DestinationDimensions;
};
