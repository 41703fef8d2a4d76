/*
 * Tests small conversion helpers by comparing fixed inputs with exact expected results. They cover
 * integer lists to and from text, hex padding, yes and no words, URL decoding, turning bytes into
 * text by detected encoding, number and file size formatting, date text, label height, and
 * building menu items.
 */
#include "core/UniversalExtension.h"
#include "core/FolderItemExtension.h"
#include "core/XMLExtension.h"
#include "framework/Date.h"
#include "framework/MenuItem.h"
#include "framework/NilObjectException.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace UniversalExtension;

TEST(UniversalExtension, IntegerArraysJoinAndSplit) {
    EXPECT_EQ(JoinIntegerArrayXPN({3, -1, 20}, ","), "3,-1,20");
    EXPECT_EQ(JoinIntegerArrayXPN({}, ","), "");
    EXPECT_EQ(SplitIntegerArrayXPN("", ","), QList<int32_t>());
    // Splitting keeps a trailing empty field as 0, turns a non-numeric field into 0, and reads a
    // field by its leading number, so "7 days" gives 7 and " -2" gives -2.
    EXPECT_EQ(SplitIntegerArrayXPN("1,2,", ","), (QList<int32_t>{1, 2, 0}));
    EXPECT_EQ(SplitIntegerArrayXPN("x,3", ","), (QList<int32_t>{0, 3}));
    EXPECT_EQ(SplitIntegerArrayXPN("10.4.11", "."), (QList<int32_t>{10, 4, 11}));
    EXPECT_EQ(SplitIntegerArrayXPN("7 days, -2", ","), (QList<int32_t>{7, -2}));
}

TEST(UniversalExtension, SmallTextHelpers) {
    // Padding only lengthens: empty or one-digit input grows to two characters, and longer input
    // is unchanged.
    EXPECT_EQ(HexPadXPN(""), "00");
    EXPECT_EQ(HexPadXPN("a"), "0a");
    EXPECT_EQ(HexPadXPN("ff"), "ff");
    EXPECT_EQ(HexPadXPN("123"), "123");
    EXPECT_EQ(ToEnglishXPN(true), "Yes");
    EXPECT_EQ(ToEnglishXPN(false), "No");
    // Percent escapes decode as UTF-8 bytes, while + stays a literal plus rather than a space.
    EXPECT_EQ(DecodingFromURLXPN("a%20b%C3%A9%2Bc+d"), QString::fromUtf8("a b\xc3\xa9+c+d"));
}

TEST(UniversalExtension, EnsureUtf8ReadsBytesInTheirEncoding) {
    struct Case {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {QByteArray("a\0b\0c", 5), "abc"},
        {"caf\xc3\xa9", QString::fromUtf8("caf\xc3\xa9")},
        {QByteArray("\xff\xfe"
                    "h\0i\0",
                    6),
         "hi"},
        {QByteArray("\xfe\xff\0h\0i", 6), "hi"},
        {"caf\xe9 x", QString::fromUtf8("caf\xc3\xa9 x")}, // Latin-1, even length: not UTF-16
        {"", ""},
    };
    // Five bytes with NULs between the letters give abc, a leading byte order mark picks little-
    // or big-endian UTF-16, valid UTF-8 is kept, and other bytes read as Latin-1.
    for (const Case& c : cases)
        EXPECT_EQ(EnsureUTF8EncodingXPN(c.bytes), c.expected);
}

TEST(UniversalExtension, NumbersAsText) {
    // Whole values print without decimals, and 1.99999 rounds to 2. The flag adds comma grouping
    // to the integer part only.
    EXPECT_EQ(ToStringXPN(1234567.0, true), "1234567");
    EXPECT_EQ(ToStringXPN(1234.5, true), "1,234.5");
    EXPECT_EQ(ToStringXPN(1234.5, false), "1234.5");
    EXPECT_EQ(ToStringXPN(-0.25, false), "-0.25");
    EXPECT_EQ(ToStringXPN(1.99999, false), "2");
    EXPECT_EQ(ToStringXPN(0.0, false), "0");
    EXPECT_EQ(ToStringXPN(-1234567.125, true), "-1,234,567.125");
    EXPECT_EQ(ToStringXPN(int32_t(1234567), true), "1,234,567");
    EXPECT_EQ(ToStringXPN(int32_t(-5), false), "-5");
    EXPECT_EQ(ToStringXPN(int32_t(0), false), "0");
}

