// The system profile of the Tools page: the profiler's XML report read into
// labels and list rows, and the profiler run without holding up the window.
#include "panes/tools/SystemProfile.h"
#include "platform/cf/XmlPropertyList.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/TempFixture.h"

#include <QFile>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>

using SystemProfile::InfoLabel;
using SystemProfile::ListRow;
using Kind = SystemProfile::ListRow::Kind;

namespace SystemProfile {
// Lets gtest print a ListRow in failure messages. The names are indexed by the kind's integer
// value, so the table must list the kinds in that order.
void PrintTo(const ListRow& row, std::ostream* out) {
    static const char* const kinds[] = {"Heading", "Property", "Display", "DisplayKey"};
    *out << kinds[int(row.kind)] << " \"" << row.caption.toStdString() << "\" \"" << row.value.toStdString()
         << '"';
}
} // namespace SystemProfile

namespace {

const QString kTool = "/usr/sbin/system_profiler";

// Wraps a root element in the XML prolog and the plist element.
QByteArray Plist(const QByteArray& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + root + "\n</plist>\n";
}

// A report of data types, each a dictionary of a name and its "_items".
QByteArray Report(const QByteArray& dataTypes) {
    return Plist("<array>" + dataTypes + "</array>");
}

// The _items value is pasted in raw, so tests can give items of any shape, including ones that are
// not arrays.
QByteArray DataType(const QByteArray& name, const QByteArray& items) {
    return "<dict><key>_dataType</key><string>" + name + "</string><key>_items</key>" + items + "</dict>";
}

// Keys and values are pasted in unescaped, in the order given.
QByteArray Strings(std::initializer_list<std::pair<const char*, const char*>> entries) {
    QByteArray dictionary = "<dict>";
    for (const auto& [key, value] : entries)
        dictionary += "<key>" + QByteArray(key) + "</key><string>" + value + "</string>";
    return dictionary + "</dict>";
}

// Parsing is expected to succeed. On failure the test is marked failed and an empty Summary is
// returned, so the caller can go on.
SystemProfile::Summary Read(const QByteArray& report) {
    const std::optional<SystemProfile::Summary> summary = SystemProfile::ReadSummary(report);
    EXPECT_TRUE(summary.has_value());
    return summary.value_or(SystemProfile::Summary());
}

// Twelve hardware keys with text values, one for each hardware label.
const QByteArray kFullHardware = Strings({
    {"machine_name", "MacBook Pro"},
    {"machine_model", "MacBookPro5,5"},
    {"cpu_type", "Intel Core 2 Duo"},
    {"current_processor_speed", "2.26 GHz"},
    {"packages", "1"},
    {"number_processors", "2"},
    {"l2_cache", "3 MB"},
    {"physical_memory", "4 GB"},
    {"bus_speed", "1.07 GHz"},
    {"boot_rom_version", "MBP55.00AC.B03"},
    {"SMC_version_system", "1.47f2"},
    {"serial_number", "W8939XXX66D"},
});

// One memory slot: a heading with the slot name and an empty value, then seven property rows.
// QStringList::value gives empty text past the end, so SlotRows("", {}) is a slot with every key
// absent.
QList<ListRow> SlotRows(const QString& name, const QStringList& values) {
    const char* const captions[] = {
        "Manufacturer:", "Part Number:", "Serial Number:", "Size:", "Speed:", "Sttus:", "Type:"};
    QList<ListRow> rows = {{Kind::Heading, name, ""}};
    for (int i = 0; i < 7; ++i)
        rows.append({Kind::Property, captions[i], values.value(i)});
    return rows;
}

// The same shape for a graphics card: a heading with the model, then eight property rows.
QList<ListRow> CardRows(const QString& model, const QStringList& values) {
    const char* const captions[] = {"Device ID:", "GMUX Version:", "Revision ID:", "ROM Version:",
                                    "Vendor:",    "VRAM Size:",    "Bus:",         "Device Type:"};
    QList<ListRow> rows = {{Kind::Heading, model, ""}};
    for (int i = 0; i < 8; ++i)
        rows.append({Kind::Property, captions[i], values.value(i)});
    return rows;
}

} // namespace

