#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The framework's Date: a moment counted in seconds since 1904-01-01 00:00
// local time (TotalSeconds), with its calendar fields in local time. A total of
// 0 means "never" to the callers that store dates as numbers.
class Date {
public:
    // The current moment.
    Date();
    // A moment from local calendar fields; out-of-range fields roll over.
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // A moment from calendar fields at the given offset from GMT, in hours.
    static Date FromFields(int year, int month, int day, int hour, int minute, int second,
                           double gmtOffsetHours);
    static Date FromTotalSeconds(double totalSeconds);
    static Date FromDateTime(const QDateTime& moment);

    double TotalSeconds() const;
    void SetTotalSeconds(double totalSeconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const; // 1 = Sunday ... 7 = Saturday

    // "2026-12-16"
    QString SQLDate() const;
    // "2026-12-16 07:36:57"
    QString SQLDateTime() const;
    // The user's abbreviated date, short time and long time forms.
    QString AbbreviatedDate() const;
    QString ShortTime() const;
    QString LongTime() const;

    QDateTime ToDateTime() const { return mMoment; }

private:
    QDateTime mMoment;
};

Q_DECLARE_METATYPE(Date)
