#include "platform/Format.h"

#include <algorithm>
#include <cmath>

QString Format(double value, const QString& pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const QString decimalPart = point < 0 ? QString() : pattern.mid(point + 1);
    const bool grouping = integerPart.contains(QLatin1Char(','));
    // Example: "#,##0.00" gives grouping, minimumDigits 1, decimals 2 and fixedDecimals 2, so
    // 1234.5 becomes "1234.50", then "1,234.50".
    const int minimumDigits = std::max<int>(1, integerPart.count(QLatin1Char('0')));
    const int decimals =
        static_cast<int>(decimalPart.count(QLatin1Char('0')) + decimalPart.count(QLatin1Char('#')));
    const int fixedDecimals = static_cast<int>(decimalPart.count(QLatin1Char('0')));

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString fraction;
    if (decimals > 0) {
        fraction = digits.mid(digits.indexOf(QLatin1Char('.')) + 1);
        digits.truncate(digits.indexOf(QLatin1Char('.')));
        // Optional "#" decimals lose trailing zeros only past the fixed ones: with "0.0#", 2.50
        // becomes "2.5" and 2.00 becomes "2.0".
        while (fraction.size() > fixedDecimals && fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    }
    digits = digits.rightJustified(minimumDigits, QLatin1Char('0'));
    if (grouping)
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));

    QString text = digits;
    if (point >= 0)
        text += QLatin1Char('.') + fraction;
    // Checked on the rounded text, so -0.004 with "-0.00" prints "0.00", never "-0.00".
    const bool zero = std::none_of(text.cbegin(), text.cend(),
                                   [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    if (value < 0 && !zero && pattern.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('-'));
    return text;
}

double Val(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    qsizetype at = 0;
    // Only blanks and tabs are skipped; the text is taken as Latin-1 bytes so that the digit
    // checks work byte by byte.
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t'))
        ++at;
    const qsizetype start = at;
    auto digitsFrom = [&bytes](qsizetype from) {
        qsizetype end = from;
        while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9')
            ++end;
        return end;
    };
    if (at < bytes.size() && (bytes[at] == '+' || bytes[at] == '-'))
        ++at;
    qsizetype end = digitsFrom(at);
    bool anyDigit = end > at;
    if (end < bytes.size() && bytes[end] == '.') {
        const qsizetype fractionEnd = digitsFrom(end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return 0;
    // An exponent counts only when digits follow it, so "2e" and "2e+" read as 2 while "2e3" reads
    // as 2000.
    if (end < bytes.size() && (bytes[end] == 'e' || bytes[end] == 'E')) {
        qsizetype exponent = end + 1;
        if (exponent < bytes.size() && (bytes[exponent] == '+' || bytes[exponent] == '-'))
            ++exponent;
        const qsizetype exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    // Only the span from the sign to the last accepted character is converted, so "12abc" gives
    // 12.
    return bytes.mid(start, end - start).toDouble();
}
