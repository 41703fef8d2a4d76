/*
 * Tests XMLData, the reader that LoadXMLStr returns over a parsed string, together with
 * XMLExtension::SetString. Queries are paths relative to the reader's element, with @name for
 * attributes. Typed getters return the given default when nothing, or only an empty value,
 * matches. A reader over nothing answers every call with empty results or the default. LoadXMLStr
 * gives such a reader for any input that fails to parse, and shows a modal dialog only when its
 * second argument is true.
 */
#include "core/XMLExtension.h"
#include "support/DialogResponder.h"

#include <gtest/gtest.h>

using XMLExtension::LoadXMLStr;

namespace {

// The items element mixes name cases, an empty item and a percent-encoded entry, to probe
// case-insensitive matching and URL decoding in GetArray.
const QString kReply = R"(<?xml version="1.0" encoding="UTF-8"?>
<reply>
  <version>1.2</version>
  <empty/>
  <closed></closed>
  <tag a="x" blank="">inner</tag>
  <number>42</number>
  <list><item>one</item><item/><item>three</item></list>
  <items><item>a</item><Item>b</Item><other>c</other><item></item><ITEM>%41%20b</ITEM></items>
</reply>)";

} // namespace

TEST(XMLData, GettersOnASmallDocument) {
    const XMLData reader = LoadXMLStr(kReply, true);
    ASSERT_TRUE(reader.Exists());
    EXPECT_EQ(reader.GetElementName(), "reply");
    EXPECT_EQ(reader.GetRawString("version", "d"), "1.2");
    // Self-closed and empty elements count as absent for GetRawString, yet HasValue below still
    // finds them.
    EXPECT_EQ(reader.GetRawString("empty", "d"), "d");
    EXPECT_EQ(reader.GetRawString("closed", "d"), "d");
    EXPECT_EQ(reader.GetRawString("missing", "d"), "d");
    EXPECT_TRUE(reader.HasValue("empty"));
    EXPECT_FALSE(reader.HasValue("missing"));

    EXPECT_EQ(reader.GetNode("tag").Name(), "tag");
    const XMLData tag = reader.GetXMLData("tag");
    EXPECT_EQ(tag.GetAttribute("a", "z"), "x");
    EXPECT_EQ(tag.GetAttribute("b", "z"), "z");
    // GetAttribute treats an empty attribute as missing, unlike the @blank path query that
    // follows.
    EXPECT_EQ(tag.GetAttribute("blank", "z"), "z");
    // A matching attribute is found even when it is empty.
    EXPECT_EQ(reader.GetRawString("tag/@blank", "d"), "");
    EXPECT_EQ(reader.GetRawString("tag/@a", "d"), "x");

    EXPECT_EQ(reader.GetInteger("number", 7), 42);
    EXPECT_EQ(reader.GetInteger("empty", 7), 7);
    // GetInteger reads the leading digits, so 1.2 gives 1. A found element that is not numeric
    // gives 0, not the default.
    EXPECT_EQ(reader.GetInteger("version", 7), 1);
    EXPECT_DOUBLE_EQ(reader.GetDouble("version", 0), 1.2);
    EXPECT_EQ(reader.GetInteger("tag", 7), 0); // found, but not a number

    // An empty query means the reader's own element.
    EXPECT_EQ(reader.GetNode("").Name(), "reply");
    EXPECT_EQ(reader.GetXMLData("").GetElementName(), "reply");
    // Empty item elements are left out of string lists.
    EXPECT_EQ(reader.GetRawStrings("list/item"), (QStringList{"one", "three"}));
    // Names match regardless of case, so Item and ITEM count, while other and the empty item do
    // not. The third argument URL-decodes each entry.
    EXPECT_EQ(reader.GetArray("items", "item", false, false), (QStringList{"a", "b", "%41%20b"}));
    EXPECT_EQ(reader.GetArray("items", "item", true, false), (QStringList{"a", "b", "A b"}));
    EXPECT_EQ(reader.GetXMLData("items").GetArray("", "other", false, false), QStringList{"c"});
    EXPECT_TRUE(reader.GetArray("missing", "item", false, false).isEmpty());

    EXPECT_TRUE(reader.ToString().startsWith("<reply>"));
    // ToString on a sub-reader gives that element's own markup, attributes included.
    EXPECT_EQ(tag.ToString(), R"(<tag a="x" blank="">inner</tag>)");
}

