/*
 * Exercises PropertyList reading and writing of XML and binary property lists, built on
 * CFObjectMBS values. Most tests build a value, write it with PropertyList::Write, read it back
 * with PropertyList::Read, and compare it with ==, or compare the written bytes against an exact
 * expected text. Helpers in anonymous namespaces build sample trees and hand-assembled binary
 * lists in the bplist00 layout, so readers can be fed crafted objects, references and offset
 * tables. Malformed, truncated, cyclic, too deep or oversized inputs must all read as a None
 * value. Files are read through ReadFile, which also reports a FileState. A final check runs
 * Python's plistlib as an independent writer and checker.
 */
#include "platform/cf/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Builds one dictionary that holds every value kind with boundary cases: extreme integers,
// negative and fractional dates, NaN, infinity, an empty string, a NUL inside a key and a value,
// and an unpaired surrogate. With utf8Only set, the Latin-1 string and the Latin-1 key are left
// out, because binary writing refuses any string that is not UTF-8 (see
// StringsThatAreNotUtf8StayOutOfBinaryLists). Key insertion order is part of the value that is
// compared.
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
    // Only XML can carry these non-UTF-8 bytes, so the binary case passes true and skips them.
    if (!utf8Only) {
        root.SetValue("latin-1", CFObjectMBS::FromStringBytes("caf\xe9"));
        root.SetValue(QByteArray("k\xe9y"), NewCFStringMBS("value of a Latin-1 key"));
    }
    root.SetValue(QByteArray("nul\0key", 7), CFObjectMBS::FromStringBytes(QByteArray("a\0b", 3)));
    root.SetValue("unsigned", CFObjectMBS::FromUnsigned64(UINT64_MAX));
    root.SetValue("never", CFObjectMBS::FromAbsoluteTime(63113904000.0)); // 4001-01-01
    root.SetValue("year 1", CFObjectMBS::FromAbsoluteTime(-63113904000.5));
    root.SetValue("nan", NewCFNumberMBSDouble(std::nan("")));
    root.SetValue("infinity", NewCFNumberMBSDouble(-HUGE_VAL));
    root.SetValue("lone surrogate", CFObjectMBS::FromStringBytes("\xed\xa0\x80"));
    return root;
}

} // namespace

// Each form is written, read back, compared entry by entry in order, and then written again to
// check that the output is stable.
TEST(PropertyList, ValuesRoundTripUnchangedInBothForms) {
    struct Case {
        PropertyList::Format format;
        bool utf8Only;
    } cases[] = {{PropertyList::Format::XML, false}, {PropertyList::Format::Binary, true}};
    for (const Case& c : cases) {
        const CFObjectMBS original = SampleValues(c.utf8Only);
        const QByteArray bytes = PropertyList::Write(original, c.format);
        ASSERT_FALSE(bytes.isEmpty());
        // Starts from a value that is neither format, so the check below shows that Read really
        // stored the detected format.
        PropertyList::Format format = PropertyList::Format(-1);
        const CFObjectMBS read = PropertyList::Read(bytes, &format);
        EXPECT_EQ(format, c.format);
        ASSERT_TRUE(read.IsDictionary());
        ASSERT_EQ(read.Count(), original.Count());
        for (int i = 0; i < original.Count(); ++i) {
            EXPECT_EQ(read.KeyBytes(i), original.KeyBytes(i));
            // The failing key is streamed so a mismatch names its entry.
            EXPECT_TRUE(read.Value(i) == original.Value(i)) << original.KeyBytes(i).toStdString();
        }
        // Checks the fractional date and INT64_MIN directly, beyond ==, so a reading that rounds
        // to the same comparison result still fails here.
        EXPECT_EQ(read.Value("date").AbsoluteTime(), 358004709.7);
        EXPECT_EQ(read.Value("lowest").int64Value(), INT64_MIN);
        // Written again, the bytes are the same.
        EXPECT_EQ(PropertyList::Write(read, c.format), bytes);
    }
}

// Dates are written as UTC text counted from 2001-01-01, and the fraction is written only when
// present, with no trailing zeros. Example: -99.75 s is 100 s before midnight plus 0.25 s, so
// 23:58:20.25.
TEST(PropertyList, XmlDatesCarryTheirFraction) {
    const QByteArray xml = PropertyList::Write(SampleValues(true), PropertyList::Format::XML);
    EXPECT_TRUE(xml.contains("<date>2012-05-06T13:45:09.7Z</date>"));
    EXPECT_TRUE(xml.contains("<date>2000-12-31T23:58:20.25Z</date>"));
    EXPECT_TRUE(xml.contains("<date>2012-05-06T13:45:09Z</date>"));
}

