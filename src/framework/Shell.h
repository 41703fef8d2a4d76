#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;
class QProcess;

// The user's shell, /bin/sh.
namespace Shell {

// Runs one command line as the shell reads it ("~", "*" patterns, words split
// at blanks, bare tool names found on the search path) and waits for it.
// result receives what the command wrote, standard error included; returns the
// shell's exit status, or -1 when the shell could not be started.
int Execute(const QString& commandLine, QString& result);

// What a command started with Start gives once it has ended: the shell's exit
// status (-1 when the shell could not be started) and what the command wrote,
// standard error included.
using Finished = std::function<void(int status, const QString& result)>;

// Starts one command line as Execute runs it, without waiting: finished is
// called from the event loop once the command has ended, unless it was
// dropped. The process belongs to owner, which drops it when it goes first
// (in its own destructor: a process deleted while running would report its
// end to what is left of the owner).
QProcess* Start(const QString& commandLine, QObject* owner, Finished finished);
// Waits for a started command to end and calls its finished now.
void Await(QProcess* command);
// Drops a started command's answer: it runs to its end unseen.
void Drop(QProcess* command);

// A path as one word of a command line: in single quotes, each embedded single
// quote written as '\''. Nothing inside is expanded by the shell; a wildcard
// meant to match below the path goes after the quoted part. A path that holds a
// newline is refused (no value): no file this program names has one, and a
// command line that spans lines is never what was meant.
std::optional<QString> QuotePath(const QString& path);

} // namespace Shell
