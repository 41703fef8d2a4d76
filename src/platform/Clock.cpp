/*
 * Supplies the default monotonic clock and lets an installed Clock replace it, and the free
 * functions always go through whichever clock is current.
 */
#include "platform/Clock.h"

#include <chrono>

namespace {

class SteadyClock final : public Clock {
public:
    double Microseconds() const override {
        using namespace std::chrono;
        return static_cast<double>(
            duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
    }
};

Clock* gInstalled = nullptr;

} // namespace

Clock& Clock::Current() {
    static SteadyClock steady;
    // An installed clock is used while one is set, and the steady clock otherwise.
    return gInstalled ? *gInstalled : steady;
}

void Clock::SetCurrent(Clock* clock) {
    gInstalled = clock;
}

double Microseconds() {
    return Clock::Current().Microseconds();
}
int64_t Ticks() {
    return Clock::Current().Ticks();
}