namespace {

// Compares doubles by bit pattern, so -0.0 and 0.0 differ and NaN equals itself, which == on
// doubles cannot express.
uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

// Zero aside (a date has no sign for it), every date from 1e15 s before 2001
// to 1e15 s after reads back from XML as the same double, bit for bit.
TEST(PropertyList, XmlDatesReadBackBitForBit) {
    // Hand-picked values next to 0, ±1, ±1e15 and the year-1 boundary, where a decimal fraction is
    // most likely to round to a neighbouring double.
    std::vector<double> times = {-4.947651177643878e-10,
                                 -1e-17,
                                 1e-17,
                                 std::nextafter(-1.0, 0.0),
                                 std::nextafter(1.0, 0.0),
                                 std::nextafter(0.0, -1.0),
                                 std::nextafter(0.0, 1.0),
                                 -0.5,
                                 -1,
                                 std::nextafter(-1.0, -2.0),
                                 1e15,
                                 -1e15,
                                 std::nextafter(1e15, 0.0),
                                 std::nextafter(-1e15, 0.0),
                                 999999999999999.9,
                                 -999999999999999.9,
                                 -63113904000.5,
                                 358004709.7};
    // Every power of two in the second around 2001, and random times in it and in the whole range.
    for (double power = 0.5; power > 0; power /= 2)
        times.insert(times.end(), {power, -power, 1 - power, power - 1});
    // The fixed seed keeps the random times the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(2001);
    std::uniform_real_distribution<double> second(-1.0, 1.0);
    std::uniform_real_distribution<double> range(-1e15, 1e15);
    for (int i = 0; i < 2000; ++i)
        times.insert(times.end(), {second(random), range(random), range(random) / 1e9});
    for (double time : times) {
        CFObjectMBS root = NewCFMutableDictionaryMBS();
        root.SetValue("k", CFObjectMBS::FromAbsoluteTime(time));
        const QByteArray xml = PropertyList::Write(root, PropertyList::Format::XML);
        ASSERT_FALSE(xml.isEmpty()) << time;
        // A fraction must never be empty: a dot right before Z would mean the writer dropped every
        // digit.
        EXPECT_FALSE(xml.contains(".Z")) << xml.toStdString();
        const CFObjectMBS read = PropertyList::Read(xml);
        ASSERT_TRUE(read.IsDictionary()) << xml.toStdString();
        EXPECT_EQ(Bits(read.Value("k").AbsoluteTime()), Bits(time)) << xml.toStdString();
    }
    // -1e-17 s needs seventeen fractional digits to read back exactly, so the writer must emit as
    // many digits as the value needs.
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("k", CFObjectMBS::FromAbsoluteTime(-1e-17));
    EXPECT_TRUE(PropertyList::Write(root, PropertyList::Format::XML)
                    .contains("<date>2000-12-31T23:59:59.99999999999999999Z</date>"));
}

// A raw carriage return reads as a line feed in every XML reader but ours.
TEST(PropertyList, CarriageReturnsAreWrittenAsReferences) {
    // The key and the string each hold bare CRs, and the string also holds a CR LF pair.
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("line\rkey", NewCFStringMBS("a\rb\r\nc"));
    const QByteArray xml = PropertyList::Write(root, PropertyList::Format::XML);
    // CR is written as a character reference while LF stays literal, in both keys and strings.
    EXPECT_TRUE(xml.contains("<key>line&#13;key</key>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<string>a&#13;b&#13;\nc</string>")) << xml.toStdString();
    // Our own reader must turn the references back into the original CRs.
    EXPECT_TRUE(PropertyList::Read(xml) == root);
    QStringList texts;
    // QXmlStreamReader serves as an independent XML reader and confirms that the references
    // survive its line-end handling.
    QXmlStreamReader reader(xml);
    // readNextStartElement returns false on end elements before the document ends, so the atEnd
    // test keeps the walk going through every element.
    while (reader.readNextStartElement() || !reader.atEnd())
        if (reader.isStartElement() && (reader.name() == u"key" || reader.name() == u"string"))
            texts << reader.readElementText();
    EXPECT_EQ(texts, (QStringList{"line\rkey", "a\rb\r\nc"}));
}

// A single non-UTF-8 string, even inside a nested array, makes binary writing return empty bytes
// for the whole document. XML writes the raw bytes and reads them back unchanged.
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

namespace {

// A binary property list of the given objects (object 0 the root), with the
// given sizes of references and offsets.
QByteArray Assemble(const QList<QByteArray>& objects, unsigned referenceSize = 1, unsigned offsetSize = 4) {
    // Every binary list begins with this eight-byte magic.
    QByteArray bytes = "bplist00";
    QList<uint64_t> offsets;
    for (const QByteArray& object : objects) {
        // Each object's offset is its position before its bytes are appended, so object i starts
        // at offsets[i].
        offsets.append(uint64_t(bytes.size()));
        bytes += object;
    }
    // The offset table starts right after the last object, and the trailer records this position.
    const uint64_t table = uint64_t(bytes.size());
    // Writes value as width bytes, most significant first, dropping any higher bits.
    auto bigEndian = [&bytes](uint64_t value, unsigned width) {
        for (unsigned i = width; i-- > 0;)
            bytes += char(value >> (8 * i) & 0xFF);
    };
    for (uint64_t offset : offsets)
        bigEndian(offset, offsetSize);
    // Builds the 32-byte trailer: six zero bytes, the offset width, the reference width, the
    // object count, the top object (always 0) and the offset-table position, each count and
    // position eight bytes wide.
    bytes += QByteArray(6, '\0');
    bytes += char(offsetSize);
    bytes += char(referenceSize);
    bigEndian(uint64_t(objects.size()), 8);
    bigEndian(0, 8);
    bigEndian(table, 8);
    return bytes;
}

// Big-endian reference of the given width; bits above the width are lost. Example: Reference(501,
// 2) gives 0x01 0xF5.
QByteArray Reference(uint64_t index, unsigned width) {
    QByteArray bytes;
    for (unsigned i = width; i-- > 0;)
        bytes += char(index >> (8 * i) & 0xFF);
    return bytes;
}

// Arrays nested levels deep, in binary: each holds the next.
QByteArray NestedBinary(int levels) {
    // Chooses the narrowest reference width that can index every object. 513 levels need index
    // 512, which needs two bytes.
    const unsigned width = levels < 256 ? 1 : levels < 65536 ? 2 : 4;
    QList<QByteArray> objects;
    // Object i is a one-element array that refers to object i+1, and the last object is an empty
    // array, so there are exactly levels arrays.
    for (int i = 0; i + 1 < levels; ++i)
        objects.append("\xA1" + Reference(uint64_t(i) + 1, width));
    objects.append("\xA0");
    return Assemble(objects, width);
}

// Text with no encoding declaration and no whitespace, so it is read through the XML parser path.
QByteArray NestedXml(int levels) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(levels) +
           QByteArray("</array>").repeated(levels) + "</plist>";
}

// Wraps an empty array levels-1 times; Nested(1) is a single empty array, and Nested(512) is 512
// arrays deep.
CFObjectMBS Nested(int levels) {
    CFObjectMBS value = NewCFMutableArrayMBS();
    for (int i = 1; i < levels; ++i) {
        CFObjectMBS outer = NewCFMutableArrayMBS();
        outer.Append(value);
        value = outer;
    }
    return value;
}

// A one-pair dictionary: key object 1 is the ASCII string "k", and value object 2 is a date whose
// eight bytes are the double's bits in big-endian order, so any bit pattern, NaN included, can be
// fed to the reader.
QByteArray BinaryDate(double time) {
    uint64_t bits = 0;
    std::memcpy(&bits, &time, sizeof bits);
    return Assemble({"\xD1" + Reference(1, 1) + Reference(2, 1), "\x51k", "\x33" + Reference(bits, 8)});
}

} // namespace

