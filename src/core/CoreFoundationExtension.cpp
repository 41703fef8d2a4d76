/*
 * Converts a Core Foundation value by testing its type in a fixed order: string, number, Boolean,
 * then date and data. Whatever matches none of these gives false, 0 or empty text. For a string,
 * the Boolean and number conversions work on ToStringXPN's text, so all three share one text
 * decoding. ToStringXPN hands dates to ToRBDateXPN, which counts whole seconds from a fixed UTC
 * reference moment.
 */
#include "core/CoreFoundationExtension.h"

#include "core/GlobalMethods.h"
#include "core/UniversalExtension.h"
#include "platform/Format.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace CoreFoundationExtension {

bool ToBooleanXPN(const CFObjectMBS& value) {
    if (value.IsString())
        return GlobalMethods::CBool(ToStringXPN(value));
    if (value.IsNumber())
        return value.doubleValue() != 0;
    if (value.IsBoolean())
        return value.BooleanValue();
    return false;
}

double ToDoubleXPN(const CFObjectMBS& value) {
    if (value.IsString())
        return Val(ToStringXPN(value));
    if (value.IsNumber())
        return value.doubleValue();
    if (value.IsBoolean())
        return value.BooleanValue() ? 1.0 : 0.0;
    // Dates, data and any other type give 0.
    return 0;
}

QString ToStringXPN(const CFObjectMBS& value) {
    if (value.IsString())
        return UniversalExtension::EnsureUTF8EncodingXPN(value.StringBytes());
    if (value.IsNumber())
        return value.isFloat() ? UniversalExtension::ToStringXPN(value.doubleValue(), false)
                               : QString::number(value.integerValue());
    if (value.IsBoolean())
        return UniversalExtension::ToEnglishXPN(value.BooleanValue());
    if (value.IsDate()) {
        // A date with no calendar form gives empty text rather than any placeholder.
        const std::optional<Date> date = ToRBDateXPN(value);
        return date ? date->SQLDateTime() : QString();
    }
    if (value.IsData()) {
        QStringList bytes;
        // Each byte is read as unsigned, so values above 127 give hex digits rather than a
        // negative number.
        for (char byte : value.Mem())
            bytes.append(UniversalExtension::HexPadXPN(
                QString::number(static_cast<unsigned char>(byte), 16).toUpper()));
        return UniversalExtension::EnsureUTF8EncodingXPN(bytes.join(QLatin1Char(' ')).toLatin1());
    }
    return {};
}

std::optional<Date> ToRBDateXPN(const CFObjectMBS& value) {
    if (!value.IsDate() || !std::isfinite(value.AbsoluteTime()))
        return std::nullopt;
    // Flooring keeps whole seconds and moves moments before the reference down, so -0.5 becomes
    // -1.
    const double seconds = std::floor(value.AbsoluteTime());
    // QDateTime's range ends long before a double's.
    if (std::fabs(seconds) > 3.0e14)
        return std::nullopt;
    const QDateTime moment =
        QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addSecs(static_cast<qint64>(seconds));
    // An invalid result from addSecs also gives no date.
    if (!moment.isValid())
        return std::nullopt;
    const QDate day = moment.date();
    const QTime time = moment.time();
    return Date(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second());
}

} // namespace CoreFoundationExtension
