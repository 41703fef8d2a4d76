#pragma once

#include <QTimer>

// The animation kit's frame timer.
class AKTimer : public QTimer {
public:
    AKTimer();

    // The frame pump, run on every tick: starts the new tasks and gives each
    // task whose frame is due a frame, then finishes the tasks that have
    // completed and runs what was chained behind them.
    void Event_Action();
};
