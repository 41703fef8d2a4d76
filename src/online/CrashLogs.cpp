/*
 * Finds, records, reads and packages crash logs for the crash-log offer. LogFolder picks the
 * folder. NewestLog scans it with lstat, so links are not followed. IsRecorded and Record keep the
 * handled names in the settings as a list of dictionaries, one name each under kLogFileName.
 * ReadLog reads a bounded start of a regular file through ReadStart, and SubmissionForm and
 * SubmissionAddress build the post. The scan and the record loop call DoEvents for each entry, so
 * events keep being handled through long folders or lists.
 */
#include "online/CrashLogs.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/FolderItemExtension.h"
#include "framework/Date.h"
#include "framework/Dictionary.h"
#include "framework/EventLoop.h"
#include "platform/AppVersion.h"
#include "platform/MakerWebServer.h"
#include "platform/PosixIO.h"
#include "platform/SystemVersion.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace CrashLogs {

namespace {

namespace Key = CorePreferences::Key;

// The key of the name in each record dictionary; IsRecorded and Record must agree on it.
const QString kLogFileName = QStringLiteral("LogFileName");
const QString kCutLine =
    QStringLiteral("\n\n--- The rest of this log was left out: the log is longer than 1 MB. ---\n");

// The item's modification time in seconds (Date::TotalSeconds), by lstat.
double ModifiedSeconds(const struct stat& info) {
    // Seconds and nanoseconds become whole milliseconds. For example, tv_sec 10 and tv_nsec
    // 2,500,000 give 10,002 ms; anything below a millisecond is dropped.
    const qint64 milliseconds = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return Date::FromDateTime(QDateTime::fromMSecsSinceEpoch(milliseconds)).TotalSeconds();
}

// The newer of two logs: the later date, then the name that sorts last.
bool IsOlder(const Log& a, const Log& b) {
    // With equal dates, "b.crash" beats "a.crash". The name comparison is case-sensitive.
    if (a.created != b.created)
        return a.created < b.created;
    return a.name < b.name;
}

// Up to limit bytes of the regular file at path, never through a link, and
// whether the file holds more; no value when it cannot be opened or read.
std::optional<QByteArray> ReadStart(const QString& path, qsizetype limit, bool& longer) {
    // O_NOFOLLOW makes the open fail when the path itself is a link. O_NONBLOCK keeps the open of
    // a FIFO from waiting before fstat rejects it.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    // fstat checks the descriptor that is about to be read, not the path again.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // Reading one byte past the limit shows whether the file is longer. A file of exactly
        // 1,048,576 bytes reads 1,048,576 bytes and leaves longer false; a larger one reads
        // 1,048,577 bytes, sets longer and is cut back to the limit.
        QByteArray read(limit + 1, Qt::Uninitialized);
        const qsizetype size = PosixIO::ReadUpTo(fd, read.data(), read.size());
        // A negative size counts as a failed read, so no value is returned.
        if (size >= 0) {
            longer = size > limit;
            read.truncate(std::min(size, limit));
            bytes = read;
        }
    }
    // Every successful open is closed here, including one of a file that is not regular.
    PosixIO::CloseKeepingErrno(fd);
    return bytes;
}

} // namespace

FolderItem LogFolder(const FolderItem& userLibrary) {
    FolderItem folder = FolderItemExtension::GetSubFolderItem(userLibrary, QStringLiteral("Logs"),
                                                              QStringLiteral("DiagnosticReports"));
    // The fallback is taken only when the first folder is missing. If "DiagnosticReports" exists
    // but is not a folder, the result is none.
    if (folder.IsNull() || !folder.Exists())
        folder = FolderItemExtension::GetSubFolderItem(userLibrary, QStringLiteral("Logs"),
                                                       QStringLiteral("CrashReporter"));
    if (folder.IsNull() || !folder.Exists() || !folder.Directory())
        return {};
    return folder;
}

