/*
 * Runs system_profiler and turns its XML property-list report into a Summary. The summary holds
 * labels from the hardware and software data types, plus list rows for graphics cards with their
 * displays and for memory slots. LoadSummary runs the tool asynchronously with -xml and passes
 * ReadSummary's result, or no value on any failure, to the caller's callback. LoadReport runs it
 * without -xml and passes back the plain text. ReadSummary walks the top-level array once, matches
 * each entry's _dataType ignoring case, and logs any name it neither handles nor skips. The
 * caption and label tables fix the order in which rows and labels are filled.
 */
#include "panes/tools/SystemProfile.h"

#include "core/CoreFoundationExtension.h"
#include "core/GlobalMethods.h"
#include "platform/DebugLog.h"
#include "platform/cf/PropertyList.h"
#include "platform/cf/XmlPropertyList.h"

namespace SystemProfile {

// Both argument lists ask for the basic detail level; only the summary adds -xml, which is what
// ReadSummary parses.
const QString kTool = QStringLiteral("/usr/sbin/system_profiler");
const QStringList kSummaryArguments = {QStringLiteral("-xml"), QStringLiteral("-detailLevel"),
                                       QStringLiteral("basic")};
const QStringList kReportArguments = {QStringLiteral("-detailLevel"), QStringLiteral("basic")};

namespace {

// Report names are compared with these ignoring case, through SameName.
const QString kHardware = QStringLiteral("SPHardwareDataType");
const QString kSoftware = QStringLiteral("SPSoftwareDataType");
const QString kDisplays = QStringLiteral("SPDisplaysDataType");
const QString kMemory = QStringLiteral("SPMemoryDataType");

// dataType refers to one of the constants above. SetLabels compares it with exact equality against
// the constant it was given, never against the report's own spelling.
struct LabelKey {
    const QString& dataType;
    const char* key;
    InfoLabel label;
};

// caption is shown as given; key is looked up in a profiler dictionary.
struct Caption {
    const char* caption;
    const char* key;
};

// clang-format off
const LabelKey kLabelKeys[] = {
    {kHardware, "machine_name",            InfoLabel::ModelName},
    {kHardware, "machine_model",           InfoLabel::ModelIdent},
    {kHardware, "cpu_type",                InfoLabel::ProcessorName},
    {kHardware, "current_processor_speed", InfoLabel::ProcessorSpeed},
    {kHardware, "packages",                InfoLabel::ProcessorCount},
    {kHardware, "number_processors",       InfoLabel::CoreCount},
    {kHardware, "l2_cache",                InfoLabel::L2Cache},
    {kHardware, "physical_memory",         InfoLabel::Memory},
    {kHardware, "bus_speed",               InfoLabel::BusSpeed},
    {kHardware, "boot_rom_version",        InfoLabel::BootROM},
    {kHardware, "SMC_version_system",      InfoLabel::SMC},
    {kHardware, "serial_number",           InfoLabel::Serial},
    {kSoftware, "64bit_kernel_and_kexts",  InfoLabel::SixtyFourBit},
    {kSoftware, "boot_mode",               InfoLabel::BootMode},
    {kSoftware, "boot_volume",             InfoLabel::BootVolume},
    {kSoftware, "kernel_version",          InfoLabel::KernelVersion},
    {kSoftware, "local_host_name",         InfoLabel::LocalHostName},
    {kSoftware, "os_version",              InfoLabel::SystemVersion},
    {kSoftware, "secure_vm",               InfoLabel::SecureVM},
    {kSoftware, "uptime",                  InfoLabel::UpTime},
    {kSoftware, "user_name",               InfoLabel::CurrentUsername},
};

// The data types the summary passes over without a word.
const char* const kSkippedDataTypes[] = {
    "SPNetworkDataType",     "SPParallelATADataType",  "SPAudioDataType",         "SPBluetoothDataType",
    "SPDiagnosticsDataType", "SPDiscBurningDataType",  "SPEthernetDataType",      "SPFibreChannelDataType",
    "SPFireWireDataType",    "SPHardwareRAIDDataType", "SPPCIDataType",           "SPParallelSCSIDataType",
    "SPPowerDataType",       "SPPrintersDataType",     "SPSASDataType",           "SPSerialATADataType",
    "SPUSBDataType",         "SPAirPortDataType",      "SPFirewallDataType",      "SPNetworkLocationDataType",
    "SPModemDataType",       "SPNetworkVolumeDataType", "SPWWANDataType",         "SPUniversalAccessDataType",
    "SPPCCardDataType",
};

const Caption kCardCaptions[] = {
    {"Device ID:",    "spdisplays_device-id"},
    {"GMUX Version:", "spdisplays_gmux-version"},
    {"Revision ID:",  "spdisplays_revision-id"},
    {"ROM Version:",  "spdisplays_rom-revision"},
    {"Vendor:",       "spdisplays_vendor"},
    {"VRAM Size:",    "spdisplays_vram"},
    {"Bus:",          "sppci_bus"},
    {"Device Type:",  "sppci_device_type"},
};

// The captions of a display's entries, without their colon.
const Caption kDisplayCaptions[] = {
    {"Display Name",           "_name"},
    {"Display Product ID",     "_spdisplays_display-product-id"},
    {"Display Vendor ID",      "_spdisplays_display-vendor-id"},
    {"Display Week",           "_spdisplays_display-week"},
    {"Display Year",           "_spdisplays_display-year"},
    {"Display EDID",           "_spdisplays_edid"},
    {"Display Built-in",       "spdisplays_builtin"},
    {"Display Depth",          "spdisplays_depth"},
    {"Display Main",           "spdisplays_main"},
    {"Display Mirror",         "spdisplays_mirror"},
    {"Display Online",         "spdisplays_online"},
    {"Display Resolution",     "spdisplays_resolution"},
    {"Display Status",         "spdisplays_status"},
    {"Display Quartz Extreme", "spdisplays_quartzextreme"},
};

// "Sttus:" is the caption as the program has always shown it.
const Caption kSlotCaptions[] = {
    {"Manufacturer:",  "dimm_manufacturer"},
    {"Part Number:",   "dimm_part_number"},
    {"Serial Number:", "dimm_serial_number"},
    {"Size:",          "dimm_size"},
    {"Speed:",         "dimm_speed"},
    {"Sttus:",         "dimm_status"},
    {"Type:",          "dimm_type"},
};
// clang-format on

void LogFailure(const QString& why) {
    // Every failure is logged under the same prefix.
    System::DebugLog(QStringLiteral("The system profile was not loaded: ") + why);
}

bool SameName(const QString& name, const QString& known) {
    return name.compare(known, Qt::CaseInsensitive) == 0;
}

bool IsSkipped(const QString& dataType) {
    for (const char* skipped : kSkippedDataTypes)
        if (SameName(dataType, QLatin1String(skipped)))
            return true;
    return false;
}

// The first element of an array when it is a dictionary, else no value.
CFObjectMBS FirstDictionary(const CFObjectMBS& array) {
    // An empty object is returned when the array is missing, empty, or starts with a
    // non-dictionary. GetBasicInfoFromKey then gives an empty string for that empty object.
    if (!array.IsArray() || array.Count() == 0 || !array.Item(0).IsDictionary())
        return {};
    return array.Item(0);
}

void AppendHeading(QList<ListRow>& rows, const CFObjectMBS& dictionary, const char* key) {
    // A heading row carries its text from the key and an empty value column.
    rows.append({ListRow::Kind::Heading, GetBasicInfoFromKey(dictionary, QLatin1String(key)), QString()});
}

template <size_t N>
void AppendProperties(QList<ListRow>& rows, const CFObjectMBS& dictionary, const Caption (&captions)[N]) {
    for (const Caption& caption : captions)
        rows.append({ListRow::Kind::Property, QLatin1String(caption.caption),
                     GetBasicInfoFromKey(dictionary, QLatin1String(caption.key))});
}

// An unknown key is shown as the raw key, so new profiler keys still appear.
QString DisplayCaption(const QString& key) {
    for (const Caption& caption : kDisplayCaptions)
        if (SameName(key, QLatin1String(caption.key)))
            return QLatin1String(caption.caption);
    return key;
}

// Every element of an array that is a dictionary, through rowsOf, in order.
QList<ListRow> RowsOfEach(const CFObjectMBS& array, QList<ListRow> (*rowsOf)(const CFObjectMBS&)) {
    QList<ListRow> rows;
    for (int i = 0; i < array.Count(); ++i)
        if (array.Item(i).IsDictionary())
            rows += rowsOf(array.Item(i));
    return rows;
}

// Each element of the display data type's _items is one graphics card.
QList<ListRow> GraphicsRows(const CFObjectMBS& dataType) {
    const CFObjectMBS cards = dataType.Value("_items");
    return cards.IsArray() ? RowsOfEach(cards, LoadDisplayInfoFromArray) : QList<ListRow>();
}

// Memory is nested two levels deep: the first dictionary in _items holds its own _items, whose
// elements are the slots.
QList<ListRow> MemoryRows(const CFObjectMBS& dataType) {
    const CFObjectMBS modules = FirstDictionary(dataType.Value("_items")).Value("_items");
    return modules.IsArray() ? RowsOfEach(modules, LoadMemoryInfoFromDict) : QList<ListRow>();
}

// name is the constant (kHardware or kSoftware), not the report's spelling. For example, a report
// entry "sphardwaredatatype" still matches the hardware rows in kLabelKeys.
void SetLabels(Summary& summary, const CFObjectMBS& dataType, const QString& name) {
    for (const LabelKey& row : kLabelKeys)
        if (row.dataType == name)
            summary.labels[row.label] = GetProfileInfoFromKey(dataType, QLatin1String(row.key));
}

} // namespace

QString GetProfileInfoFromKey(const CFObjectMBS& dataType, const QString& key) {
    // Every label key is read from the first item of the data type's _items.
    return GetBasicInfoFromKey(FirstDictionary(dataType.Value("_items")), key);
}

QString GetBasicInfoFromKey(const CFObjectMBS& dictionary, const QString& key) {
    // A non-dictionary gives an empty string rather than a lookup.
    if (!dictionary.IsDictionary())
        return {};
    return CoreFoundationExtension::ToStringXPN(dictionary.Value(key));
}

QList<ListRow> LoadDisplayInfoFromArray(const CFObjectMBS& card) {
    QList<ListRow> rows;
    // The card's sppci_model is its heading, followed by the fixed card captions.
    AppendHeading(rows, card, "sppci_model");
    AppendProperties(rows, card, kCardCaptions);
    const CFObjectMBS displays = card.IsDictionary() ? card.Value("spdisplays_ndrvs") : CFObjectMBS();
    if (!displays.IsArray())
        return rows;
    for (int i = 0; i < displays.Count(); ++i) {
        const CFObjectMBS display = displays.Item(i);
        // A skipped entry keeps its number: with a non-dictionary at index 1, the next display is
        // titled "Display 2".
        if (!display.IsDictionary())
            continue; // the displays after it keep their own indexes
        rows.append({ListRow::Kind::Display, QStringLiteral("Display ") + QString::number(i), QString()});
        // Entries follow the dictionary's own order, and each caption gets a colon added after
        // DisplayCaption.
        for (int entry = 0; entry < display.Count(); ++entry)
            rows.append(
                {ListRow::Kind::DisplayKey,
                 DisplayCaption(CoreFoundationExtension::ToStringXPN(display.Key(entry))) + QLatin1Char(':'),
                 CoreFoundationExtension::ToStringXPN(display.Value(entry))});
    }
    return rows;
}

QList<ListRow> LoadMemoryInfoFromDict(const CFObjectMBS& slot) {
    QList<ListRow> rows;
    AppendHeading(rows, slot, "_name");
    AppendProperties(rows, slot, kSlotCaptions);
    return rows;
}

std::optional<Summary> ReadSummary(const QByteArray& report) {
    // A report above PropertyList::kMaxBytes is not parsed and is logged as no property list.
    const CFObjectMBS root =
        report.size() > PropertyList::kMaxBytes ? CFObjectMBS() : XmlPropertyList::Read(report);
    if (!root.IsArray()) {
        LogFailure(root.IsNone() ? QStringLiteral("its report is no property list")
                                 : QStringLiteral("its report holds no list of data types"));
        return std::nullopt;
    }
    Summary summary;
    const int count = root.Count();
    for (int i = 0; i < count; ++i) {
        const CFObjectMBS dataType = root.Item(i);
        // Entries that are not dictionaries or lack a string _dataType are passed over without a
        // log.
        if (!dataType.IsDictionary() || !dataType.Value("_dataType").IsString())
            continue;
        const QString name = CoreFoundationExtension::ToStringXPN(dataType.Value("_dataType"));
        // A repeated data type overwrites what the earlier one set: labels, graphics or memory.
        if (SameName(name, kHardware))
            SetLabels(summary, dataType, kHardware);
        else if (SameName(name, kSoftware))
            SetLabels(summary, dataType, kSoftware);
        else if (SameName(name, kDisplays))
            summary.graphics = GraphicsRows(dataType);
        else if (SameName(name, kMemory))
            summary.memory = MemoryRows(dataType);
        else if (!IsSkipped(name))
            System::DebugLog(QStringLiteral("Unknown Key: ") + name);
    }
    return summary;
}

void LoadSummary(QObject* receiver, std::function<void(const std::optional<Summary>&)> done) {
    GlobalMethods::TaskExecAsyncXPN(
        kTool, kSummaryArguments, true, receiver, [done](int32_t status, const QString& output) {
            // The output is turned back into UTF-8 bytes, the form the XML reader takes.
            if (status == 0)
                return done(ReadSummary(output.toUtf8()));
            // A status of -1 logs only the first line of the output; any other nonzero status logs
            // the tool and the number.
            LogFailure(status == -1
                           ? output.section(QLatin1Char('\n'), 0, 0)
                           : kTool + QStringLiteral(" exited with status ") + QString::number(status));
            done(std::nullopt);
        });
}

void LoadReport(QObject* receiver, std::function<void(const QString& text)> done) {
    // The text is shown whatever the tool's status.
    GlobalMethods::TaskExecAsyncXPN(kTool, kReportArguments, true, receiver,
                                    [done](int32_t, const QString& output) { done(output); });
}

} // namespace SystemProfile
