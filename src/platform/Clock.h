#pragma once

#include <cstdint>

// The program's clocks: Microseconds (a monotonic count since some moment) and
// Ticks (sixtieths of a second on the same count). Tests install their own
// clock to drive waits and animations by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Microseconds() const = 0;
    int64_t Ticks() const { return static_cast<int64_t>(Microseconds() * 60.0 / 1000000.0); }

    static Clock& Current();
    // Installs another clock; nullptr restores the system clock. The caller
    // keeps ownership.
    static void SetCurrent(Clock* clock);
};

// Shorthands for the current clock.
double Microseconds();
int64_t Ticks();
