/*
 * Runs command lines through /bin/sh. Execute blocks through ChildProcess::Run, while Start uses a
 * QProcess whose finish and start-failure signals both lead into one callback. Await and Drop act
 * on a process that Start returned, and QuotePath builds one single-quoted shell word.
 */
#include "framework/Shell.h"

#include "platform/ChildProcess.h"

#include <QProcess>
#include <QStringList>

namespace Shell {

int Execute(const QString& commandLine, QString& result) {
    const ChildProcess::Result run = ChildProcess::Run(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine}, ChildProcess::Channels::Merged);
    result = QString::fromUtf8(run.standardOutput);
    // A shell that never started reports -1, whatever its status field holds.
    return run.started ? run.status : -1;
}

QProcess* Start(const QString& commandLine, QObject* owner, Finished finished) {
    auto* process = new QProcess(owner);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // With the null device as input, a command that reads standard input sees end of file instead
    // of waiting.
    process->setStandardInputFile(QProcess::nullDevice());
    // Called once: a shell that could not be started never finishes.
    const auto done = [process, finished = std::move(finished)](int status) {
        // Cutting the process's own connections keeps a later signal from calling finished a
        // second time.
        process->disconnect(process);
        // deleteLater leaves the process alive, so its output can still be read in the next line.
        process->deleteLater();
        finished(status, status < 0 ? QString() : QString::fromUtf8(process->readAllStandardOutput()));
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, done] { done(ChildProcess::ExitStatus(*process)); });
    QObject::connect(process, &QProcess::errorOccurred, process, [done](QProcess::ProcessError error) {
        // After other errors, such as a crash, finished still follows, so only a failed start ends
        // here.
        if (error == QProcess::FailedToStart)
            done(-1);
    });
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine}, QIODevice::ReadOnly);
    return process;
}

void Await(QProcess* command) {
    // Waiting reports the end, or the failure to start, before it returns.
    command->waitForFinished(-1);
}

void Drop(QProcess* command) {
    // With its connections gone, finished is never called; the process is then handed to
    // ChildProcess::LetRunToEnd.
    command->disconnect(command);
    ChildProcess::LetRunToEnd(command);
}

std::optional<QString> QuotePath(const QString& path) {
    if (path.contains(QLatin1Char('\n')))
        return std::nullopt;
    QString quoted = path;
    // For example, it's becomes 'it'\''s': the quote closes, an escaped quote follows, and the
    // quote reopens.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace Shell
