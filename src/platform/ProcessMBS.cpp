#include "platform/ProcessMBS.h"

#include "platform/ApplicationBundles.h"
#include "platform/SystemRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString kProc = QStringLiteral("/proc/");

// The fields of /proc/<pid>/stat that follow the command name, the state
// (field 3) first; empty when it cannot be read.
QList<QByteArray> StatFields(pid_t pid) {
    QFile file(kProc + QString::number(pid) + QStringLiteral("/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The command name in parentheses may hold blanks and parentheses itself.
    const int end = stat.lastIndexOf(')');
    return end < 0 ? QList<QByteArray>() : stat.mid(end + 2).split(' ');
}

// The moment the process started, in clock ticks since boot (field 22 of
// /proc/<pid>/stat); 0 when it cannot be read.
unsigned long long StartTime(pid_t pid) {
    const QList<QByteArray> fields = StatFields(pid);
    return fields.size() > 19 ? fields.at(19).toULongLong() : 0;
}

// Whether the process is a copy its parent made of itself and that runs
// nothing of its own yet: a child between fork and exec, or a subshell. It
// belongs to its parent's application and is no application of its own.
bool IsCopyOfParent(pid_t pid) {
    const QList<QByteArray> fields = StatFields(pid);
    const pid_t parent = fields.size() > 1 ? pid_t(fields.at(1).toInt()) : 0;
    if (parent <= 0)
        return false;
    const auto same = [&](const QString& entry) {
        QFile mine(kProc + QString::number(pid) + entry);
        QFile theirs(kProc + QString::number(parent) + entry);
        return mine.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly) &&
               mine.readAll() == theirs.readAll();
    };
    const QString executable = QFile::symLinkTarget(kProc + QString::number(pid) + QStringLiteral("/exe"));
    return !executable.isEmpty() &&
           executable == QFile::symLinkTarget(kProc + QString::number(parent) + QStringLiteral("/exe")) &&
           same(QStringLiteral("/cmdline"));
}

// The program a name stands for on the search path, as execvp finds it; the
// path is the process's own (the environment it was started with).
QString FindOnPath(const QString& name, const QString& process) {
    QByteArray searchPath = "/bin:/usr/bin"; // when it has none
    QFile environment(process + QStringLiteral("/environ"));
    if (environment.open(QIODevice::ReadOnly))
        for (const QByteArray& variable : environment.readAll().split('\0'))
            if (variable.startsWith("PATH=")) {
                searchPath = variable.mid(5);
                break;
            }
    // A relative folder, the process's own working folder's, is passed over.
    for (const QByteArray& folder : searchPath.split(':')) {
        const QFileInfo candidate(QFile::decodeName(folder) + QLatin1Char('/') + name);
        if (candidate.isAbsolute() && candidate.isFile() && candidate.isExecutable())
            return candidate.canonicalFilePath();
    }
    return {};
}

// The real path of the interpreter that the script's "#!" line names, as the
// system runs it: for "/usr/bin/env name" the program name stands for. Empty
// when the script names none that can be found. The line is the system's own,
// so its paths are this machine's and not the system root's.
QString Interpreter(const QString& script, const QString& process) {
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readLine(256);
    if (!line.startsWith("#!"))
        return {};
    const QList<QByteArray> words = line.mid(2).simplified().split(' ');
    const QString interpreter = QFile::decodeName(words.first());
    if (!QFileInfo(interpreter).isAbsolute())
        return {};
    if (QFileInfo(interpreter).fileName() != QLatin1String("env"))
        return QFileInfo(interpreter).canonicalFilePath();
    // The program follows env's options and variable settings.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QByteArray& word = words.at(i);
        if (word == "-u" || word == "-C")
            ++i; // an option with a value
        else if (!word.startsWith('-') && !word.contains('='))
            return word.contains('/') ? QFileInfo(QFile::decodeName(word)).canonicalFilePath()
                                      : FindOnPath(QFile::decodeName(word), process);
    }
    return {};
}

