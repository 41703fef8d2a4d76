/*
 * Wraps a QTimer whose mode (off, single, multiple) and period decide whether it runs and how.
 * Each change of mode, and each change of period while the timer runs, restarts the count from a
 * full period. Every timeout goes to Fire, which turns a single timer off and then raises Action
 * inside UnhandledException::Guard.
 */
#include "framework/Timer.h"

#include "framework/Control.h"
#include "framework/UnhandledException.h"

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&mTimer, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::SetMode(int mode) {
    mMode = mode;
    Restart();
}

void Timer::SetPeriod(int milliseconds) {
    // A negative period becomes 0.
    mPeriod = qMax(0, milliseconds);
    if (mTimer.isActive())
        Restart();
}

void Timer::Reset() {
    Restart();
}

void Timer::Fire() {
    if (mMode == ModeOff)
        return;
    // The timer is turned off before Action runs, so a handler may start it again with SetMode.
    if (mMode == ModeSingle)
        SetMode(ModeOff);
    UnhandledException::Guard([this] { Event_Action(); });
}

void Timer::Event_Action() {
    Events::Raise(this, "Action");
}

void Timer::Restart() {
    if (mMode == ModeOff) {
        mTimer.stop();
        return;
    }
    mTimer.setSingleShot(mMode == ModeSingle);
    mTimer.start(mPeriod);
}
