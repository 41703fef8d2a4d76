/*
 * Checks that Date counts seconds from the start of 1904 and rolls overflowing fields forward, and
 * that Dictionary matches text keys without regard to case while keeping the order keys were first
 * added.
 */
#include "framework/Date.h"
#include "framework/Dictionary.h"

#include <gtest/gtest.h>

TEST(Date, TotalSecondsCountFrom1904LocalTime) {
    EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0.0);
    EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401.0);
    // The extra half second never reaches Second, which still reads 30.
    const Date date = Date::FromTotalSeconds(Date(2010, 6, 15, 13, 45, 30).TotalSeconds() + 0.5);
    EXPECT_EQ(date.Year(), 2010);
    EXPECT_EQ(date.Month(), 6);
    EXPECT_EQ(date.Day(), 15);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 45);
    EXPECT_EQ(date.Second(), 30);
    EXPECT_EQ(date.SQLDate(), "2010-06-15");
    EXPECT_EQ(date.SQLDateTime(), "2010-06-15 13:45:30");
    EXPECT_EQ(date.DayOfWeek(), 3); // a Tuesday
}

TEST(Date, FieldsRollOverAndGmtOffsetsConvert) {
    EXPECT_EQ(Date(2010, 13, 1).SQLDate(), "2011-01-01");
    // 2010 is no leap year, so 29 February rolls over to 1 March.
    EXPECT_EQ(Date(2010, 2, 29).SQLDate(), "2010-03-01");
    const Date utc = Date::FromFields(2010, 1, 1, 12, 0, 0, 0);
    // The last argument is a GMT offset in hours: 14:00 at +2 is the same moment as 12:00 at 0.
    const Date east = Date::FromFields(2010, 1, 1, 14, 0, 0, 2);
    EXPECT_EQ(utc.TotalSeconds(), east.TotalSeconds());
}

TEST(Dictionary, TextKeysIgnoreCaseAndOrderIsKept) {
    Dictionary d;
    d.SetValue("Beta", 2);
    d.SetValue("alpha", 1);
    // "BETA" replaces the value stored under "Beta" but keeps that spelling and its first
    // position, so Count stays 3 and Key(0) is "Beta".
    d.SetValue("BETA", 3);
    d.SetValue(7, "seven");
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Value("beta").toInt(), 3);
    EXPECT_EQ(d.Key(0).toString(), "Beta");
    EXPECT_TRUE(d.HasKey(7));
    // The integer key 7 and the text "7" are different keys.
    EXPECT_FALSE(d.HasKey("7"));
    EXPECT_FALSE(d.Value("missing").isValid());
    d.Remove("ALPHA");
    EXPECT_EQ(d.Keys(), (QList<Variant>{"Beta", 7}));
}