// Compares the XML byte for byte with a fixed expected text: tab indentation, escaping of &, < and
// >, reals with seventeen significant digits but whole numbers without a fraction, lower-case nan
// and signed infinity, a UID as a CF$UID dictionary, and data wrapped in base64 lines.
TEST(PropertyList, XmlIsWrittenAsMacOSXWritesIt) {
    CFObjectMBS inner = NewCFMutableDictionaryMBS();
    inner.SetValue("data", CFObjectMBS::FromData(QByteArray(60, 'x')));
    CFObjectMBS deep = NewCFMutableArrayMBS();
    deep.Append(CFObjectMBS::FromData(QByteArray(10, 'x')));
    // Eight more wrappings put the data nine arrays deep, past the depth at which indentation of
    // data lines stops growing.
    for (int level = 0; level < 8; ++level) {
        CFObjectMBS outer = NewCFMutableArrayMBS();
        outer.Append(deep);
        deep = outer;
    }
    CFObjectMBS root = NewCFMutableDictionaryMBS();
    root.SetValue("b", NewCFBooleanMBS(true));
    root.SetValue("a & <b>", NewCFStringMBS("\"quoted\" 'text'\tcontrol\x01"));
    // Covers positive and negative zero, a large exponent and the non-finite values, each of which
    // has its own spelling in the expected text.
    root.SetValue("reals", [] {
        CFObjectMBS reals = NewCFMutableArrayMBS();
        for (double value : {0.1, 2.0, 0.0, -0.0, 1e300, std::nan(""), HUGE_VAL, -HUGE_VAL})
            reals.Append(NewCFNumberMBSDouble(value));
        return reals;
    }());
    // Covers 2001 itself, the first instant of year 1, the last second of year 9999, and a
    // negative fraction that crosses into the year before.
    root.SetValue("dates", [] {
        CFObjectMBS dates = NewCFMutableArrayMBS();
        for (double time : {0.0, -63113904000.0, 252423993599.0, 0.5, -0.001})
            dates.Append(CFObjectMBS::FromAbsoluteTime(time));
        return dates;
    }());
    root.SetValue("empty", NewCFMutableDictionaryMBS());
    root.SetValue("inner", inner);
    root.SetValue("uid", CFObjectMBS::FromUID(42));
    root.SetValue("deep", deep);
    // At two tabs of indentation a data line holds 76 - 2*8 = 60 base64 characters, so 60 'x'
    // bytes encode to 80 characters split 60 + 20.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                "<plist version=\"1.0\">\n"
                                "<dict>\n"
                                "\t<key>b</key>\n"
                                "\t<true/>\n"
                                "\t<key>a &amp; &lt;b&gt;</key>\n"
                                "\t<string>\"quoted\" 'text'\tcontrol\x01</string>\n"
                                "\t<key>reals</key>\n"
                                "\t<array>\n"
                                "\t\t<real>0.10000000000000001</real>\n"
                                "\t\t<real>2</real>\n"
                                "\t\t<real>0.0</real>\n"
                                "\t\t<real>-0.0</real>\n"
                                "\t\t<real>1.0000000000000001e+300</real>\n"
                                "\t\t<real>nan</real>\n"
                                "\t\t<real>+infinity</real>\n"
                                "\t\t<real>-infinity</real>\n"
                                "\t</array>\n"
                                "\t<key>dates</key>\n"
                                "\t<array>\n"
                                "\t\t<date>2001-01-01T00:00:00Z</date>\n"
                                "\t\t<date>0001-01-01T00:00:00Z</date>\n"
                                "\t\t<date>9999-12-31T23:59:59Z</date>\n"
                                "\t\t<date>2001-01-01T00:00:00.5Z</date>\n"
                                "\t\t<date>2000-12-31T23:59:59.999Z</date>\n"
                                "\t</array>\n"
                                "\t<key>empty</key>\n"
                                "\t<dict/>\n"
                                "\t<key>inner</key>\n"
                                "\t<dict>\n"
                                "\t\t<key>data</key>\n"
                                "\t\t<data>\n"
                                // 76 characters less 8 for each level
                                "\t\teHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4\n"
                                "\t\teHh4eHh4eHh4eHh4eHh4\n"
                                "\t\t</data>\n"
                                "\t</dict>\n"
                                "\t<key>uid</key>\n"
                                "\t<dict>\n"
                                "\t\t<key>CF$UID</key>\n"
                                "\t\t<integer>42</integer>\n"
                                "\t</dict>\n"
                                "\t<key>deep</key>\n"
                                "\t<array>\n"
                                "\t\t<array>\n"
                                "\t\t\t<array>\n"
                                "\t\t\t\t<array>\n"
                                "\t\t\t\t\t<array>\n"
                                "\t\t\t\t\t\t<array>\n"
                                "\t\t\t\t\t\t\t<array>\n"
                                "\t\t\t\t\t\t\t\t<array>\n"
                                "\t\t\t\t\t\t\t\t\t<array>\n"
                                "\t\t\t\t\t\t\t\t\t\t<data>\n"
                                // Data lines are indented by 8 tabs at most, and hold 12 characters at least.
                                "\t\t\t\t\t\t\t\teHh4eHh4eHh4\n"
                                "\t\t\t\t\t\t\t\teA==\n"
                                "\t\t\t\t\t\t\t\t\t\t</data>\n"
                                "\t\t\t\t\t\t\t\t\t</array>\n"
                                "\t\t\t\t\t\t\t\t</array>\n"
                                "\t\t\t\t\t\t\t</array>\n"
                                "\t\t\t\t\t\t</array>\n"
                                "\t\t\t\t\t</array>\n"
                                "\t\t\t\t</array>\n"
                                "\t\t\t</array>\n"
                                "\t\t</array>\n"
                                "\t</array>\n"
                                "</dict>\n"
                                "</plist>\n";
    // The written XML must also read back as the same value.
    const QByteArray xml = PropertyList::Write(root, PropertyList::Format::XML);
    EXPECT_EQ(xml.toStdString(), expected.toStdString());
    EXPECT_TRUE(PropertyList::Read(xml) == root);
}

