/*
 * Computes the easing curves declared in the header. Each one scales t into a fraction of d, or
 * into 0..2 for the in-out curves split at 1, then applies its polynomial, trigonometric,
 * exponential or piecewise formula to the change c and adds b. The elastic curves share Shape for
 * their amplitude and phase shift, and the back curves share Overshoot for their default.
 * getEaseValue picks a curve by number from a fixed table of 31 entries, which passes each curve
 * its "not given" marks.
 */
#include "ui/windows/AKEasing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace AKEasing {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double HalfPi = std::numbers::pi / 2;
constexpr double TwoPi = std::numbers::pi * 2;
// Used whenever a back curve gets s = -1; easeInOutBack multiplies it by 1.525, giving about
// 2.595.
constexpr double DefaultOvershoot = 1.70158;

// The amplitude and phase shift of an elastic curve for the change c, the
// amplitude a as given (0 or too small for c means c itself) and the period p.
struct ElasticShape {
    double amplitude;
    double shift;
};

// With a = 0, c = 100, p = 0.3 the result is amplitude 100 and shift 0.075. With a = 200 and the
// same c and p, the shift is 0.3 / 2π × asin(0.5) = 0.025. For a negative c with a = 0, the
// amplitude is negative too.
ElasticShape Shape(double c, double a, double p) {
    if (a == 0 || a < std::abs(c))
        return {c, p / 4};
    return {a, p / TwoPi * std::asin(c / a)};
}

double Overshoot(double s) {
    return s == -1 ? DefaultOvershoot : s;
}

} // namespace

double linearTween(double t, double b, double c, double d) {
    return c * t / d + b;
}

double easeInQuad(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}

double easeOutQuad(double t, double b, double c, double d) {
    t /= d;
    return -c * t * (t - 2) + b;
}

double easeInOutQuad(double t, double b, double c, double d) {
    // t now runs 0..2 over the duration. At t = d/2 the first branch is not taken; the second
    // shifts t to 0 and gives -c/2 × (0 - 1) + b = b + c/2, so both halves meet there.
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

double easeInCubic(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t + b;
}

double easeOutCubic(double t, double b, double c, double d) {
    // t runs from -1 to 0, so t³ + 1 goes from 0 to 1: the curve starts fast and arrives flat.
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

double easeInOutCubic(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t * t + b;
    // Subtracting 2 maps the second half onto -1..0, mirroring the first half about the midpoint;
    // the quart and quint in-out curves do the same.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

double easeInQuart(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t + b;
}

double easeOutQuart(double t, double b, double c, double d) {
    t = t / d - 1;
    return -c * (t * t * t * t - 1) + b;
}

double easeInOutQuart(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

double easeInQuint(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t * t + b;
}

double easeOutQuint(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}

double easeInOutQuint(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

double easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * HalfPi) + c + b;
}

double easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * HalfPi) + b;
}

double easeInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
}

double easeInExpo(double t, double b, double c, double d) {
    // Without this guard, t = 0 would give b + c × 2^-10 (about b + 0.001c) instead of exactly b.
    if (t == 0)
        return b;
    return c * std::pow(2, 10 * (t / d - 1)) + b;
}

double easeOutExpo(double t, double b, double c, double d) {
    // Without this guard, the formula alone would end at b + c × (1 - 2^-10).
    if (t == d)
        return b + c;
    return c * (-std::pow(2, -10 * t / d) + 1) + b;
}

double easeInOutExpo(double t, double b, double c, double d) {
    if (t == 0)
        return b;
    if (t == d)
        return b + c;
    t /= d / 2;
    if (t < 1)
        return c / 2 * std::pow(2, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2, -10 * t) + 2) + b;
}

