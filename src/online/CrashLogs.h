#pragma once

#include "framework/FolderItem.h"
#include "platform/HTTPSocketXPN.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The program's crash logs as the crash-log offer finds, records, reads and
// sends them. A log's creation date is its modification time: the file
// systems of this platform keep no reliable birth time.
namespace CrashLogs {

// A log is offered while it is at most this old: 60 days, in seconds.
inline constexpr double kAgeLimit = 5184000;
// A log is read and sent up to this size, 1 MB; the rest is cut.
inline constexpr qsizetype kMostBytes = 1024 * 1024;

// A crash log found in the folder.
struct Log {
    QString name; // the bare file name
    QString path;
    // Its creation date in seconds (Date::TotalSeconds); 0 when it has none.
    double created = 0;
};

// The folder of the logs below the user's Library folder: "Logs" /
// "DiagnosticReports", else "Logs" / "CrashReporter" when the first is
// missing. None when the folder chosen is missing or not a folder.
FolderItem LogFolder(const FolderItem& userLibrary);
// The newest file directly in the folder whose name begins with the prefix
// (letter case ignored; a shorter name never matches). Sub-folders are left
// out and links are taken as the links themselves. Of logs with the same
// date, the one whose name sorts last counts as the newer. None when no file
// matches.
std::optional<Log> NewestLog(const FolderItem& folder, const QString& prefix);

// The log's name is in "CrashLogNames" (letter case ignored).
bool IsRecorded(const QString& name);
// Appends the name to "CrashLogNames" and stores the list at once.
void Record(const QString& name);
// The log is more than kAgeLimit seconds older than now (Date::TotalSeconds);
// a log without a creation date never is.
bool IsTooOld(const Log& log, double now);

// The log's text as it is shown and sent: its first kMostBytes read as UTF-8
// (a byte sequence that is not UTF-8 becomes the replacement character),
// followed by a line saying that the rest was cut when the file is longer.
// Only a regular file is read, never through a link; empty text when the file
// cannot be opened or read.
QString ReadLog(const QString& path);

// The form of a submission: the program, the system, the sender's stored
// name and e-mail address, the message and the log's text.
HTTPSocketXPN::FormData SubmissionForm(const QString& message, const QString& logText);
// Where the form is posted: the maker's server's crash-log script.
QString SubmissionAddress();

} // namespace CrashLogs