// Hand-written XML of the kinds other writers produce must be read completely, and the value must
// then survive being written in both forms.
TEST(PropertyList, XmlFromElsewhereIsReadWhole) {
    struct Case {
        QByteArray xml;
        CFObjectMBS value;
    } cases[] = {
        // No header, no plist element; references, CDATA and white space in text.
        {"<string> a &#x1F600;&#233;&lt;<![CDATA[<&>]]>&#0; </string>",
         CFObjectMBS::FromStringBytes(QByteArray(" a \xf0\x9f\x98\x80\xc3\xa9<<&>\0 ", 15))},
        {"<plist><string>  </string></plist>", NewCFStringMBS("  ")},
        {"<plist><string>a\r\nb</string></plist>", NewCFStringMBS("a\r\nb")},
        {QByteArray("<plist><string>raw\0nul</string></plist>", 39),
         CFObjectMBS::FromStringBytes(QByteArray("raw\0nul", 7))},
        {"<plist><integer> 0x1F </integer></plist>", CFObjectMBS::FromInteger64(31)},
        {"<plist><integer>-9223372036854775808</integer></plist>", CFObjectMBS::FromInteger64(INT64_MIN)},
        {"<plist><integer>9223372036854775808</integer></plist>",
         CFObjectMBS::FromUnsigned64(9223372036854775808ULL)},
        {"<plist><real>+1.5e3</real></plist>", NewCFNumberMBSDouble(1500)},
        {"<plist><real>-infinity</real></plist>", NewCFNumberMBSDouble(-HUGE_VAL)},
        {"<plist><date>-0001-12-31T23:59:59Z</date></plist>",
         CFObjectMBS::FromAbsoluteTime(-63145526400.0 - 1)},
        {"<plist><date>12000-01-01T00:00:00Z</date></plist>", CFObjectMBS::FromAbsoluteTime(315537897600.0)},
        {"<plist><data> AAEC\n  Aw== </data></plist>", CFObjectMBS::FromData(QByteArray("\0\1\2\3", 4))},
        {"<plist><dict><key>CF$UID</key><integer>-1</integer></dict></plist>",
         [] {
             // A CF$UID key with a negative integer reads as a plain dictionary, not a UID.
             CFObjectMBS d = NewCFMutableDictionaryMBS();
             d.SetValue("CF$UID", CFObjectMBS::FromInteger64(-1));
             return d;
         }()},
        {"<plist><true></true></plist>", NewCFBooleanMBS(true)},
    };
    for (const Case& c : cases) {
        const CFObjectMBS read = PropertyList::Read(c.xml);
        EXPECT_TRUE(read == c.value) << c.xml.toStdString();
        // And it comes back unchanged through both forms.
        for (PropertyList::Format format : {PropertyList::Format::XML, PropertyList::Format::Binary})
            EXPECT_TRUE(PropertyList::Read(PropertyList::Write(read, format)) == read) << c.xml.toStdString();
    }
}

