#pragma once

#include "framework/Timer.h"

// Asks for the web notices each time it fires.
class TimerWebNoticeCheck : public Timer {
    Q_OBJECT
public:
    using Timer::Timer;

protected:
    void Event_Action() override;
};
