#include "core/XMLExtension.h"

#include "framework/Date.h"

namespace XMLExtension {

QString NiceDateXPN(const Date& date, bool shortTime) {
    return date.AbbreviatedDate() + QLatin1Char(' ') + (shortTime ? date.ShortTime() : date.LongTime());
}

} // namespace XMLExtension
