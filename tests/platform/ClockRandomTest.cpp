/*
 * Tests that a FakeClock drives Microseconds and Ticks while it lives and gives control back to
 * the system clock when it goes, and that two Random objects with the same seed give the same
 * values within a closed range.
 */
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

TEST(Clock, FakeClockDrivesMicrosecondsAndTicks) {
    {
        FakeClock clock(0);
        EXPECT_EQ(Microseconds(), 0.0);
        clock.advance(1000000.0 / 60.0 * 3);
        // Ticks count sixtieths of a second, so three sixtieths give 3 and a further second adds
        // 60, giving 63.
        EXPECT_EQ(Ticks(), 3);
        clock.advance(1000000.0);
        EXPECT_EQ(Ticks(), 63);
    }
    // The system clock is back and moves forward.
    const double first = Microseconds();
    EXPECT_GT(first, 0.0);
    EXPECT_GE(Microseconds(), first);
}

TEST(Random, SeededGeneratorsRepeatAndStayInRange) {
    Random a(42), b(42);
    bool seenLow = false, seenHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.InRange(0, 35);
        EXPECT_EQ(x, b.InRange(0, 35));
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 35);
        seenLow |= x == 0;
        seenHigh |= x == 35;
    }
    // Both 0 and 35 must turn up, so InRange includes its upper bound.
    EXPECT_TRUE(seenLow && seenHigh);
}