TEST(PropertyList, XmlReadsAlikeWhateverFormItsTextTakes) {
    // The form written here is read straight from the text; the same document
    // in any other form XML allows goes through the XML parser, to the same
    // value.
    const CFObjectMBS value = SampleValues(true);
    // Every other form below is derived from the writer's own output, so all of them must read as
    // the same value.
    const QByteArray plain = PropertyList::Write(value, PropertyList::Format::XML);
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // Variants: no declaration, single-quoted declaration, a byte order mark, CR LF line ends,
    // comments and processing instructions, whitespace inside tags, a namespace attribute, and
    // CDATA splitting a string.
    const QByteArray forms[] = {
        plain,
        plain.mid(plain.indexOf("<plist")),
        QByteArray(plain).replace(declaration, "<?xml version='1.0' encoding='utf-8'?>"),
        "\xEF\xBB\xBF" + plain,
        QByteArray(plain).replace("\n", "\r\n"),
        QByteArray(plain).replace("<dict>", "<dict><!-- a comment --><?pi here?>"),
        QByteArray(plain).replace("<key>", "<key >").replace("</string>", "</string\n>"),
        QByteArray(plain).replace("<plist version=\"1.0\">", "<plist version=\"1.0\" xmlns:a=\"b\">"),
        QByteArray(plain).replace("<string>second</string>", "<string>sec<![CDATA[on]]>d</string>"),
    };
    for (const QByteArray& form : forms)
        EXPECT_TRUE(PropertyList::Read(form) == value) << form.toStdString();

    // A key given twice keeps its first place and its last value.
    CFObjectMBS twice = NewCFMutableDictionaryMBS();
    // Expected result of the duplicate-key documents below: "a" first, with the false value given
    // last.
    twice.SetValue("a", NewCFBooleanMBS(false));
    twice.SetValue("b", NewCFBooleanMBS(true));
    // The second document spells one key tag differently, which forces the XML parser path; both
    // paths must resolve duplicates the same way.
    for (const char* dict : {"<dict><key>a</key><true/><key>b</key><true/><key>a</key><false/></dict>",
                             "<dict><key>a</key><true/><key>b</key><true/><key >a</key><false/></dict>"})
        EXPECT_TRUE(PropertyList::Read(dict) == twice) << dict;
}

TEST(PropertyList, BadBytesReadAsNoValueAndNothingCrashes) {
    // Valid documents serve as the source for truncated and patched variants.
    const QByteArray binary = PropertyList::Write(SampleValues(true), PropertyList::Format::Binary);
    const QByteArray xml = PropertyList::Write(SampleValues(true), PropertyList::Format::XML);
    // A key that is data, not text.
    QByteArray dataKey = binary;
    // Changes the type marker in front of the four-byte key "date" from string to data, keeping
    // the length, so one dictionary key is no longer text.
    dataKey[dataKey.indexOf("\x54"
                            "date")] = '\x44';
    // Offsets into the header, the offset table, or past the end.
    QByteArray offsetIntoTable = Assemble({"\xA1\x01", "\x09"});
    // Object 0 sits at 8, object 1 at 10, and the table at 11; eight table bytes and the 32-byte
    // trailer make 51. Byte 51-33 = 18 is the last byte of object 1's offset, and it is set to
    // 51-40 = 11, the table itself.
    offsetIntoTable[offsetIntoTable.size() - 32 - 1] = char(offsetIntoTable.size() - 40);
    // Sixteen-byte integers beyond 64 bits.
    const QByteArray wide = "\x14" + QByteArray(7, '\0') + '\1' + QByteArray(8, '\0');
    // Covers empty and non-list input, XML and binary cut short, bad trailers, unbalanced or
    // misplaced XML, out-of-range numbers and dates, bad base64, entities, excessive nesting,
    // cycles, and references, offsets and lengths that point outside the data.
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
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><true/></dict></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<plist><array>text<true/></array></plist>",
        "<plist><fish/></plist>",
        "<plist><true>yes</true></plist>",
        "<plist><integer>18446744073709551616</integer></plist>",
        "<plist><integer>-9223372036854775809</integer></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><real>1e999</real></plist>",
        "<plist><date>2001-02-29T00:00:00Z</date></plist>",
        "<plist><date>2001-01-01T24:00:00Z</date></plist>",
        "<plist><date>2001-01-01T00:00:00</date></plist>",
        "<plist><date>99999999999-01-01T00:00:00Z</date></plist>",
        "<plist><data>!!!!</data></plist>",
        // Entities are never defined, nor expanded.
        "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">]><plist><string>&a;&a;</string></plist>",
        "<plist><string>&#x110000;</string></plist>",
        NestedXml(513),
        NestedXml(50000),
        NestedBinary(513),
        NestedBinary(100000),
        dataKey,
        Assemble({"\xA1\x00"}),                         // an array holding itself
        Assemble({"\xA1\x01", "\xA1\x00"}),             // two arrays holding each other
        Assemble({"\xD1\x01\x00", "\x51k"}),            // a dictionary holding itself
        Assemble({"\xA1\x05", "\x09"}),                 // a reference past the objects
        Assemble({"\xA0"}, 1, 1).replace(9, 1, "\x02"), // an offset into the header
        offsetIntoTable,
        Assemble({"\xAF\x13\x7f\xff\xff\xff\xff\xff\xff\xff"}), // a count far past the end
        Assemble({"\x5F\x10\xff"
                  "abc"}), // text running past its end
        Assemble({"\x5F\x15"
                  "abc"}),              // a count of 32 bytes
        Assemble({"\x53\xff\xfe\xfd"}), // ASCII that is not
        Assemble({"\x00"}),             // null
        Assemble({"\x70"}),             // an unknown kind
        Assemble({wide}),
    };
    // Only the first 200 bytes are printed, because the nested cases are very long.
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(PropertyList::Read(bytes).IsNone()) << bytes.left(200).toStdString();
}