TEST(FolderItemExtension, FormatFileSizeChoosesOrFixesTheUnit) {
    using FolderItemExtension::FormatFileSize;
    struct Case {
        double size;
        int32_t unit;
        QString expected;
    } cases[] = {
        {-1, 0, "--"},
        {-1, 7, "--"},
        {0, 0, "0 bytes"},
        {999, 0, "999 bytes"},
        {1000, 0, "1 KB"},
        {999999, 0, "1,000 KB"},
        {1000000, 0, "1.0 MB"},
        {1234567, 0, "1.2 MB"},
        {2.5e9, 0, "2.5 GB"},
        {2500000000000000.0, 0, "2,500.0 TB"},
        {-2048, 3, "2 KiB"},
        {1048576, 5, "1.0 MiB"},
        {500000, 4, "0.5 MB"},
        {1500, 1, "1,500 bytes"},
        {1, 10, ""},
        {1, -1, ""},
    };
    // Unit 0 picks the largest decimal unit up to TB, with no decimals below MB and one from MB
    // up. A fixed unit is used even when the value is below one of it. -1 gives -- and -2048 in
    // unit 3 gives 2 KiB. Units 10 and -1 give an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(FormatFileSize(c.size, c.unit), c.expected) << c.size << " " << c.unit;
}

TEST(XMLExtension, NiceDateJoinsDateAndTime) {
    const Date date(2012, 5, 6, 13, 45, 9);
    // True picks the short time and false the long time, each joined to the date with one space.
    EXPECT_EQ(XMLExtension::NiceDateXPN(date, true), date.AbbreviatedDate() + " " + date.ShortTime());
    EXPECT_EQ(XMLExtension::NiceDateXPN(date, false), date.AbbreviatedDate() + " " + date.LongTime());
}

TEST(UniversalExtension, BestHeightGrowsWithWrappedLines) {
    QLabel label;
    label.setFont(QFont("Sans"));
    // The fixed 80-pixel width makes the long text wrap, so its best height must exceed the
    // one-line height.
    label.resize(80, 20);
    label.setText("one");
    const int32_t one = GetBestHeightXPN(label);
    label.setText("one two three four five six seven eight nine ten");
    EXPECT_GT(GetBestHeightXPN(label), one);
    EXPECT_GT(one, 0);
}

TEST(UniversalExtension, MenuHelpersAppendItems) {
    MenuItem menu;
    // The arguments after the label are the tag, enabled, checked, name and auto-enable; no
    // shortcut is set.
    AppendXPN(&menu, "Copy", QStringLiteral("copy"), false, true, "EditCopyItem", true);
    AddSeparatorXPN(&menu);
    ASSERT_EQ(menu.Count(), 2);
    const MenuItem* copy = menu.Item(0);
    EXPECT_EQ(copy->Text(), "Copy");
    EXPECT_EQ(copy->Tag(), Variant(QStringLiteral("copy")));
    EXPECT_FALSE(copy->Enabled());
    EXPECT_TRUE(copy->Checked());
    EXPECT_EQ(copy->Name(), "EditCopyItem");
    EXPECT_TRUE(copy->AutoEnable());
    EXPECT_TRUE(copy->KeyboardShortcut().isEmpty());
    const MenuItem* separator = menu.Item(1);
    EXPECT_TRUE(separator->IsSeparator());
    // A separator is disabled and never auto-enabled.
    EXPECT_FALSE(separator->Enabled());
    EXPECT_FALSE(separator->AutoEnable());
    // A null menu throws NilObjectException instead of being ignored.
    EXPECT_THROW(AddSeparatorXPN(nullptr), NilObjectException);
    EXPECT_THROW(AppendXPN(nullptr, "Copy", {}, true, false, {}, true), NilObjectException);
}