double easeInCirc(double t, double b, double c, double d) {
    // Beyond d, 1 - t² turns negative and the square root gives NaN; the move task treats that as
    // no usable value.
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

double easeOutCirc(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

double easeInOutCirc(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

double easeInElastic(double t, double b, double c, double d, double a, double p) {
    if (t == 0)
        return b;
    t /= d;
    // The test comes after scaling, so the end value is returned exactly rather than through the
    // sine.
    if (t == 1)
        return b + c;
    if (p == -1)
        p = d * 0.3;
    const ElasticShape shape = Shape(c, a, p);
    // t now runs from -1 to 0, so 2^(10t) grows from 2^-10 to 1 as the oscillation builds toward
    // the end. t × d turns it back into time for the sine, whose period is p.
    t -= 1;
    return -(shape.amplitude * std::pow(2, 10 * t) * std::sin((t * d - shape.shift) * TwoPi / p)) + b;
}

double easeOutElastic(double t, double b, double c, double d, double a, double p) {
    if (t == 0)
        return b;
    t /= d;
    if (t == 1)
        return b + c;
    if (p == 0)
        p = d * 0.3;
    const ElasticShape shape = Shape(c, a, p);
    // Here the oscillation decays from the start: 2^(-10t) falls from 1 toward 2^-10 around the
    // settled value b + c.
    return shape.amplitude * std::pow(2, -10 * t) * std::sin((t * d - shape.shift) * TwoPi / p) + c + b;
}

double easeInOutElastic(double t, double b, double c, double d, double a, double p) {
    if (t == 0)
        return b;
    t /= d / 2;
    // t runs 0..2 here, so the end is at t == 2.
    if (t == 2)
        return b + c;
    if (p == 0)
        p = d * (0.3 * 1.5);
    const ElasticShape shape = Shape(c, a, p);
    // Each half is the matching single curve at half height: the first grows toward b + c/2, and
    // the second settles from there to b + c.
    if (t < 1) {
        t -= 1;
        return -0.5 * (shape.amplitude * std::pow(2, 10 * t) * std::sin((t * d - shape.shift) * TwoPi / p)) +
               b;
    }
    t -= 1;
    return shape.amplitude * std::pow(2, -10 * t) * std::sin((t * d - shape.shift) * TwoPi / p) * 0.5 + c + b;
}

double easeInBack(double t, double b, double c, double d, double s) {
    s = Overshoot(s);
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

double easeOutBack(double t, double b, double c, double d, double s) {
    s = Overshoot(s);
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double easeInOutBack(double t, double b, double c, double d, double s) {
    s = Overshoot(s) * 1.525;
    t /= d / 2;
    if (t < 1)
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

double easeInBounce(double t, double b, double c, double d) {
    // The out-bounce is reversed in time and flipped, so t = 0 gives c - easeOutBounce(d) + b = b.
    return c - easeOutBounce(d - t, 0, c, d) + b;
}

// Four parabolas share the curvature 7.5625 = 2.75², split at 1/2.75, 2/2.75 and 2.5/2.75 of the
// duration. The first reaches c at 1/2.75. Each later piece equals c at both ends and dips to
// 0.75, 0.9375 and 0.984375 of c at its middle.
double easeOutBounce(double t, double b, double c, double d) {
    t /= d;
    if (t < 1 / 2.75)
        return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}

double easeInOutBounce(double t, double b, double c, double d) {
    // Each half plays a full bounce at double speed, scaled by 0.5, and the second is raised by
    // c/2. At t = d/2 the second branch gives easeOutBounce(0) + c/2 + b = b + c/2.
    if (t < d / 2)
        return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
    return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

// For example, method 3 with t = 0.5, b = 10, c = 20, d = 1 runs easeInOutQuad: t becomes 1, takes
// the second branch as 0 and gives 20.
double getEaseValue(int32_t method, double t, double b, double c, double d) {
    using Curve = double (*)(double, double, double, double);
    // By number; the elastic and back curves run with their extra values marked
    // as not given, so each takes its default.
    static constexpr std::array<Curve, 31> curves = {
        linearTween,
        easeInQuad,
        easeOutQuad,
        easeInOutQuad,
        easeInCubic,
        easeOutCubic,
        easeInOutCubic,
        easeInQuart,
        easeOutQuart,
        easeInOutQuart,
        easeInQuint,
        easeOutQuint,
        easeInOutQuint,
        easeInSine,
        easeOutSine,
        easeInOutSine,
        easeInExpo,
        easeOutExpo,
        easeInOutExpo,
        easeInCirc,
        easeOutCirc,
        easeInOutCirc,
        [](double t, double b, double c, double d) { return easeInElastic(t, b, c, d, -1, -1); },
        [](double t, double b, double c, double d) { return easeOutElastic(t, b, c, d, 0, 0); },
        [](double t, double b, double c, double d) { return easeInOutElastic(t, b, c, d, 0, 0); },
        [](double t, double b, double c, double d) { return easeInBack(t, b, c, d, -1); },
        [](double t, double b, double c, double d) { return easeOutBack(t, b, c, d, -1); },
        [](double t, double b, double c, double d) { return easeInOutBack(t, b, c, d, -1); },
        easeInBounce,
        easeOutBounce,
        easeInOutBounce,
    };
    // The number is checked before indexing, so anything outside 0..30 returns 0, not b.
    if (method < 0 || method >= static_cast<int32_t>(curves.size()))
        return 0;
    return curves[method](t, b, c, d);
}

} // namespace AKEasing