TEST(XMLData, ValuesByType) {
    const XMLData reader = LoadXMLStr("<r b0='0' boff='off' bNo='No' bblank='' b1='1' byes='yes' btrue='true'"
                                      " big='9999999999' neg='-3.9' color='16711935' when='3600'"
                                      " html='a &amp;amp; b &amp;#233; &amp;bogus; &amp;#x263A;'/>",
                                      false);
    ASSERT_TRUE(reader.Exists());
    // 0, off, No and an empty value read false; 1, yes and true read true; a missing attribute
    // gives the default.
    for (const char* name : {"@b0", "@boff", "@bNo", "@bblank"})
        EXPECT_FALSE(reader.GetBoolean(name, true)) << name;
    for (const char* name : {"@b1", "@byes", "@btrue"})
        EXPECT_TRUE(reader.GetBoolean(name, false)) << name;
    EXPECT_TRUE(reader.GetBoolean("@missing", true));

    // A value beyond int32 clamps to its maximum, and -3.9 truncates toward zero to -3.
    EXPECT_EQ(reader.GetInteger("@big", 0), 2147483647);
    EXPECT_EQ(reader.GetInteger("@neg", 0), -3);
    // 16711935 is 255 * 65536 + 255, read as red 255, green 0, blue 255.
    EXPECT_EQ(reader.GetColor("@color", Qt::black), QColor(255, 0, 255));
    EXPECT_EQ(reader.GetColor("@missing", Qt::green), QColor(Qt::green));
    // The attribute counts seconds, so 3600 gives a Date whose TotalSeconds is 3600, while a
    // missing one gives no value.
    EXPECT_DOUBLE_EQ(reader.GetDate("@when", std::nullopt)->TotalSeconds(), 3600);
    EXPECT_FALSE(reader.GetDate("@missing", std::nullopt).has_value());
    // The XML layer undoes &amp; first. Then named, decimal and hex references decode, and an
    // unknown name like &bogus; is left as it is.
    EXPECT_EQ(reader.GetHTMLDecodedString("@html", ""), "a & b \u00e9 &bogus; \u263a");
}

TEST(XMLData, SetStringRoundTripsThroughURLEncoding) {
    XmlDocument document;
    XmlNode root = document.Node().AppendElement("root");
    const QString text = "two words\nand caf\u00e9 100% & <more>";
    // An empty value still makes an element, just with no text.
    XMLExtension::SetString(root, "plain", "", false);
    XMLExtension::SetString(root, "encoded", text, true);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0).ToString(), "<plain></plain>");
    EXPECT_FALSE(root.Child(1).FirstChild().Value().contains(' '));
    EXPECT_FALSE(root.Child(1).FirstChild().Value().contains('\n'));

    const XMLData reader = LoadXMLStr(document.ToString(), false);
    EXPECT_EQ(reader.GetElementName(), "root");
    EXPECT_EQ(reader.GetURLDecodedString("encoded", "d", false), text);
    // Both settings of the last flag give back the original text after encoding.
    EXPECT_EQ(reader.GetURLDecodedString("encoded", "d", true), text);
    EXPECT_EQ(reader.GetURLDecodedString("plain", "d", false), "d"); // an empty element counts as absent
}