// The file of the process that lies in an application bundle: its executable,
// or the script it runs when it is that script's interpreter (the script is
// its first argument after its own options).
QString BundleOfProcess(pid_t pid) {
    const QString base = kProc + QString::number(pid);
    const QString executable = QFile::symLinkTarget(base + QStringLiteral("/exe"));
    QString bundle = ApplicationBundles::BundleOfExecutable(executable);
    if (!bundle.isEmpty() || executable.isEmpty())
        return bundle;
    QFile cmdline(base + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> arguments = cmdline.readAll().split('\0');
    qsizetype first = 1;
    while (first < arguments.size() && arguments.at(first).startsWith('-') && arguments.at(first) != "-")
        if (arguments.at(first++) == "--")
            break;
    if (first >= arguments.size() || arguments.at(first).isEmpty())
        return {};
    QString script = QFile::decodeName(arguments.at(first));
    if (QFileInfo(script).isRelative())
        script = QFile::symLinkTarget(base + QStringLiteral("/cwd")) + QLatin1Char('/') + script;
    bundle = ApplicationBundles::BundleOfExecutable(QDir::cleanPath(script));
    if (bundle.isEmpty())
        return {};
    const QString interpreter = Interpreter(script, base);
    return !interpreter.isEmpty() && interpreter == QFileInfo(executable).canonicalFilePath() ? bundle
                                                                                              : QString();
}

// Whether the bundle lies under the system root (its real path, as the root's
// own): an application of another system tree is none of this one's.
bool UnderRoot(const QString& bundle, const QString& root) {
    if (root == QLatin1String("/"))
        return true;
    const QString real = QFileInfo(bundle).canonicalFilePath();
    return !root.isEmpty() && real.startsWith(root + QLatin1Char('/'));
}

} // namespace

ProcessMBS::ProcessMBS() {
    Update();
}

void ProcessMBS::Update() {
    mEntries.clear();
    mIndex = -1;
    QHash<QString, QString> identifiers; // bundle → CFBundleIdentifier, read once per list
    const QString root = QFileInfo(SystemRoot::Root()).canonicalFilePath();
    const QStringList numbers = QDir(kProc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& number : numbers) {
        bool isNumber = false;
        const pid_t pid = number.toInt(&isNumber);
        struct stat info {};
        if (!isNumber || ::stat(QFile::encodeName(kProc + number).constData(), &info) != 0 ||
            info.st_uid != ::geteuid())
            continue;
        const QString bundle = BundleOfProcess(pid);
        if (bundle.isEmpty() || !UnderRoot(bundle, root) || IsCopyOfParent(pid))
            continue;
        if (!identifiers.contains(bundle)) {
            const CFObjectMBS identifier =
                ApplicationBundles::InfoValue(bundle, QStringLiteral("CFBundleIdentifier"));
            identifiers.insert(bundle, identifier.IsString() ? identifier.str() : QString());
        }
        const unsigned long long started = StartTime(pid);
        if (started)
            mEntries.append({pid, started, identifiers.value(bundle), QFileInfo(bundle).completeBaseName()});
    }
}

bool ProcessMBS::GetFirstProcess() {
    mIndex = 0;
    return !mEntries.isEmpty();
}

bool ProcessMBS::GetNextProcess() {
    if (mIndex < mEntries.size())
        ++mIndex;
    return mIndex < mEntries.size();
}

const ProcessMBS::Entry* ProcessMBS::Current() const {
    return mIndex >= 0 && mIndex < mEntries.size() ? &mEntries.at(mIndex) : nullptr;
}

QString ProcessMBS::BundleID() const {
    return Current() ? Current()->bundleID : QString();
}

QString ProcessMBS::Name() const {
    return Current() ? Current()->name : QString();
}

pid_t ProcessMBS::ProcessID() const {
    return Current() ? Current()->pid : 0;
}

int32_t ProcessMBS::QuitProcess() const {
    const Entry* entry = Current();
    if (!entry)
        return -ESRCH;
    // A process handle pins the process: once it is open and the start time
    // still matches, the signal reaches the process that was listed and no
    // other that took its number since.
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, entry->pid, 0));
    if (handle < 0)
        return -errno;
    int32_t result = 0;
    if (StartTime(entry->pid) != entry->startTime)
        result = -ESRCH;
    else if (::syscall(SYS_pidfd_send_signal, handle, SIGTERM, nullptr, 0) != 0)
        result = -errno;
    ::close(handle);
    return result;
}
