#include "framework/Shell.h"

#include "platform/ChildProcess.h"

#include <QStringList>

namespace Shell {

int Execute(const QString& commandLine, QString& result) {
    const ChildProcess::Result run = ChildProcess::Run(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine}, ChildProcess::Channels::Merged);
    result = QString::fromUtf8(run.standardOutput);
    return run.started ? run.status : -1;
}

std::optional<QString> QuotePath(const QString& path) {
    if (path.contains(QLatin1Char('\n')))
        return std::nullopt;
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace Shell
