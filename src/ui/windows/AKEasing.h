#pragma once

#include <cstdint>

// Robert Penner's easing equations. Each takes the time since the start t, the
// start value b, the change c and the duration d (t and d in one unit) and gives
// the value at t: b at t = 0, b + c at t = d. The elastic curves also take an
// amplitude a and a period p, the back curves an overshoot s; the marks for
// "not given" are described with each. Past the end the formulas simply
// continue, and a duration of 0 gives numbers that are not finite.
namespace AKEasing {

// The value of the curve numbered method (0 linear ... 30 bounce in-out), each
// with its default extra parameters; 0 for any other number.
double getEaseValue(int32_t method, double t, double b, double c, double d);

double linearTween(double t, double b, double c, double d);
double easeInQuad(double t, double b, double c, double d);
double easeOutQuad(double t, double b, double c, double d);
double easeInOutQuad(double t, double b, double c, double d);
double easeInCubic(double t, double b, double c, double d);
double easeOutCubic(double t, double b, double c, double d);
double easeInOutCubic(double t, double b, double c, double d);
double easeInQuart(double t, double b, double c, double d);
double easeOutQuart(double t, double b, double c, double d);
double easeInOutQuart(double t, double b, double c, double d);
double easeInQuint(double t, double b, double c, double d);
double easeOutQuint(double t, double b, double c, double d);
double easeInOutQuint(double t, double b, double c, double d);
double easeInSine(double t, double b, double c, double d);
double easeOutSine(double t, double b, double c, double d);
double easeInOutSine(double t, double b, double c, double d);
double easeInExpo(double t, double b, double c, double d);
double easeOutExpo(double t, double b, double c, double d);
double easeInOutExpo(double t, double b, double c, double d);
double easeInCirc(double t, double b, double c, double d);
double easeOutCirc(double t, double b, double c, double d);
double easeInOutCirc(double t, double b, double c, double d);

// Amplitude: 0 or anything below |c| means c. Period: -1 (ease-in) or 0 (the
// other two) means 0.3 x d, or 0.45 x d for the ease-in-out curve.
double easeInElastic(double t, double b, double c, double d, double a, double p);
double easeOutElastic(double t, double b, double c, double d, double a, double p);
double easeInOutElastic(double t, double b, double c, double d, double a, double p);

// Overshoot: -1 means the default 1.70158.
double easeInBack(double t, double b, double c, double d, double s);
double easeOutBack(double t, double b, double c, double d, double s);
double easeInOutBack(double t, double b, double c, double d, double s);

double easeInBounce(double t, double b, double c, double d);
double easeOutBounce(double t, double b, double c, double d);
double easeInOutBounce(double t, double b, double c, double d);

} // namespace AKEasing
