#pragma once

#include <QString>
#include <cmath>
#include <limits>

// Number texts.

// Formats a number with a pattern such as "-###,##0.0#": a leading "-" shows
// the minus sign of negative values; in the integer part "0" is a digit always
// shown and "#" one shown when significant (one digit is always shown), and a
// "," groups the digits by three; after the "." each "0" is a decimal always
// shown and each "#" one shown when it is not a trailing zero. The value is
// rounded to the pattern's last decimal. A pattern with a "." keeps the point
// even when no decimal follows it. Marks are "," and ".", whatever the locale.
QString Format(double value, const QString& pattern);

// The number at the start of the text: blanks, an optional sign, digits, an
// optional fraction and exponent; 0 when the text does not begin with one.
double Val(const QString& text);

// The number as a whole number of an integer type: the fraction is dropped,
// values out of range stop at the range's ends, and NaN is 0.
template <typename Integer> Integer WholeNumber(double value) {
    constexpr Integer lowest = std::numeric_limits<Integer>::min(),
                      highest = std::numeric_limits<Integer>::max();
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(highest))
        return highest;
    if (value <= static_cast<double>(lowest))
        return lowest;
    return static_cast<Integer>(value);
}
