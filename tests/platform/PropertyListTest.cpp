#include "platform/cf/PropertyList.h"

#include <gtest/gtest.h>

namespace {

CFObjectMBS SampleValues(bool utf8Only) {
    CFObjectMBS nested = NewCFMutableDictionaryMBS();
    nested.SetValue("inner", NewCFNumberMBSInteger(3));
    CFObjectMBS array = NewCFMutableArrayMBS();
    array.Append(nested);
    array.Append(NewCFStringMBS("second"));

    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("zLast", NewCFBooleanMBS(true)); // order is kept, not sorted
    root.SetValue("big", CFObjectMBS::FromInteger64(5000000000LL));
    root.SetValue("negative", CFObjectMBS::FromInteger64(-42));
    root.SetValue("lowest", CFObjectMBS::FromInteger64(INT64_MIN));
    root.SetValue("real", NewCFNumberMBSDouble(0.1));
    root.SetValue("tiny", NewCFNumberMBSDouble(-2.5e-300));
    root.SetValue("whole real", NewCFNumberMBSDouble(2.0));
    root.SetValue("date", CFObjectMBS::FromAbsoluteTime(358004709.7));
    root.SetValue("old date", CFObjectMBS::FromAbsoluteTime(-99.75));
    root.SetValue("whole date", CFObjectMBS::FromAbsoluteTime(358004709));
    root.SetValue("data", CFObjectMBS::FromData(QByteArray("\x0a\xff\x00", 3)));
    root.SetValue("text", NewCFStringMBS(QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80 <&>")));
    root.SetValue("empty", NewCFStringMBS(""));
    root.SetValue("array", array);
    root.SetValue("uid", CFObjectMBS::FromUID(7));
    root.SetValue("false", NewCFBooleanMBS(false));
    if (!utf8Only) {
        root.SetValue("latin-1", CFObjectMBS::FromStringBytes("caf\xe9"));
        root.SetValue(QByteArray("k\xe9y"), NewCFStringMBS("value of a Latin-1 key"));
    }
    return root;
}

} // namespace

TEST(PropertyList, ValuesRoundTripUnchangedInBothForms) {
    struct Case {
        PropertyList::Format format;
        bool utf8Only;
    } cases[] = {{PropertyList::Format::XML, false}, {PropertyList::Format::Binary, true}};
    for (const Case& c : cases) {
        const CFObjectMBS original = SampleValues(c.utf8Only);
        const QByteArray bytes = PropertyList::Write(original, c.format);
        ASSERT_FALSE(bytes.isEmpty());
        PropertyList::Format format = PropertyList::Format(-1);
        const CFObjectMBS read = PropertyList::Read(bytes, &format);
        EXPECT_EQ(format, c.format);
        ASSERT_TRUE(read.IsDictionary());
        ASSERT_EQ(read.Count(), original.Count());
        for (int i = 0; i < original.Count(); ++i) {
            EXPECT_EQ(read.KeyBytes(i), original.KeyBytes(i));
            EXPECT_TRUE(read.Value(i) == original.Value(i)) << original.KeyBytes(i).toStdString();
        }
        EXPECT_EQ(read.Value("date").AbsoluteTime(), 358004709.7);
        EXPECT_EQ(read.Value("lowest").int64Value(), INT64_MIN);
        // Written again, the bytes are the same.
        EXPECT_EQ(PropertyList::Write(read, c.format), bytes);
    }
}

TEST(PropertyList, XmlDatesCarryTheirFraction) {
    const QByteArray xml = PropertyList::Write(SampleValues(true), PropertyList::Format::XML);
    EXPECT_TRUE(xml.contains("<date>2012-05-06T13:45:09.7Z</date>"));
    EXPECT_TRUE(xml.contains("<date>2000-12-31T23:58:20.25Z</date>"));
    EXPECT_TRUE(xml.contains("<date>2012-05-06T13:45:09Z</date>"));
}

TEST(PropertyList, StringsThatAreNotUtf8StayOutOfBinaryLists) {
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("ok", NewCFStringMBS("fine"));
    EXPECT_FALSE(PropertyList::Write(root, PropertyList::Format::Binary).isEmpty());
    CFObjectMBS inner = NewCFMutableArrayMBS();
    inner.Append(CFObjectMBS::FromStringBytes("\xff\xfe"));
    root.SetValue("list", inner);
    EXPECT_TRUE(PropertyList::Write(root, PropertyList::Format::Binary).isEmpty());
    const CFObjectMBS read = PropertyList::Read(PropertyList::Write(root, PropertyList::Format::XML));
    EXPECT_EQ(read.Value("list").Item(0).StringBytes(), QByteArray("\xff\xfe"));
}

TEST(PropertyList, MalformedBytesReadAsNoValue) {
    const QByteArray binary = PropertyList::Write(SampleValues(true), PropertyList::Format::Binary);
    const QByteArray xml = PropertyList::Write(SampleValues(true), PropertyList::Format::XML);
    // A key holding a NUL, which libplist would stop the program over.
    CFObjectMBS keyed = NewCFMutableDictionaryMBS();
    keyed.SetValue(QString::fromUtf8("k\xc3\xa9yZ"), NewCFBooleanMBS(true)); // stored as UTF-16
    QByteArray nulKey = PropertyList::Write(keyed, PropertyList::Format::Binary);
    nulKey[nulKey.indexOf(QByteArray("\0y\0Z", 4)) + 3] = '\0';
    // A key that is data, not text.
    QByteArray dataKey = PropertyList::Write(SampleValues(true), PropertyList::Format::Binary);
    dataKey[dataKey.indexOf("\x54"
                            "date")] = '\x44';
    const QByteArray cases[] = {
        QByteArray(),
        "not a property list",
        xml.left(xml.size() / 2),
        xml.left(xml.indexOf("<dict>") + 6),
        binary.left(binary.size() / 2),
        binary.left(binary.size() - 10),
        "bplist00",
        "bplist00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff",
        QByteArray(64, '\0'),
        "<?xml version=\"1.0\"?><plist><dict><key>a</key></plist>",
        nulKey,
        dataKey,
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(PropertyList::Read(bytes).IsDictionary()) << bytes.toStdString();
}