// 512 levels of arrays must write and read in both forms, and 513 levels must make Write return
// empty bytes.
TEST(PropertyList, NestingIsLimitedTo512LevelsEverywhere) {
    for (PropertyList::Format format : {PropertyList::Format::XML, PropertyList::Format::Binary}) {
        const QByteArray legal = PropertyList::Write(Nested(512), format);
        ASSERT_FALSE(legal.isEmpty());
        EXPECT_TRUE(PropertyList::Read(legal) == Nested(512));
        EXPECT_TRUE(PropertyList::Write(Nested(513), format).isEmpty());
    }
    // Documents from elsewhere are held to the same limit: exactly 512 levels read as an array.
    EXPECT_TRUE(PropertyList::Read(NestedXml(512)).IsArray());
    EXPECT_TRUE(PropertyList::Read(NestedBinary(512)).IsArray());

    // An array read first near the top, and held again 500 levels down,
    // spans too many levels there.
    QList<QByteArray> objects = {"\xA2" + Reference(501, 2) + Reference(1, 2)};
    for (int i = 1; i < 520; ++i) // 1 to 500 a chain ending in 501; 501 to 520 twenty levels
        objects.append("\xA1" + Reference(uint64_t(i) + 1, 2));
    objects.append("\xA0");
    EXPECT_TRUE(PropertyList::Read(Assemble(objects, 2)).IsNone());
    // Ending the chain at object 500 leaves 501 reachable only from the top, about 21 levels deep,
    // so the list is accepted.
    objects[500] = "\xA0"; // the chain ends on its own
    EXPECT_TRUE(PropertyList::Read(Assemble(objects, 2)).IsArray());
}

// Every array refers to the next one twice, so the reader must reuse an object it has already read
// instead of expanding each reference.
TEST(PropertyList, SharedObjectsAreReadOnce) {
    // 60 arrays each holding the next twice: 2^60 arrays if read one by one.
    QList<QByteArray> objects;
    for (int i = 0; i < 60; ++i)
        objects.append("\xA2" + Reference(uint64_t(i) + 1, 1) + Reference(uint64_t(i) + 1, 1));
    objects.append("\x09");
    const CFObjectMBS value = PropertyList::Read(Assemble(objects));
    ASSERT_TRUE(value.IsArray());
    // Both items come from the same object, so they compare equal.
    EXPECT_TRUE(value.Item(0) == value.Item(1));
    // Written back in binary, it stays shared; in XML it would pass the size limit.
    const QByteArray binary = PropertyList::Write(value, PropertyList::Format::Binary);
    // Binary writing must keep shared objects as single objects. Written without sharing, the
    // output would be astronomically large, not a few hundred bytes.
    EXPECT_LT(binary.size(), 2000);
    EXPECT_EQ(PropertyList::Write(PropertyList::Read(binary), PropertyList::Format::Binary), binary);
    // XML has no references, so the expanded size passes the limit and Write returns empty bytes.
    EXPECT_TRUE(PropertyList::Write(value, PropertyList::Format::XML).isEmpty());
}

TEST(PropertyList, KeysHeldByManyDictionariesAreReadForEach) {
    // Written once, as a string object each, and held by every record; a key
    // is also a value once.
    CFObjectMBS records = NewCFMutableArrayMBS();
    // Four records use the same two keys; the second key's bytes are UTF-8 and are spelled the
    // same as a string value elsewhere.
    for (int i = 0; i < 4; ++i) {
        CFObjectMBS record = NewCFMutableDictionaryMBS();
        record.SetValue("name", NewCFStringMBS(QString::number(i)));
        record.SetValue(QByteArray::fromHex("c3a9") + "t\xc3\xa9", NewCFStringMBS("name"));
        records.Append(record);
    }
    const QByteArray binary = PropertyList::Write(records, PropertyList::Format::Binary);
    // "name" appears as a key in every record and as a value, yet is stored once, so keys and
    // values share string objects.
    EXPECT_EQ(binary.count("name"), 1);
    EXPECT_TRUE(PropertyList::Read(binary) == records);
}

