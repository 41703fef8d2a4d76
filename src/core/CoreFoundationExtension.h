#pragma once

#include "framework/Date.h"
#include "platform/cf/CFObjectMBS.h"

#include <QString>
#include <optional>

// Plain Boolean, number, text and date values of Core Foundation values. Each
// conversion takes any value, or no value, and never fails: what it cannot
// convert gives false, 0 or empty text.
namespace CoreFoundationExtension {

// A string by its text ("", "false", "no", "off" and numbers equal to 0 are
// false), a number unless it is 0, a Boolean by its value.
bool ToBooleanXPN(const CFObjectMBS& value);
// A string's leading number, a number's value, 1 or 0 for a Boolean.
double ToDoubleXPN(const CFObjectMBS& value);
// A string's text; an integer's decimal text (as a 32-bit value); a real's
// text with up to four decimals; "Yes"/"No"; a date as "2012-05-06 13:45:09"
// in GMT; data as upper-case hexadecimal bytes joined by blanks.
QString ToStringXPN(const CFObjectMBS& value);
// A date whose fields are the GMT calendar fields of the moment, whole
// seconds; none for no value, another type or a moment without calendar form.
std::optional<Date> ToRBDateXPN(const CFObjectMBS& value);

} // namespace CoreFoundationExtension