TEST(XMLData, AReaderOverNothing) {
    // A default reader, an empty input and a child query on nothing each give a reader over
    // nothing.
    for (const XMLData& reader : {XMLData(), LoadXMLStr("", true), XMLData().GetXMLData("x")}) {
        EXPECT_FALSE(reader.Exists());
        EXPECT_TRUE(reader.GetRawStrings("x").isEmpty());
        EXPECT_TRUE(reader.GetArray("", "x", false, false).isEmpty());
        EXPECT_EQ(reader.ToString(), "");
        EXPECT_EQ(reader.GetElementName(), "");
        EXPECT_TRUE(reader.GetNode("").IsNull());
        EXPECT_FALSE(reader.HasValue("x"));
        EXPECT_FALSE(reader.GetXMLData("").Exists());
        EXPECT_EQ(reader.GetRawString("x", "d"), "d");
        EXPECT_EQ(reader.GetAttribute("x", "d"), "d");
    }
}

TEST(XMLData, InvalidQueriesMatchNothing) {
    const XMLData reader = LoadXMLStr(kReply, false);
    // Empty, malformed and non-path expressions such as functions, variables and arithmetic match
    // nothing, rather than yielding a computed value.
    for (const char* query : {"", "///", "version[", "count(version)", "$x", "1 + 1", "version/@"}) {
        EXPECT_EQ(reader.GetRawString(query, "d"), "d") << query;
        EXPECT_FALSE(reader.HasValue(query)) << query;
        EXPECT_TRUE(reader.GetRawStrings(query).isEmpty()) << query;
    }
    EXPECT_FALSE(reader.GetXMLData("version[").Exists());
}

TEST(XMLData, BadInputGivesAReaderOverNothing) {
    // 100000 nested levels must be rejected as a parse error.
    const QString deep = QString("<a>").repeated(100000) + QString("</a>").repeated(100000);
    QString garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(QChar(static_cast<char16_t>((i * 7919) % 0xD7FF + 1)));
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"not closed", "<reply><version>1.2</reply>"},
        {"plain text", "just some words"},
        {"two roots", "<a/><b/>"},
        {"text after the root", "<a/>junk"},
        {"binary garbage", garbage},
        {"very deep nesting", deep},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
    };
    for (const auto& c : cases) {
        DialogResponder dialogs;
        // Each input is parsed twice, first silently and then with the dialog, so exactly one
        // dialog comes from the second call.
        EXPECT_FALSE(LoadXMLStr(c.text, false).Exists()) << c.what;
        EXPECT_TRUE(dialogs.shown.isEmpty()) << c.what;
        EXPECT_FALSE(LoadXMLStr(c.text, true).Exists()) << c.what;
        ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(dialogs.shown[0].header, "The string could not be parsed as XML.");
        EXPECT_TRUE(dialogs.shown[0].modal);
        const QString description = dialogs.shown[0].description;
        EXPECT_TRUE(description.startsWith("Defaults will be used if applicable.\n\nError Code:")) << c.what;
        bool number = false;
        // The text after Error Code: must parse as a nonzero integer.
        EXPECT_NE(description.section("Error Code:", 1).toInt(&number), 0);
        EXPECT_TRUE(number) << description.toStdString();
    }
}

TEST(XMLData, NoDTDOrEntityProcessing) {
    DialogResponder dialogs;
    // The DOCTYPE declares an internal entity and a SYSTEM entity. References to both stay literal
    // text, while built-in and character references still decode, and no dialog is shown.
    const XMLData reader =
        LoadXMLStr("<!DOCTYPE r [<!ENTITY big \"BIGBIGBIG\"><!ENTITY file SYSTEM "
                   "\"file:///etc/passwd\">]><r><a>&big;</a><b>&file;</b><c>&lt;&#65;</c></r>",
                   true);
    ASSERT_TRUE(reader.Exists());
    EXPECT_EQ(reader.GetRawString("a", ""), "&big;");
    EXPECT_EQ(reader.GetRawString("b", ""), "&file;");
    EXPECT_EQ(reader.GetRawString("c", ""), "<A");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