TEST(PropertyList, BinaryDatesAreKeptWhateverTheyHold) {
    // Includes non-finite values, extreme magnitudes and dates just past year 1 and 4001; binary
    // stores the raw double, so all of them must survive.
    for (double time : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 1e-300, 63113904000.0,
                        -63113904000.25, 4e9, -4e9}) {
        const CFObjectMBS value = PropertyList::Read(BinaryDate(time));
        ASSERT_TRUE(value.IsDictionary()) << time;
        const double read = value.Value("k").AbsoluteTime();
        // Two NaNs never compare equal, so NaN is accepted when both sides are NaN.
        EXPECT_TRUE(read == time || (std::isnan(read) && std::isnan(time))) << time;
        EXPECT_TRUE(PropertyList::Read(PropertyList::Write(value, PropertyList::Format::Binary)) == value);
        // XML names every date within 31 million years of 2001 exactly, and no other.
        const QByteArray xml = PropertyList::Write(value, PropertyList::Format::XML);
        // Within ±1e15 s the XML text must read back exactly; beyond that, Write gives up and
        // returns empty bytes.
        if (std::fabs(time) <= 1e15)
            EXPECT_TRUE(PropertyList::Read(xml) == value) << time << xml.toStdString();
        else
            EXPECT_TRUE(xml.isEmpty()) << time;
    }
}

TEST(PropertyList, IntegersKeepTheirWidthAndSign) {
    struct Case {
        QByteArray object;
        CFObjectMBS value;
    } cases[] = {
        {"\x10\xff", CFObjectMBS::FromInteger64(255)},
        {"\x11\xff\xff", CFObjectMBS::FromInteger64(65535)},
        {"\x12\xff\xff\xff\xff", CFObjectMBS::FromInteger64(4294967295LL)},
        {"\x13\xff\xff\xff\xff\xff\xff\xff\xff", CFObjectMBS::FromInteger64(-1)},
        {"\x14" + QByteArray(8, '\0') + QByteArray(8, '\xff'), CFObjectMBS::FromUnsigned64(UINT64_MAX)},
        {"\x14" + QByteArray(8, '\xff') + "\x80" + QByteArray(7, '\0'),
         CFObjectMBS::FromInteger64(INT64_MIN)},
        {QByteArray("\x22\x3f\xc0\x00\x00", 5), NewCFNumberMBSDouble(1.5)},
    };
    // Each case is a one-object list whose root is the integer or real itself.
    for (const Case& c : cases) {
        const CFObjectMBS read = PropertyList::Read(Assemble({c.object}));
        EXPECT_TRUE(read == c.value) << c.object.toHex().toStdString();
    }
    // UINT64_MAX converts to the nearest double, 2^64.
    EXPECT_EQ(CFObjectMBS::FromUnsigned64(UINT64_MAX).doubleValue(), 18446744073709551615.0);
    // A value that fits int64 is not flagged unsigned, so 5 made either way compares equal.
    EXPECT_FALSE(CFObjectMBS::FromUnsigned64(5).isUnsigned());
    EXPECT_TRUE(CFObjectMBS::FromUnsigned64(5) == CFObjectMBS::FromInteger64(5));
}

TEST(PropertyList, FilesThatAreNotRegularOrTooLargeAreMalformedWithoutBlocking) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.plist");
    // Opening a FIFO that has no writer blocks, so this case would hang the test if the reader
    // opened it like a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.filePath("zero.plist");
    // A symbolic link to /dev/zero looks like a file but never ends, so only a size check on the
    // real file type keeps the read bounded.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString socketPath = folder.filePath("socket.plist");
    // A bound Unix socket leaves a socket file at the path; the socket stays open until the end of
    // the test.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const QString huge = folder.filePath("huge.plist");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bplist00");
        // Resizing past kMaxBytes makes a sparse file one byte over the limit without writing the
        // bytes, and it starts with the binary magic.
        ASSERT_TRUE(file.resize(PropertyList::kMaxBytes + 1)); // sparse
    }
    const QString good = folder.filePath("good.plist");
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PropertyList::Write(SampleValues(true), PropertyList::Format::Binary));
    }
    const QString empty = folder.filePath("empty.plist");
    // An empty file exists and can be read, so it reports Read while giving no dictionary.
    QFile(empty).open(QIODevice::WriteOnly);
    // A directory with a .plist name reports Inaccessible rather than Malformed.
    QDir(folder.path()).mkdir("folder.plist");

    struct Case {
        QString path;
        PropertyList::FileState state;
        bool value;
    } cases[] = {
        {fifo, PropertyList::FileState::Malformed, false},
        {zero, PropertyList::FileState::Malformed, false},
        {"/dev/null", PropertyList::FileState::Malformed, false},
        {socketPath, PropertyList::FileState::Malformed, false},
        {huge, PropertyList::FileState::Malformed, false},
        {folder.filePath("folder.plist"), PropertyList::FileState::Inaccessible, false},
        {folder.filePath("missing.plist"), PropertyList::FileState::Missing, false},
        {empty, PropertyList::FileState::Read, false},
        {good, PropertyList::FileState::Read, true},
    };
    for (const Case& c : cases) {
        // State and format are given set values before the call, and only the state is checked
        // against the expected one afterwards.
        PropertyList::FileState state = PropertyList::FileState::Read;
        PropertyList::Format format = PropertyList::Format::XML;
        const CFObjectMBS value = PropertyList::ReadFile(c.path, &format, &state);
        EXPECT_EQ(int(state), int(c.state)) << c.path.toStdString();
        EXPECT_EQ(value.IsDictionary(), c.value) << c.path.toStdString();
    }
    ::close(sock);
}

