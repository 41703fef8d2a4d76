/*
 * ThrowOnNextTurn makes a heap-allocated single-shot timer of period 0 whose Action queues the
 * timer's own deletion and then rethrows the stored exception.
 */
#include "support/ThrowForTests.h"

#include "framework/Timer.h"

namespace {

class ThrowingTimer : public Timer {
public:
    explicit ThrowingTimer(std::exception_ptr exception) : mException(std::move(exception)) {}

protected:
    void Event_Action() override {
        // Queued before the throw, which leaves Action at once.
        deleteLater();
        std::rethrow_exception(mException);
    }

private:
    std::exception_ptr mException;
};

} // namespace

void ThrowOnNextTurn(std::exception_ptr exception) {
    auto* timer = new ThrowingTimer(std::move(exception));
    timer->SetPeriod(0);
    timer->SetMode(Timer::ModeSingle);
}
