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

    double Microseconds() const override { return mNow; }
    void advance(double microseconds) { mNow += microseconds; }
    void set(double microseconds) { mNow = microseconds; }

private:
    double mNow;
};