std::optional<Log> NewestLog(const FolderItem& folder, const QString& prefix) {
    // An empty prefix is refused, since every name would match it.
    if (folder.IsNull() || prefix.isEmpty())
        return std::nullopt;
    const QDir directory(folder.NativePath());
    std::optional<Log> newest;
    // Hidden and system entries are listed too. The listing order does not change the result,
    // because IsOlder decides every tie.
    const QStringList names = directory.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString path = directory.filePath(name);
        struct stat info {};
        // An entry whose lstat fails is skipped. Anything that is not a directory counts, links
        // included.
        const bool isFile =
            ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
        if (isFile && name.startsWith(prefix, Qt::CaseInsensitive)) {
            const Log log{name, path, ModifiedSeconds(info)};
            // The comparison is strict, so a later entry equal in date and name does not replace
            // the one kept.
            if (!newest || IsOlder(*newest, log))
                newest = log;
        }
        DoEvents();
    }
    return newest;
}

bool IsRecorded(const QString& name) {
    const QList<DictionaryRef> records = CorePreferences::GetPrefsDictionariesValue(Key::CrashLogNames);
    for (const DictionaryRef& record : records) {
        // A null record reads as an empty name.
        const QString recorded = record ? record->Value(kLogFileName).toString() : QString();
        if (recorded.compare(name, Qt::CaseInsensitive) == 0)
            return true;
        DoEvents();
    }
    return false;
}

void Record(const QString& name) {
    // The whole list is read, extended and written back. Checking for a name already there is left
    // to the caller; CrashLogCheck asks IsRecorded first.
    QList<DictionaryRef> records = CorePreferences::GetPrefsDictionariesValue(Key::CrashLogNames);
    auto record = std::make_shared<Dictionary>();
    record->SetValue(kLogFileName, name);
    records.append(record);
    CorePreferences::SetPrefsDictionariesValue(Key::CrashLogNames, records);
}

bool IsTooOld(const Log& log, double now) {
    // A log created at 1,000,000 is too old at 6,184,001, since 6,184,000 < 6,184,001. One exactly
    // kAgeLimit old is not.
    return log.created != 0 && log.created + kAgeLimit < now;
}

QString ReadLog(const QString& path) {
    bool longer = false;
    const std::optional<QByteArray> bytes = ReadStart(path, kMostBytes, longer);
    // A file that cannot be read gives empty text, and CrashLogCheck sends nothing for it.
    if (!bytes)
        return {};
    // A character cut in two at the limit is left out whole: the decoder keeps
    // its first bytes waiting for the rest. A file read whole is decoded to
    // its end.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        longer ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(*bytes);
    // The cut line is added only when bytes lie past kMostBytes, so a file of exactly 1 MB ends
    // without it.
    if (longer)
        text += kCutLine;
    return text;
}

HTTPSocketXPN::FormData SubmissionForm(const QString& message, const QString& logText) {
    // The sender's name and address are read from the settings at each call. The message is empty
    // when no prompt was shown.
    return {
        {QStringLiteral("appname"), AppVersion::ProductName},
        {QStringLiteral("appversion"), App::Instance().ShortVersion()},
        {QStringLiteral("sysversion"),
         SystemVersion::ProductName() + QLatin1Char(' ') + SystemVersion::ProductVersion()},
        {QStringLiteral("name"), CorePreferences::GetPrefsStrValue(Key::CrashSubmitterName)},
        {QStringLiteral("email"), CorePreferences::GetPrefsStrValue(Key::CrashSubmitterEMail)},
        {QStringLiteral("message"), message},
        {QStringLiteral("crashlog"), logText},
    };
}

QString SubmissionAddress() {
    return MakerWebServer::Address(QStringLiteral("/support/autocrashreporter.php"),
                                   {{QStringLiteral("method"), QStringLiteral("crashlogchecker")}});
}

} // namespace CrashLogs
