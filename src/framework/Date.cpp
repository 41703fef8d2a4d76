/*
 * Keeps one moment as a local QDateTime and converts it to and from the framework's forms: seconds
 * since a 1904 local-midnight epoch, calendar fields, and SQL or locale text. Every constructor
 * and factory stores the moment in local time, so the field getters and formatters always read
 * local values. Fields given out of range are carried into the next field by rolled before the
 * moment is stored.
 */
#include "framework/Date.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace {
// The epoch is local midnight of 1904-01-01, so the count moves with the
// machine's time zone exactly as the framework's does.
QDateTime epoch() {
    return QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::LocalTime);
}

// Builds the first of the month from a combined month count, then adds the day, hour, minute and
// second as seconds. Example: year 2024, month 14, day 0 gives month index 24301, which is
// 2025-02-01; minus 86400 seconds that becomes 2025-01-31.
QDateTime rolled(int year, int month, int day, int hour, int minute, int second, const QTimeZone* zone) {
    // Let out-of-range months, days and times carry into the next field.
    const int monthIndex = (year * 12 + (month - 1));
    const QDate first(monthIndex / 12, monthIndex % 12 + 1, 1);
    QDateTime moment =
        zone ? QDateTime(first, QTime(0, 0), *zone) : QDateTime(first, QTime(0, 0), Qt::LocalTime);
    const qint64 seconds = (qint64(day) - 1) * 86400 + qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return moment.addSecs(seconds);
}
} // namespace

Date::Date() : mMoment(QDateTime::currentDateTime()) {}

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : mMoment(rolled(year, month, day, hour, minute, second, nullptr)) {}

Date Date::FromFields(int year, int month, int day, int hour, int minute, int second, double gmtOffsetHours) {
    // The offset is converted to whole seconds with rounding, so 5.5 hours gives 19800; the fields
    // are read in that fixed zone and the result is converted to local time.
    const QTimeZone zone(static_cast<int>(std::lround(gmtOffsetHours * 3600)));
    Date date;
    date.mMoment = rolled(year, month, day, hour, minute, second, &zone).toLocalTime();
    return date;
}

Date Date::FromTotalSeconds(double totalSeconds) {
    Date date;
    date.SetTotalSeconds(totalSeconds);
    return date;
}

Date Date::FromDateTime(const QDateTime& moment) {
    Date date;
    date.mMoment = moment.toLocalTime();
    return date;
}

double Date::TotalSeconds() const {
    return epoch().msecsTo(mMoment) / 1000.0;
}

void Date::SetTotalSeconds(double totalSeconds) {
    // The total is rounded to the nearest millisecond, so 1.0004 seconds becomes 1000 ms past the
    // epoch.
    mMoment = epoch().addMSecs(static_cast<qint64>(std::llround(totalSeconds * 1000.0)));
}

int Date::Year() const {
    return mMoment.date().year();
}
int Date::Month() const {
    return mMoment.date().month();
}
int Date::Day() const {
    return mMoment.date().day();
}
int Date::Hour() const {
    return mMoment.time().hour();
}
int Date::Minute() const {
    return mMoment.time().minute();
}
int Date::Second() const {
    return mMoment.time().second();
}
int Date::DayOfWeek() const {
    // Qt counts Monday as 1 and Sunday as 7; taking % 7 + 1 turns Sunday's 7 into 1 and Saturday's
    // 6 into 7.
    return mMoment.date().dayOfWeek() % 7 + 1;
}

QString Date::SQLDate() const {
    return mMoment.toString(QStringLiteral("yyyy-MM-dd"));
}
QString Date::SQLDateTime() const {
    return mMoment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
QString Date::AbbreviatedDate() const {
    return QLocale().toString(mMoment.date(), QStringLiteral("MMM d, yyyy"));
}
QString Date::ShortTime() const {
    return QLocale().toString(mMoment.time(), QLocale::ShortFormat);
}
QString Date::LongTime() const {
    return QLocale().toString(mMoment.time(), QStringLiteral("h:mm:ss AP"));
}
