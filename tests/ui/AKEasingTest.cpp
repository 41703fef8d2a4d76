#include "ui/windows/AKEasing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace AKEasing;

namespace {

struct Curve {
    int32_t number;
    const char* name;
    // The published value of the curve from 0 to 1 over a duration of 1, half-way.
    double midpoint;
};

const double Sqrt3By2 = std::sqrt(3.0) / 2;

const Curve kCurves[] = {
    {0, "linearTween", 0.5},
    {1, "easeInQuad", 0.25},
    {2, "easeOutQuad", 0.75},
    {3, "easeInOutQuad", 0.5},
    {4, "easeInCubic", 0.125},
    {5, "easeOutCubic", 0.875},
    {6, "easeInOutCubic", 0.5},
    {7, "easeInQuart", 0.0625},
    {8, "easeOutQuart", 0.9375},
    {9, "easeInOutQuart", 0.5},
    {10, "easeInQuint", 0.03125},
    {11, "easeOutQuint", 0.96875},
    {12, "easeInOutQuint", 0.5},
    {13, "easeInSine", 1 - std::numbers::sqrt2 / 2},
    {14, "easeOutSine", std::numbers::sqrt2 / 2},
    {15, "easeInOutSine", 0.5},
    {16, "easeInExpo", 0.03125},
    {17, "easeOutExpo", 0.96875},
    {18, "easeInOutExpo", 0.5},
    {19, "easeInCirc", 1 - Sqrt3By2},
    {20, "easeOutCirc", Sqrt3By2},
    {21, "easeInOutCirc", 0.5},
    {22, "easeInElastic", -0.015625},
    {23, "easeOutElastic", 1.015625},
    {24, "easeInOutElastic", 0.5},
    {25, "easeInBack", 0.25 * (2.70158 * 0.5 - 1.70158)},
    {26, "easeOutBack", 1 + 0.25 * (1.70158 - 2.70158 * 0.5)},
    {27, "easeInOutBack", 0.5},
    {28, "easeInBounce", 0.234375},
    {29, "easeOutBounce", 0.765625},
    {30, "easeInOutBounce", 0.5},
};

} // namespace

TEST(AKEasing, EveryCurveRunsFromStartToEndThroughItsPublishedMidpoint) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(curve.name);
        EXPECT_NEAR(getEaseValue(curve.number, 0, 0, 1, 1), 0, 1e-9);
        EXPECT_NEAR(getEaseValue(curve.number, 1, 0, 1, 1), 1, 1e-9);
        EXPECT_NEAR(getEaseValue(curve.number, 0.5, 0, 1, 1), curve.midpoint, 1e-9);
        // Another start, change and unit of time: b at 0 and b + c at d.
        EXPECT_NEAR(getEaseValue(curve.number, 0, 120, -80, 250000), 120, 1e-6);
        EXPECT_NEAR(getEaseValue(curve.number, 250000, 120, -80, 250000), 40, 1e-6);
        // No change means no movement, the elastic and back curves included.
        for (double t = 0; t <= 250000; t += 31250)
            EXPECT_EQ(getEaseValue(curve.number, t, 300, 0, 250000), 300) << "at " << t;
    }
}

TEST(AKEasing, NumbersOutsideTheTableGiveZero) {
    EXPECT_EQ(getEaseValue(-1, 0.5, 10, 1, 1), 0);
    EXPECT_EQ(getEaseValue(31, 0.5, 10, 1, 1), 0);
}

TEST(AKEasing, ExtraParametersMarkedAsNotGivenTakeTheirDefaults) {
    for (double t : {0.1, 0.4, 0.77}) {
        EXPECT_EQ(easeInBack(t, 5, 10, 1, -1), easeInBack(t, 5, 10, 1, 1.70158));
        EXPECT_EQ(easeInOutBack(t, 5, 10, 1, -1), easeInOutBack(t, 5, 10, 1, 1.70158));
        EXPECT_EQ(easeInElastic(t, 5, 10, 2, 0, -1), easeInElastic(t, 5, 10, 2, 0, 0.6));
        EXPECT_EQ(easeOutElastic(t, 5, 10, 2, 0, 0), easeOutElastic(t, 5, 10, 2, 0, 0.6));
        // The ease-in-out elastic curve's default period is 0.45 x d.
        EXPECT_EQ(easeInOutElastic(t, 5, 10, 2, 0, 0), easeInOutElastic(t, 5, 10, 2, 0, 0.9));
    }
    EXPECT_NE(easeInOutElastic(0.4, 5, 10, 2, 0, 0), easeInOutElastic(0.4, 5, 10, 2, 0, 0.6));
    // An amplitude above |c| is kept, with its phase shift.
    const double a = 2, p = 0.3, s = p / (2 * std::numbers::pi) * std::asin(1 / a);
    EXPECT_NEAR(easeOutElastic(0.5, 0, 1, 1, a, p),
                a * std::pow(2, -5) * std::sin((0.5 - s) * 2 * std::numbers::pi / p) + 1, 1e-12);
}

TEST(AKEasing, CurvesContinuePastTheirEnd) {
    EXPECT_DOUBLE_EQ(easeInQuad(2, 0, 1, 1), 4);
    EXPECT_TRUE(std::isnan(easeInCirc(1.5, 0, 1, 1)));
    // A duration of 0 gives no finite value; nothing is raised.
    EXPECT_FALSE(std::isfinite(linearTween(0, 0, 1, 0)));
}
