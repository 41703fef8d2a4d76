#include "support/FixtureRoot.h"

#include "framework/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString shellQuoted(const QString& path) {
    // Every path spliced into a generated script goes through this.
    return Shell::QuotePath(path).value();
}

void makeExecutable(const QString& real) {
    // Owner gets read, write and execute; group and others get read and execute, so the scripts
    // can be run by path.
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// Reads a log of tab-separated fields, one line per run.
QList<QStringList> logLines(const QByteArray& log) {
    QList<QStringList> lines;
    // SkipEmptyParts drops the empty piece after the last newline. A line without tabs becomes a
    // one-field list.
    for (const QString& line : QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append(line.split(QLatin1Char('\t')));
    return lines;
}
} // namespace

// Whether each variable was set is kept apart from its value, so the destructor can unset a
// variable that was absent rather than set it to empty.
FixtureRoot::FixtureRoot()
    : mOldRoot(qgetenv("VANTOR_SYSTEM_ROOT")), mOldHome(qgetenv("HOME")),
      mHadRoot(qEnvironmentVariableIsSet("VANTOR_SYSTEM_ROOT")), mHadHome(qEnvironmentVariableIsSet("HOME")) {
    qputenv("VANTOR_SYSTEM_ROOT", root().toUtf8());
    QDir(root()).mkpath(QStringLiteral("Library/Preferences"));
    QDir(root()).mkpath(QStringLiteral("Users/tester/Library/Preferences"));
    qputenv("HOME", home().toUtf8());
    // Writes the same SystemVersion.plist a test can later replace with another version.
    setProductVersion(QStringLiteral("10.6.8"));
}

FixtureRoot::~FixtureRoot() {
    if (mHadRoot)
        qputenv("VANTOR_SYSTEM_ROOT", mOldRoot);
    else
        qunsetenv("VANTOR_SYSTEM_ROOT");
    if (mHadHome)
        qputenv("HOME", mOldHome);
    else
        qunsetenv("HOME");
}

QString FixtureRoot::home() const {
    return root() + QStringLiteral("/Users/tester");
}

QString FixtureRoot::path(const QString& systemPath) const {
    // cleanPath folds the doubled slash. With root "/tmp/x", "/Library/Logs" becomes
    // "/tmp/x//Library/Logs", then "/tmp/x/Library/Logs".
    return QDir::cleanPath(root() + QLatin1Char('/') + systemPath);
}

QString FixtureRoot::writeFile(const QString& systemPath, const QByteArray& content) const {
    const QString real = path(systemPath);
    QDir().mkpath(QFileInfo(real).absolutePath());
    QFile file(real);
    // A file that cannot be opened is silently left unwritten; its path is still returned.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return real;
}

QByteArray FixtureRoot::readFile(const QString& systemPath) const {
    QFile file(path(systemPath));
    // A missing file reads as empty, which toolRuns and nvramVariable treat as no runs and no
    // variables.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FixtureRoot::setProductVersion(const QString& version) const {
    writeFile(QStringLiteral("/System/Library/CoreServices/SystemVersion.plist"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<plist version=\"1.0\">\n<dict>\n"
                             "\t<key>ProductName</key>\n\t<string>Mac OS X</string>\n"
                             "\t<key>ProductVersion</key>\n\t<string>%1</string>\n"
                             "</dict>\n</plist>\n")
                  .arg(version)
                  .toUtf8());
}

QString FixtureRoot::addTool(const QString& systemPath, const Tool& behaviour) const {
    // Slashes become underscores, so "/usr/bin/true" gets "<root>/.tools/_usr_bin_true". Its .out
    // and .err files hold the canned output, and distinct tools never share them.
    const QString stem =
        path(QStringLiteral("/.tools/") + QString(systemPath).replace(QLatin1Char('/'), QLatin1Char('_')));
    QDir().mkpath(QFileInfo(stem).absolutePath());
    // The system path "/.tools/<name>.out" is the same file as stem + ".out", which the script
    // cats.
    writeFile(QStringLiteral("/.tools/") + QFileInfo(stem).fileName() + QStringLiteral(".out"),
              behaviour.standardOutput);
    writeFile(QStringLiteral("/.tools/") + QFileInfo(stem).fileName() + QStringLiteral(".err"),
              behaviour.standardError);
    // The multi-argument arg() fills %1 to %6 in one pass. behaviour.script goes in unquoted, so
    // it runs as shell commands. The script's exit ends the run before the final exit line.
    const QString script =
        // The line goes to the log in one write, so that tools running side
        // by side never mix their lines (the mark keeps a last argument's
        // line ends from being dropped).
        QStringLiteral("#!/bin/sh\n"
                       "line=$(printf '%s\\t%s' \"${VANTOR_ROUTE:-user}\" %1\n"
                       "  for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf .)\n"
                       "printf '%s\\n' \"${line%.}\" >> %2\n"
                       "cat %3\n"
                       "cat %4 >&2\n"
                       "%5\n"
                       "exit %6\n")
            .arg(shellQuoted(systemPath), shellQuoted(path(QStringLiteral("/.tools/log"))),
                 shellQuoted(stem + QStringLiteral(".out")), shellQuoted(stem + QStringLiteral(".err")),
                 behaviour.script, QString::number(behaviour.exitStatus));
    const QString real = writeFile(systemPath, script.toUtf8());
    makeExecutable(real);
    return real;
}

QList<FixtureRoot::Run> FixtureRoot::toolRuns() const {
    QList<Run> runs;
    // Fields are taken by value so takeFirst can consume them. A non-empty line always yields at
    // least the route field. "user\t/usr/bin/true" gives route "user", tool "/usr/bin/true" and no
    // arguments.
    for (QStringList fields : logLines(readFile(QStringLiteral("/.tools/log")))) {
        Run run;
        run.route = fields.takeFirst();
        run.tool = fields.isEmpty() ? QString() : fields.takeFirst();
        run.arguments = fields;
        runs.append(run);
    }
    return runs;
}

QStringList FixtureRoot::runsOf(const QString& tool) const {
    QStringList runs;
    for (const Run& run : toolRuns())
        if (run.tool == tool)
            runs << run.route + QStringLiteral(": ") + run.arguments.join(QLatin1Char(' '));
    return runs;
}

QStringList FixtureRoot::argumentsOf(const QString& tool) const {
    QStringList runs;
    for (const Run& run : toolRuns())
        if (run.tool == tool)
            runs << run.arguments.join(QLatin1Char(' '));
    return runs;
}

void FixtureRoot::addElevationHelper(Elevation behaviour) const {
    addTool(QStringLiteral("/usr/bin/true"));
    const char* action = behaviour == Elevation::Grant
                             ? "VANTOR_ROUTE=root\nexport VANTOR_ROUTE\nexec \"$@\"\n"
                         : behaviour == Elevation::Cancel ? "exit 126\n"
                                                          : "exit 127\n";
    // Logs the arguments alone, tab-separated. tab starts empty and is a real tab character from
    // the second argument on, so no leading tab is written.
    const QString script =
        QStringLiteral("#!/bin/sh\n"
                       "line=$(tab=''\n"
                       "  for a in \"$@\"; do printf '%s%s' \"$tab\" \"$a\"; tab='\t'; done; printf .)\n"
                       "printf '%s\\n' \"${line%.}\" >> %1\n")
            .arg(shellQuoted(path(QStringLiteral("/.tools/helper-log"))));
    makeExecutable(writeFile(QStringLiteral("/usr/bin/pkexec"), script.toUtf8() + action));
}

QList<QStringList> FixtureRoot::helperRuns() const {
    return logLines(readFile(QStringLiteral("/.tools/helper-log")));
}

void FixtureRoot::addNvram() const {
    // Becomes the Tool script, so addTool supplies the shebang, the log line and the empty output,
    // and these exits end the run. ${1%%=*} takes the name before the first '=', and ${1#*=} the
    // rest: "boot-args=-v a=b" stores name "boot-args" and value "-v a=b". A set goes through awk
    // into store.new, which then replaces the store.
    const QString script =
        QStringLiteral("store=%1\n"
                       "[ -f \"$store\" ] || : >\"$store\"\n"
                       "case $1 in\n"
                       "*=*) name=${1%%=*}\n"
                       "    { awk -F '\\t' -v name=\"$name\" '$1 != name' \"$store\"; printf '%s\\t%s\\n' "
                       "\"$name\" \"${1#*=}\"; } >\"$store.new\"\n"
                       "    mv \"$store.new\" \"$store\"; exit 0 ;;\n"
                       "esac\n"
                       "line=$(awk -F '\\t' -v name=\"$1\" '$1 == name' \"$store\" | head -n 1)\n"
                       "[ -n \"$line\" ] && { printf '%s\\n' \"$line\"; exit 0; }\n"
                       "echo \"nvram: Error getting variable - '$1': data was not found\" >&2\n"
                       "exit 1");
    addTool(QStringLiteral("/usr/sbin/nvram"),
            {{}, {}, 0, script.arg(shellQuoted(path(QStringLiteral("/.tools/nvram"))))});
}

std::optional<QString> FixtureRoot::nvramVariable(const QString& name) const {
    const QByteArray store = readFile(QStringLiteral("/.tools/nvram"));
    // The first line whose text before its first tab equals the name wins. An empty store splits
    // into one tabless line and gives no value.
    for (const QByteArray& line : store.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab >= 0 && QString::fromUtf8(line.left(tab)) == name)
            return QString::fromUtf8(line.mid(tab + 1));
    }
    return std::nullopt;
}

void FixtureRoot::setNvramVariable(const QString& name, const std::optional<QString>& value) const {
    QByteArray kept;
    const QByteArray store = readFile(QStringLiteral("/.tools/nvram"));
    for (const QByteArray& line : store.split('\n'))
        if (!line.isEmpty() && !line.startsWith(name.toUtf8() + '\t'))
            kept += line + '\n';
    if (value)
        kept += name.toUtf8() + '\t' + value->toUtf8() + '\n';
    writeFile(QStringLiteral("/.tools/nvram"), kept);
}