namespace {

// The canonical text of a value that the differential script also writes.
void Dump(const CFObjectMBS& value, QByteArray& out) {
    auto bits = [](double number) {
        uint64_t raw = 0;
        std::memcpy(&raw, &number, sizeof raw);
        // Zero-padding to 16 digits keeps every pattern the same width, so leading zero bits never
        // shorten it.
        return QByteArray::number(raw, 16).rightJustified(16, '0');
    };
    switch (value.kind()) {
    case CFObjectMBS::Kind::Boolean:
        out += value.BooleanValue() ? "true\n" : "false\n";
        break;
    case CFObjectMBS::Kind::Integer:
        out += "int " +
               (value.isUnsigned() ? QByteArray::number(value.uint64Value())
                                   : QByteArray::number(static_cast<qlonglong>(value.int64Value()))) +
               "\n";
        break;
    case CFObjectMBS::Kind::Real:
        out += "real " + bits(value.doubleValue()) + "\n";
        break;
    case CFObjectMBS::Kind::Date:
        out += "date " + bits(value.AbsoluteTime()) + "\n";
        break;
    case CFObjectMBS::Kind::String:
        out += "string " + value.StringBytes().toHex() + "\n";
        break;
    case CFObjectMBS::Kind::Data:
        out += "data " + value.Mem().toHex() + "\n";
        break;
    case CFObjectMBS::Kind::UID:
        out += "uid " + QByteArray::number(value.UIDValue()) + "\n";
        break;
    case CFObjectMBS::Kind::Array:
        out += "array " + QByteArray::number(value.Count()) + "\n";
        for (int i = 0; i < value.Count(); ++i)
            Dump(value.Item(i), out);
        break;
    case CFObjectMBS::Kind::Dictionary:
        out += "dict " + QByteArray::number(value.Count()) + "\n";
        for (int i = 0; i < value.Count(); ++i) {
            out += "key " + value.KeyBytes(i).toHex() + "\n";
            Dump(value.Value(i), out);
        }
        break;
    case CFObjectMBS::Kind::None:
        out += "none\n";
        break;
    }
}

// Succeeds only if the file opens and every byte is written, so a short write counts as failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Python's plistlib, an independent implementation, writes a corpus of values
// in both forms; we read each file and write the value back in both forms; the
// script then checks both readings and our XML's bytes.
TEST(PropertyList, AgreesWithPythonsPlistlib) {
    // Without python3 on PATH the comparison cannot run, so the test is skipped instead of failed.
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "no python3";
    const QString script = QStringLiteral(VANTOR_SOURCE_DIR) + "/tests/platform/plistlib_differential.py";
    QTemporaryDir folder;
    // Runs one script step with output and errors merged and a two-minute limit. A crash or
    // timeout is reported as exit code -1, together with whatever output there was.
    auto run = [&](const char* step) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(python, {script, step, folder.path()});
        process.waitForFinished(120000);
        return std::make_pair(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                              process.readAll().toStdString());
    };
    const auto written = run("write");
    ASSERT_EQ(written.first, 0) << written.second;
    // Only the corpus files written by the script are read; the .dump and .ours files created
    // below end in other suffixes, so they never mix in.
    const QStringList files = QDir(folder.path()).entryList({"*.bin", "*.xml"}, QDir::Files);
    // A low count would mean the write step produced too little of the corpus for the check to
    // mean anything.
    ASSERT_GT(files.size(), 300);
    for (const QString& name : files) {
        const QString path = folder.filePath(name);
        // Every file is read, even one that fails, whose None value is dumped as "none" for the
        // script to judge.
        const CFObjectMBS value = PropertyList::ReadFile(path);
        QByteArray dump;
        Dump(value, dump);
        ASSERT_TRUE(WriteFile(path + ".dump", dump));
        ASSERT_TRUE(WriteFile(path + ".ours.xml", PropertyList::Write(value, PropertyList::Format::XML)));
        ASSERT_TRUE(WriteFile(path + ".ours.bin", PropertyList::Write(value, PropertyList::Format::Binary)));
    }
    // The check step compares our dumps with its own readings and our XML bytes with its own
    // output; its exit code decides the result.
    const auto checked = run("check");
    EXPECT_EQ(checked.first, 0) << checked.second;
    std::printf("%s", checked.second.c_str()); // the summary
}
