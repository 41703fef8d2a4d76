#pragma once

#include "framework/Timer.h"

#include <cstdint>

// The preferences window's check that a pane switch has reached its size:
// every 50 ms while it runs, the window compares its content size with the
// final size and then shows the destination page. The targets are those of
// the newest switch.
class TimerChangePaneCheck : public Timer {
    Q_OBJECT
public:
    explicit TimerChangePaneCheck(QObject* parent = nullptr);

    int32_t FinalWidth = 0;
    int32_t FinalHeight = 0;
    int32_t DestinationPanel = 0;
    // The clock's time (Microseconds) at which the check stops waiting for
    // the size and shows the destination all the same.
    double GiveUpTime = 0;
};
