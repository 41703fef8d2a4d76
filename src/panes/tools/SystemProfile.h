#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

class QObject;

// The computer's system profile as the Tools page shows it: the summary of
// the profiler's XML report (hardware and system values, the graphics cards
// with their displays, the memory slots) and its plain-text report.
namespace SystemProfile {

// The profiling tool, run as the user, and its two argument lists.
extern const QString kTool;
extern const QStringList kSummaryArguments;
extern const QStringList kReportArguments;

// The value labels of the summary: the hardware values, then the system's.
enum class InfoLabel {
    ModelName,
    ModelIdent,
    ProcessorName,
    ProcessorSpeed,
    ProcessorCount,
    CoreCount,
    L2Cache,
    Memory,
    BusSpeed,
    BootROM,
    SMC,
    Serial,
    SixtyFourBit,
    BootMode,
    BootVolume,
    KernelVersion,
    LocalHostName,
    SystemVersion,
    SecureVM,
    UpTime,
    CurrentUsername,
};

// One row of the graphics or memory list.
struct ListRow {
    enum class Kind {
        Heading,    // a card's or slot's name: a header row, its text italic
        Property,   // a caption and its value
        Display,    // "Display " and the display's index, underlined
        DisplayKey, // a display's entry: its caption with ":" and its value
    };
    Kind kind;
    QString caption; // column 0
    QString value;   // column 1
    bool operator==(const ListRow& other) const = default;
};

// What a report changes: the labels of each data type it holds (every label
// of the type, empty for a key it lacks), and each list whose data type it
// holds, in full. A label or list the report does not name stays as it is.
struct Summary {
    std::map<InfoLabel, QString> labels;
    std::optional<QList<ListRow>> graphics;
    std::optional<QList<ListRow>> memory;
};

// The summary of the XML report, or none when it is no property list whose
// root is an array (one debug-log line says so). Each data type it does not
// know writes "Unknown Key: " and its name to the debug log.
std::optional<Summary> ReadSummary(const QByteArray& report);

// The text of the value under key in the first element of a data type's
// "_items"; empty when there is none.
QString GetProfileInfoFromKey(const CFObjectMBS& dataType, const QString& key);
// The text of the value under key in a dictionary; empty when there is none.
QString GetBasicInfoFromKey(const CFObjectMBS& dictionary, const QString& key);
// The rows of one graphics card, its displays included.
QList<ListRow> LoadDisplayInfoFromArray(const CFObjectMBS& card);
// The rows of one memory slot: its heading and its property rows.
QList<ListRow> LoadMemoryInfoFromDict(const CFObjectMBS& slot);

// Runs the profiler for the summary and hands done the summary once it has
// ended, or none when it failed or its report could not be read (one
// debug-log line says why). Nothing is handed over once receiver has gone.
void LoadSummary(QObject* receiver, std::function<void(const std::optional<Summary>&)> done);
// Runs the profiler for the text report and hands done whatever text it gave:
// the report, the tool's error output, or why it could not run.
void LoadReport(QObject* receiver, std::function<void(const QString& text)> done);

} // namespace SystemProfile
