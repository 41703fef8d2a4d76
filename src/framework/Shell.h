#pragma once

#include <QString>
#include <optional>

// The user's shell, /bin/sh.
namespace Shell {

// Runs one command line as the shell reads it ("~", "*" patterns, words split
// at blanks, bare tool names found on the search path) and waits for it.
// result receives what the command wrote, standard error included; returns the
// shell's exit status, or -1 when the shell could not be started.
int Execute(const QString& commandLine, QString& result);

// A path as one word of a command line: in single quotes, each embedded single
// quote written as '\''. Nothing inside is expanded by the shell; a wildcard
// meant to match below the path goes after the quoted part. A path that holds a
// newline is refused (no value): no file this program names has one, and a
// command line that spans lines is never what was meant.
std::optional<QString> QuotePath(const QString& path);

} // namespace Shell