TEST(SystemProfile, TheSampleComputersProfileFillsEveryLabelAndBothLists) {
    QFile file(VANTOR_SOURCE_DIR "/sample-root/usr/libexec/vantor-standins/system-profile.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TempFixture temp;
    const SystemProfile::Summary summary = Read(file.readAll());

    // Twenty-one labels: the twelve of the hardware type plus the nine of the software type, as
    // the next test counts separately.
    ASSERT_EQ(summary.labels.size(), 21u);
    for (const auto& [label, text] : summary.labels)
        EXPECT_FALSE(text.isEmpty()) << int(label);
    EXPECT_EQ(summary.labels.at(InfoLabel::ModelName), "MacBook Pro");
    EXPECT_EQ(summary.labels.at(InfoLabel::ProcessorCount), "1"); // an integer in the report
    EXPECT_EQ(summary.labels.at(InfoLabel::CoreCount), "2");
    EXPECT_EQ(summary.labels.at(InfoLabel::SixtyFourBit), "Yes"); // a Boolean in the report
    EXPECT_EQ(summary.labels.at(InfoLabel::CurrentUsername), "Demo User (demo)");

    ASSERT_TRUE(summary.graphics);
    QStringList displays;
    for (const ListRow& row : *summary.graphics)
        if (row.kind == Kind::Display)
            displays << row.caption;
    // Displays are numbered from 0 by their position in the card's display list.
    EXPECT_EQ(displays, QStringList({"Display 0", "Display 1"}));
    EXPECT_EQ(summary.graphics->first(), ListRow({Kind::Heading, "NVIDIA GeForce 9400M", ""}));
    EXPECT_TRUE(summary.graphics->contains(
        ListRow({Kind::DisplayKey, "Display EDID:", "00 FF FF FF FF FF FF 00 06 10 9C 9C 00 00 00 00"})));
    EXPECT_TRUE(summary.graphics->contains(ListRow({Kind::DisplayKey, "Display Week:", "12"})));

    ASSERT_TRUE(summary.memory);
    // Each slot is a heading plus seven properties. mid(16) is the third slot, whose keys hold the
    // profiler's own "empty" texts.
    ASSERT_EQ(summary.memory->size(), 3 * 8);
    EXPECT_EQ(summary.memory->mid(16),
              SlotRows("BANK 1/DIMM1", {"empty", "empty", "empty", "(empty)", "empty", "empty", "empty"}));
    // The camera is a data type the summary does not know; the audio one it skips.
    EXPECT_EQ(temp.debugLog(), "Unknown Key: SPCameraDataType\n");
}

TEST(SystemProfile, EveryLabelOfADataTypeIsSetAndAMissingKeyEmptiesItsLabel) {
    TempFixture temp;
    QByteArray hardware = kFullHardware;
    // With the serial key removed, its label is still present but empty, so the page clears it
    // instead of keeping an old value.
    hardware.replace("<key>serial_number</key><string>W8939XXX66D</string>", "");
    SystemProfile::Summary summary =
        Read(Report(DataType("SPHardwareDataType", "<array>" + hardware + "</array>")));
    ASSERT_EQ(summary.labels.size(), 12u); // the nine of the system are left alone
    EXPECT_EQ(summary.labels.at(InfoLabel::Serial), "");
    EXPECT_EQ(summary.labels.at(InfoLabel::SMC), "1.47f2");
    EXPECT_EQ(summary.labels.at(InfoLabel::BusSpeed), "1.07 GHz");
    // A report without the displays or memory type leaves both lists without a value, unlike an
    // empty list, which empties them.
    EXPECT_FALSE(summary.graphics);
    EXPECT_FALSE(summary.memory);

    // No items, an empty list of them or a first item that is no dictionary:
    // every label of the type is emptied.
    for (const QByteArray& items : {QByteArray("<array/>"), QByteArray("<string>x</string>"),
                                    QByteArray("<array><string>x</string>" + kFullHardware + "</array>")}) {
        summary = Read(Report(DataType("SPSoftwareDataType", items)));
        ASSERT_EQ(summary.labels.size(), 9u) << items.constData();
        for (const auto& [label, text] : summary.labels)
            EXPECT_EQ(text, "");
    }
    // None of these shapes writes to the log; only unknown data types do.
    EXPECT_EQ(temp.debugLog(), "");
}

TEST(SystemProfile, ValuesThatAreNotTextShowAsTheyAlwaysHave) {
    const struct {
        QByteArray value;
        QString text;
    } cases[] = {
        {"<integer>4294967298</integer>", "2"}, // the number's low 32 bits
        {"<integer>-3</integer>", "-3"},
        {"<real>2.5</real>", "2.5"},
        {"<real>3.0</real>", "3"},
        {"<real>1.234567</real>", "1.2346"},
        {"<true/>", "Yes"},
        {"<false/>", "No"},
        {"<date>2011-09-14T10:22:05Z</date>", "2011-09-14 10:22:05"},
        {"<data>AAH/</data>", "00 01 FF"},
        {"<array><string>a</string></array>", ""},
        {"<dict><key>a</key><string>b</string></dict>", ""},
        {"<string>caf\xc3\xa9</string>", "caf\u00e9"},
    };
    // Each value goes under the uptime key, so the UpTime label shows how that kind of value
    // becomes text. For example, 4294967298 is 2^32 + 2, so its low 32 bits give 2. The real
    // 1.234567 becomes 1.2346, 3.0 drops its zero, and arrays and dictionaries give empty text.
    for (const auto& c : cases) {
        const QByteArray items = "<array><dict><key>uptime</key>" + c.value + "</dict></array>";
        const SystemProfile::Summary summary = Read(Report(DataType("SPSoftwareDataType", items)));
        EXPECT_EQ(summary.labels.at(InfoLabel::UpTime), c.text) << c.value.constData();
    }
}

TEST(SystemProfile, DataTypesAreMatchedWithoutRegardToCaseAndTheUnknownOnesLogged) {
    TempFixture temp;
    const QByteArray software = "<array>" + Strings({{"os_version", "Mac OS X 10.6.8"}}) + "</array>";
    // The first two entries are skipped without a log line: a string, and a dictionary whose
    // _dataType is not a string. Names match regardless of case. The USB and Bluetooth types add
    // no log line, so only the Thunderbolt type is reported as unknown.
    const SystemProfile::Summary summary = Read(
        Report("<string>not a data type</string>"
               "<dict><key>_dataType</key><integer>1</integer></dict>" +
               DataType("spsoftwaredatatype", software) + DataType("SPUSBDataType", "<array/>") +
               DataType("spbluetoothDATATYPE", "<array/>") + DataType("SPThunderboltDataType", "<array/>") +
               DataType("SPSoftwareDataType", "<array/>"))); // the later one wins
    // The later software type has an empty items array, so it empties the version set by the
    // earlier one.
    EXPECT_EQ(summary.labels.at(InfoLabel::SystemVersion), "");
    EXPECT_EQ(temp.debugLog(), "Unknown Key: SPThunderboltDataType\n");
}

TEST(SystemProfile, AGraphicsCardListsItsPropertiesThenEachDisplayByItsIndex) {
    const QByteArray card =
        "<dict><key>sppci_model</key><string>ATI Radeon</string>"
        "<key>spdisplays_vram</key><integer>512</integer>"
        "<key>spdisplays_ndrvs</key><array>"
        "<dict><key>_name</key><string>Color LCD</string><key>SPDISPLAYS_MAIN</key><true/>"
        "<key>spdisplays_quartzextreme</key><string>supported</string></dict>"
        "<string>not a display</string>"
        "<dict/>"
        "<dict><key>spdisplays_connection_type</key><array/><key>_spdisplays_display-year</"
        "key><integer>2010</integer></dict>"
        "</array></dict>";
    // The card has only a model and VRAM, so the other property values come out empty. VRAM is the
    // integer 512, shown as text.
    QList<ListRow> expected = CardRows("ATI Radeon", {"", "", "", "", "", "512"});
    // Display numbers count every entry of the display array. The string at index 1 gets no row,
    // and the empty dictionary at index 2 gets only its Display row. SPDISPLAYS_MAIN matches
    // regardless of case. A key with no caption becomes its own name plus a colon, and its array
    // value shows as empty.
    expected += {
        {Kind::Display, "Display 0", ""},
        {Kind::DisplayKey, "Display Name:", "Color LCD"},
        {Kind::DisplayKey, "Display Main:", "Yes"},
        {Kind::DisplayKey, "Display Quartz Extreme:", "supported"},
        {Kind::Display, "Display 2", ""}, // index 1 is no dictionary: its index is not reused
        {Kind::Display, "Display 3", ""},
        {Kind::DisplayKey, "spdisplays_connection_type:", ""},
        {Kind::DisplayKey, "Display Year:", "2010"},
    };
    // The leading <true/> in items adds no rows. The trailing empty dictionary still adds a card
    // with an empty heading and empty properties.
    const SystemProfile::Summary summary =
        Read(Report(DataType("SPDisplaysDataType", "<array><true/>" + card + "<dict/></array>")));
    ASSERT_TRUE(summary.graphics);
    EXPECT_EQ(*summary.graphics, expected + CardRows("", {}));
}

TEST(SystemProfile, EachDisplayKeyOfTheTableHasItsCaption) {
    // clang-format off
    const char* const table[][2] = {
        {"_name",                          "Display Name:"},
        {"_spdisplays_display-product-id", "Display Product ID:"},
        {"_spdisplays_display-vendor-id",  "Display Vendor ID:"},
        {"_spdisplays_display-week",       "Display Week:"},
        {"_spdisplays_display-year",       "Display Year:"},
        {"_spdisplays_edid",               "Display EDID:"},
        {"spdisplays_builtin",             "Display Built-in:"},
        {"spdisplays_depth",               "Display Depth:"},
        {"spdisplays_main",                "Display Main:"},
        {"spdisplays_mirror",              "Display Mirror:"},
        {"spdisplays_online",              "Display Online:"},
        {"spdisplays_resolution",          "Display Resolution:"},
        {"spdisplays_status",              "Display Status:"},
        {"Spdisplays_QuartzExtreme",       "Display Quartz Extreme:"},
        {"spdisplays_unheard_of",          "spdisplays_unheard_of:"},
    };
    // clang-format on
    for (const auto& [key, caption] : table) {
        // The card's only display holds just this key. That gives a heading, eight empty card
        // properties, the Display row and the key's row, 11 in all, with the key last. Keys match
        // regardless of case, and unknown keys fall back to the key plus a colon.
        const QByteArray card =
            "<dict><key>spdisplays_ndrvs</key><array>" + Strings({{key, "v"}}) + "</array></dict>";
        const QList<ListRow> rows =
            SystemProfile::LoadDisplayInfoFromArray(XmlPropertyList::Read(Plist(card)));
        ASSERT_EQ(rows.size(), 11);
        EXPECT_EQ(rows.last(), ListRow({Kind::DisplayKey, caption, "v"}));
    }
}

TEST(SystemProfile, AGraphicsListWithoutCardsOrDisplaysIsEmptyOrHasNoDisplayRows) {
    // Items that are an empty array, not an array at all, or an array without dictionaries give a
    // graphics list that is present but empty.
    for (const QByteArray& items : {QByteArray("<array/>"), QByteArray("<string>x</string>"),
                                    QByteArray("<array><string>x</string></array>")}) {
        const SystemProfile::Summary summary = Read(Report(DataType("SPDisplaysDataType", items)));
        ASSERT_TRUE(summary.graphics) << items.constData(); // the list is emptied all the same
        EXPECT_TRUE(summary.graphics->isEmpty());
    }
    // A card with no display list, an empty one, or a dictionary in its place still gives its
    // heading and eight empty properties, but no Display rows.
    for (const QByteArray& displays : {QByteArray(""), QByteArray("<key>spdisplays_ndrvs</key><array/>"),
                                       QByteArray("<key>spdisplays_ndrvs</key><dict/>")}) {
        const SystemProfile::Summary summary =
            Read(Report(DataType("SPDisplaysDataType", "<array><dict>" + displays + "</dict></array>")));
        EXPECT_EQ(summary.graphics, CardRows("", {})) << displays.constData();
    }
}

TEST(SystemProfile, EveryMemorySlotHasItsHeadingAndSevenRows) {
    // The slots sit in the _items of the first item. The integer between them adds nothing, and
    // the empty dictionary becomes a slot with an empty name and empty values.
    const QByteArray modules = "<array>" +
                               Strings({{"_name", "BANK 0/DIMM0"},
                                        {"dimm_size", "2 GB"},
                                        {"dimm_status", "ok"},
                                        {"dimm_type", "DDR3"},
                                        {"dimm_speed", "1067 MHz"}}) +
                               "<integer>7</integer><dict/></array>";
    const SystemProfile::Summary summary = Read(
        Report(DataType("SPMemoryDataType", "<array><dict><key>_items</key>" + modules + "</dict></array>")));
    // Keys land in fixed positions whatever their order in the dictionary. Manufacturer, part
    // number and serial number are absent, so those rows are empty.
    EXPECT_EQ(summary.memory,
              SlotRows("BANK 0/DIMM0", {"", "", "", "2 GB", "1067 MHz", "ok", "DDR3"}) + SlotRows("", {}));

    // Without the slots, the list is emptied.
    for (const QByteArray& items :
         {QByteArray("<string>x</string>"), QByteArray("<array/>"),
          QByteArray("<array>" + modules + "</array>"),
          QByteArray("<array><dict><key>_name</key><string>global_memory</string></dict></array>")}) {
        // Without a first item holding an _items array of slots, the memory list is present but
        // empty. This covers items that are not an array, an empty array, an array nested one
        // level too deep, and an item with only a name.
        const SystemProfile::Summary empty = Read(Report(DataType("SPMemoryDataType", items)));
        EXPECT_EQ(empty.memory, QList<ListRow>()) << items.constData();
    }
}

TEST(SystemProfile, AReportThatIsNoListOfDataTypesChangesNothingAndIsLoggedOnce) {
    // Empty output, the plain-text report, a cut-off plist, a root that is a single dictionary and
    // a root that is a string are all rejected whole.
    const QByteArray reports[] = {
        "",
        "Hardware:\n\n    Hardware Overview:\n",
        Plist("<array><dict>"), // cut short
        Plist(DataType("SPHardwareDataType", "<array>" + kFullHardware + "</array>")),
        Plist("<string>SPHardwareDataType</string>"),
    };
    for (const QByteArray& report : reports) {
        TempFixture temp;
        EXPECT_FALSE(SystemProfile::ReadSummary(report)) << report.constData();
        EXPECT_EQ(temp.debugLog().count('\n'), 1) << temp.debugLog().toStdString();
        EXPECT_TRUE(temp.debugLog().startsWith("The system profile was not loaded: "));
    }
}

namespace {

// Runs a summary load to its end; what it handed over.
std::optional<SystemProfile::Summary> LoadSummary() {
    // The outer optional tells "not handed over yet" apart from a handed-over nullopt, which means
    // the load failed.
    QObject receiver;
    std::optional<std::optional<SystemProfile::Summary>> result;
    SystemProfile::LoadSummary(
        &receiver, [&](const std::optional<SystemProfile::Summary>& summary) { result = summary; });
    // The callback must not run inside LoadSummary itself; it arrives only through the event loop.
    EXPECT_FALSE(result) << "handed over before the event loop ran";
    EXPECT_TRUE(RunEventsUntil([&] { return result.has_value(); }));
    return result.value_or(std::nullopt);
}

QString LoadReport() {
    QObject receiver;
    std::optional<QString> result;
    SystemProfile::LoadReport(&receiver, [&](const QString& text) { result = text; });
    EXPECT_TRUE(RunEventsUntil([&] { return result.has_value(); }));
    return result.value_or("<none>");
}

} // namespace

TEST(SystemProfile, TheSummaryComesFromTheProfilersXmlReport) {
    FixtureRoot fixture;
    TempFixture temp;
    const QByteArray software = "<array>" + Strings({{"user_name", "Tester"}}) + "</array>";
    // Standard-error text with exit status 0 is neither logged nor treated as a failure.
    fixture.addTool(kTool, {Report(DataType("SPSoftwareDataType", software)), "a warning\n", 0, {}});
    const std::optional<SystemProfile::Summary> summary = LoadSummary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->labels.at(InfoLabel::CurrentUsername), "Tester");
    ASSERT_EQ(fixture.toolRuns().size(), 1);
    // The summary runs the profiler recorded under the "user" route, asking for XML at the basic
    // detail level.
    EXPECT_EQ(fixture.toolRuns()[0].route, "user");
    EXPECT_EQ(fixture.toolRuns()[0].arguments, QStringList({"-xml", "-detailLevel", "basic"}));
    EXPECT_EQ(temp.debugLog(), "");
}

