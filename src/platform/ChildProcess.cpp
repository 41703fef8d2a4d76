#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>

namespace ChildProcess {

Result Run(const QString& program, const QStringList& arguments, Channels channels) {
    QProcess process;
    process.setProcessChannelMode(channels == Channels::Merged ? QProcess::MergedChannels
                                                               : QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    Result result;
    if (!process.waitForStarted(-1)) {
        result.failure = process.errorString();
        return result;
    }
    result.started = true;
    // Waiting reads both pipes as data arrives, so neither can fill up.
    process.waitForFinished(-1);
    result.standardOutput = process.readAllStandardOutput();
    if (channels != Channels::Merged)
        result.standardError = process.readAllStandardError();
    result.status = ExitStatus(process);
    return result;
}

void Start(const QString& program, const QStringList& arguments, QObject* receiver,
           std::function<void(const Result&)> done) {
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    // A receiver on its way out still has its connections: the process lets
    // go of them first, since a child that has just ended is reaped at once
    // and would report its end to them.
    const QMetaObject::Connection orphaned =
        QObject::connect(receiver, &QObject::destroyed, process, [process] {
            QObject::disconnect(process, nullptr, nullptr, nullptr);
            LetRunToEnd(process);
        });
    // Hands the result over once; the process goes once its signal has been
    // delivered.
    auto finish = [process, orphaned, done](Result result) {
        QObject::disconnect(orphaned);
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        process->deleteLater();
        done(result);
    };
    QObject::connect(process, &QProcess::finished, receiver, [process, finish] {
        Result result;
        result.started = true;
        result.standardOutput = process->readAllStandardOutput();
        result.standardError = process->readAllStandardError();
        result.status = ExitStatus(*process);
        finish(result);
    });
    QObject::connect(process, &QProcess::errorOccurred, receiver,
                     [process, finish](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         Result result;
                         result.failure = process->errorString();
                         finish(result);
                     });
    process->start(program, arguments, QIODevice::ReadOnly);
}

int ExitStatus(const QProcess& process) {
    // On a crash Qt reports the signal's number as the exit code.
    if (process.exitStatus() == QProcess::CrashExit)
        return process.exitCode() != 0 ? process.exitCode() : -1;
    return process.exitCode();
}

void LetRunToEnd(QProcess* process) {
    process->setParent(nullptr);
    process->closeReadChannel(QProcess::StandardOutput);
    process->closeReadChannel(QProcess::StandardError);
    // A child that has ended already is reaped now, not when the event loop
    // next looks.
    if (process->state() == QProcess::NotRunning || process->waitForFinished(0)) {
        delete process;
        return;
    }
    // Qt reaps the child before it reports the end. The object then goes in a
    // queued call, which any processing of events delivers; deleteLater
    // depends on the level of event loop it was called from.
    QObject::connect(
        process, &QProcess::finished, QCoreApplication::instance(), [process] { delete process; },
        Qt::QueuedConnection);
}

} // namespace ChildProcess
