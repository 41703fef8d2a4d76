#pragma once

#include "framework/Timer.h"

#include <QPointer>

class WindowXPN;

// Restarted after every size change of its window; it fires once, 1 ms after
// the last restart, and does nothing.
class TimerWindowResizeRefresh : public Timer {
    Q_OBJECT
public:
    explicit TimerWindowResizeRefresh(QObject* parent = nullptr);

    QPointer<WindowXPN> wParent;

protected:
    void Event_Action() override {}
};
