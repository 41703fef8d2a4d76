/*
 * Checks the helpers that turn Core Foundation style values into booleans, doubles, text and
 * dates. Each conversion has its own table. A row pairs a value made by the library's constructors
 * with the result it should give, and a failing row prints the value's text so the row can be
 * found. The date test changes the process time zone several times and restores the earlier TZ
 * value before its last checks.
 */
#include "core/CoreFoundationExtension.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace CoreFoundationExtension;

namespace {
// 2012-05-06 13:45:09.7 GMT in Core Foundation's seconds since 2001.
const double kMay2012 = 358004709.7;
} // namespace

// A string is false when it reads as an off word, as zero in any numeric form, or as empty text.
// Any other text is true, even non-numeric text such as "abc". Empty containers, a date and the
// empty object are all false.
TEST(CoreFoundationExtension, ToBooleanFollowsTheTextAndNumberRules) {
    struct Case {
        CFObjectMBS value;
        bool expected;
    } cases[] = {
        {NewCFStringMBS("OFF"), false},
        {NewCFStringMBS("No"), false},
        {NewCFStringMBS("false"), false},
        {NewCFStringMBS("0"), false},
        {NewCFStringMBS(""), false},
        {NewCFStringMBS("0.0"), false},
        {NewCFStringMBS("yes"), true},
        {NewCFStringMBS("on"), true},
        {NewCFStringMBS("2"), true},
        {NewCFStringMBS("abc"), true},
        {NewCFNumberMBSInteger(0), false},
        {NewCFNumberMBSDouble(0), false},
        {NewCFNumberMBSInteger(-1), true},
        {NewCFNumberMBSDouble(0.5), true},
        {NewCFBooleanMBS(true), true},
        {NewCFBooleanMBS(false), false},
        {NewCFMutableArrayMBS(), false},
        {NewCFMutableDictionaryMBS(), false},
        {CFObjectMBS::FromAbsoluteTime(1), false},
        {CFObjectMBS(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToBooleanXPN(c.value), c.expected) << ToStringXPN(c.value).toStdString();
}

// After leading spaces, text is read up to the first character that cannot continue a number, so "
// -3x" gives -3 and "1e3 apples" gives 1000. Text with no leading number, data, containers and the
// empty object give 0; booleans give 1 or 0.
TEST(CoreFoundationExtension, ToDoubleReadsTheLeadingNumber) {
    struct Case {
        CFObjectMBS value;
        double expected;
    } cases[] = {
        {NewCFStringMBS("12.5"), 12.5},
        {NewCFStringMBS("abc"), 0},
        {NewCFStringMBS(" -3x"), -3},
        {NewCFStringMBS("1e3 apples"), 1000},
        {NewCFBooleanMBS(true), 1.0},
        {NewCFBooleanMBS(false), 0},
        {NewCFNumberMBSInteger(7), 7},
        {NewCFNumberMBSDouble(-0.25), -0.25},
        {NewCFMutableArrayMBS(), 0},
        {CFObjectMBS::FromData("\x01"), 0},
        {CFObjectMBS(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToDoubleXPN(c.value), c.expected) << ToStringXPN(c.value).toStdString();
}

// A double drops a zero fraction, so 2.0 prints as "2". A 64-bit integer prints only its low 32
// bits, so 0x100000007 gives "7". Data prints as upper-case hex bytes separated by spaces, a date
// prints in SQL form, and containers and the empty object give empty text.
TEST(CoreFoundationExtension, ToStringGivesTheTextOfEachKind) {
    struct Case {
        CFObjectMBS value;
        QString expected;
    } cases[] = {
        {NewCFNumberMBSInteger(-42), "-42"},
        {NewCFNumberMBSInteger(1234567), "1234567"},
        {NewCFNumberMBSDouble(0.25), "0.25"},
        {NewCFNumberMBSDouble(2.0), "2"},
        {NewCFNumberMBSDouble(1234.5), "1234.5"},
        {CFObjectMBS::FromInteger64(0x100000007LL), "7"}, // the low 32 bits
        {NewCFBooleanMBS(true), "Yes"},
        {NewCFBooleanMBS(false), "No"},
        {CFObjectMBS::FromData(QByteArray("\x0a\xff\x00", 3)), "0A FF 00"},
        {CFObjectMBS::FromData(QByteArray()), ""},
        {CFObjectMBS::FromAbsoluteTime(kMay2012), "2012-05-06 13:45:09"},
        {NewCFStringMBS(QString::fromUtf8("gr\xc3\xbc\xc3\x9f")), QString::fromUtf8("gr\xc3\xbc\xc3\x9f")},
        {CFObjectMBS::FromStringBytes("caf\xe9"), QString::fromUtf8("caf\xc3\xa9")},
        {NewCFMutableArrayMBS(), ""},
        {NewCFMutableDictionaryMBS(), ""},
        {CFObjectMBS(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToStringXPN(c.value), c.expected);
}

// The date must keep its GMT fields in each of three zones. TZ is set and tzset is called before
// each conversion; without tzset the C library may go on using the previous zone.
TEST(CoreFoundationExtension, DatesShowTheirGmtFieldsWhateverTheZone) {
    const QByteArray oldZone = qgetenv("TZ");
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
        qputenv("TZ", zone);
        tzset();
        const std::optional<Date> date = ToRBDateXPN(CFObjectMBS::FromAbsoluteTime(kMay2012));
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->SQLDateTime(), "2012-05-06 13:45:09") << zone;
    }
    // TZ is put back before the failure checks, so later tests in the process run in the zone they
    // started with.
    qputenv("TZ", oldZone);
    tzset();
    // The empty object, a string that looks like a date, and a time too large to convert all give
    // no value.
    EXPECT_FALSE(ToRBDateXPN(CFObjectMBS()).has_value());
    EXPECT_FALSE(ToRBDateXPN(NewCFStringMBS("2012-05-06")).has_value());
    EXPECT_FALSE(ToRBDateXPN(CFObjectMBS::FromAbsoluteTime(1e300)).has_value());
}
