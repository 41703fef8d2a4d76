#pragma once

#include <QString>

// The framework's number texts.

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
