#include "support/FixtureRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
} // namespace

FixtureRoot::FixtureRoot()
    : mOldRoot(qgetenv("VANTOR_SYSTEM_ROOT")), mOldHome(qgetenv("HOME")),
      mHadRoot(qEnvironmentVariableIsSet("VANTOR_SYSTEM_ROOT")), mHadHome(qEnvironmentVariableIsSet("HOME")) {
    qputenv("VANTOR_SYSTEM_ROOT", root().toUtf8());
    QDir(root()).mkpath(QStringLiteral("Library/Preferences"));
    QDir(root()).mkpath(QStringLiteral("Users/tester/Library/Preferences"));
    qputenv("HOME", home().toUtf8());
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
    return QDir::cleanPath(root() + QLatin1Char('/') + systemPath);
}

QString FixtureRoot::writeFile(const QString& systemPath, const QByteArray& content) const {
    const QString real = path(systemPath);
    QDir().mkpath(QFileInfo(real).absolutePath());
    QFile file(real);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return real;
}

QByteArray FixtureRoot::readFile(const QString& systemPath) const {
    QFile file(path(systemPath));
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
    const QString stem =
        path(QStringLiteral("/.tools/") + QString(systemPath).replace(QLatin1Char('/'), QLatin1Char('_')));
    QDir().mkpath(QFileInfo(stem).absolutePath());
    writeFile(QStringLiteral("/.tools/") + QFileInfo(stem).fileName() + QStringLiteral(".out"),
              behaviour.standardOutput);
    writeFile(QStringLiteral("/.tools/") + QFileInfo(stem).fileName() + QStringLiteral(".err"),
              behaviour.standardError);
    const QString script =
        QStringLiteral("#!/bin/sh\n"
                       "{ printf '%s\\t%s' \"${VANTOR_ROUTE:-user}\" %1\n"
                       "  for a in \"$@\"; do printf '\\t%s' \"$a\"; done\n"
                       "  printf '\\n'; } >> %2\n"
                       "cat %3\n"
                       "cat %4 >&2\n"
                       "exit %5\n")
            .arg(shellQuoted(systemPath), shellQuoted(path(QStringLiteral("/.tools/log"))),
                 shellQuoted(stem + QStringLiteral(".out")), shellQuoted(stem + QStringLiteral(".err")))
            .arg(behaviour.exitStatus);
    const QString real = writeFile(systemPath, script.toUtf8());
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return real;
}

QList<FixtureRoot::Run> FixtureRoot::toolRuns() const {
    QList<Run> runs;
    const QString log = QString::fromUtf8(readFile(QStringLiteral("/.tools/log")));
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList fields = line.split(QLatin1Char('\t'));
        Run run;
        run.route = fields.takeFirst();
        run.tool = fields.isEmpty() ? QString() : fields.takeFirst();
        run.arguments = fields;
        runs.append(run);
    }
    return runs;
}