TEST(SystemProfile, AFailedProfilerChangesNothingAndIsLoggedOnce) {
    // Four failures, each giving one log line with its reason after the common prefix: a missing
    // tool, a nonzero exit even with a parseable report, empty output with status 0, and a process
    // killed by signal 9, which is reported as status 9.
    const struct {
        bool present;
        FixtureRoot::Tool tool;
        QString line;
    } cases[] = {
        {false, {}, "Failed to execute the command was the tool was not found: /usr/sbin/system_profiler"},
        {true, {Report(""), "broken\n", 1, {}}, "/usr/sbin/system_profiler exited with status 1"},
        {true, {"", "", 0, {}}, "its report is no property list"},
        {true, {"", "", 0, "kill -9 $$"}, "/usr/sbin/system_profiler exited with status 9"},
    };
    for (const auto& c : cases) {
        FixtureRoot fixture;
        TempFixture temp;
        if (c.present)
            fixture.addTool(kTool, c.tool);
        EXPECT_FALSE(LoadSummary());
        EXPECT_EQ(temp.debugLog(), "The system profile was not loaded: " + c.line + "\n");
    }

    // A tool that cannot be started: the line tells why.
    FixtureRoot fixture;
    TempFixture temp;
    // A plain-text file at the tool's path cannot be started. The reason text comes from the
    // process layer, so the test checks only that one line with some reason was written.
    fixture.writeFile(kTool, "not a program");
    EXPECT_FALSE(LoadSummary());
    EXPECT_EQ(temp.debugLog().count('\n'), 1);
    EXPECT_GT(temp.debugLog().size(), QString("The system profile was not loaded: \n").size());
}

