#pragma once

#include "platform/Clock.h"
#include "support/QtPrinters.h"

// A clock that only moves when the test says so. Installed while it lives.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double startMicroseconds = 1000000.0) : mNow(startMicroseconds) {
        Clock::SetCurrent(this);
    }
    ~FakeClock() override { Clock::SetCurrent(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // The time now; with a step set, the clock then moves on by the step, so
    // that a wait that reads the clock once per poll sees it advance once per
    // poll, however long the machine takes for a poll.
    double Microseconds() const override {
        const double now = mNow;
        mNow += mStep;
        return now;
    }
    void advance(double microseconds) { mNow += microseconds; }
    void set(double microseconds) { mNow = microseconds; }
    void stepOnEveryRead(double microseconds) { mStep = microseconds; }

private:
    mutable double mNow;
    double mStep = 0;
};
