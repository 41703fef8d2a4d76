#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QProcess;

// Runs programs as child processes, never through a shell: each argument
// reaches the program as one argument, unexpanded.
namespace ChildProcess {

enum class Channels {
    Separate, // standard output and standard error are kept apart
    Merged,   // standard error is read as part of standard output
};

struct Result {
    bool started = false;
    QString failure; // why the program could not be started
    QByteArray standardOutput;
    QByteArray standardError; // empty with Channels::Merged
    int status = -1;          // see ExitStatus
};

// Runs the program to its end and reaps it. Standard input reads as empty;
// both output streams are drained together, so a program that fills one of
// them while the other is open never stalls.
Result Run(const QString& program, const QStringList& arguments, Channels channels = Channels::Separate);

// Starts the program and returns at once; the event loop runs on meanwhile and
// drains both output streams as they fill. done gets the result once the
// program has ended, or with started false once it could not be started
// (which may be before Start returns). Nothing is handed over after receiver
// has been destroyed: the program then runs to its end unheard.
void Start(const QString& program, const QStringList& arguments, QObject* receiver,
           std::function<void(const Result&)> done);

// The exit status of a finished child: its exit code, or the number of the
// signal that ended it (never 0).
int ExitStatus(const QProcess& process);

// Leaves a child that may still be running to run to its end: what it writes
// from now on is discarded, and it is reaped once it ends (at once when it has
// ended already), however the event loop is run. Nothing signals it.
void LetRunToEnd(QProcess* process);

} // namespace ChildProcess