TEST(SystemProfile, StandardErrorFloodDoesNotHang) {
    FixtureRoot fixture;
    const QByteArray software = "<array>" + Strings({{"uptime", "3 days"}}) + "</array>";
    // A mebibyte of standard error alongside a report printed by a here-document. The load has to
    // read both streams, or the tool could block on a full pipe and never exit.
    fixture.addTool(kTool, {"", QByteArray(1 << 20, 'e'), 0,
                            "cat <<'EOF'\n" +
                                QString::fromUtf8(Report(DataType("SPSoftwareDataType", software))) + "EOF"});
    const std::optional<SystemProfile::Summary> summary = LoadSummary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->labels.at(InfoLabel::UpTime), "3 days");
}

TEST(SystemProfile, TheTextReportIsWhateverTheProfilerGave) {
    FixtureRoot fixture;
    // With no tool present, the report is the not-found text rather than nothing.
    EXPECT_EQ(LoadReport(),
              "Failed to execute the command was the tool was not found: /usr/sbin/system_profiler");

    QFile file(VANTOR_SOURCE_DIR "/sample-root/usr/libexec/vantor-standins/system-profile.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray report = file.readAll();
    fixture.addTool(kTool, {report, "", 0, {}});
    EXPECT_EQ(LoadReport(), QString::fromUtf8(report));
    // The text report runs the profiler without -xml.
    EXPECT_EQ(fixture.toolRuns().last().arguments, QStringList({"-detailLevel", "basic"}));

    // CRLF and a lone CR both become LF, and a nonzero exit still hands over the output.
    fixture.addTool(kTool, {"part one\r\npart two\r", "", 1, {}});
    EXPECT_EQ(LoadReport(), "part one\npart two\n");
    fixture.addTool(kTool, {"", "no such data type\n", 1, {}});
    // With no standard output, the standard-error text is shown instead.
    EXPECT_EQ(LoadReport(), "no such data type\n");
}

TEST(SystemProfile, NothingIsHandedOverOnceTheReceiverHasGone) {
    FixtureRoot fixture;
    const QString go = fixture.path("/go");
    const QString ended = fixture.path("/ended");
    // Both loads run this held script, which waits for the go file or the fixture's removal and
    // then records that it ended.
    fixture.addTool(kTool, {Report(""), "", 0,
                            "while [ ! -e '" + go + "' ] && [ -d '" + fixture.root() +
                                "' ]; do sleep 0.01; done; echo >> '" + ended + "'"});
    bool handedOver = false;
    auto receiver = std::make_unique<QObject>();
    SystemProfile::LoadSummary(receiver.get(),
                               [&](const std::optional<SystemProfile::Summary>&) { handedOver = true; });
    SystemProfile::LoadReport(receiver.get(), [&](const QString&) { handedOver = true; });
    EXPECT_TRUE(RunEventsUntil([&] { return fixture.toolRuns().size() == 2; }));
    // The receiver is destroyed while both runs wait; after their release neither callback may
    // run.
    receiver.reset();
    fixture.writeFile("/go", "");
    EXPECT_TRUE(RunEventsUntil([&] { return fixture.readFile("/ended").count('\n') == 2; }));
    // A later load, started once both have ended, is heard; theirs are not.
    EXPECT_EQ(LoadReport(), QString::fromUtf8(Report("")));
    EXPECT_FALSE(handedOver);
}
