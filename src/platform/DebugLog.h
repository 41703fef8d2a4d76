#pragma once

#include <QString>

// The system's debug log: every line is appended to the file that the
// environment variable VANTOR_DEBUG_LOG names, and goes to stderr as well only
// in debugging mode, so that a normal run's terminal shows no such lines.
namespace System {
void DebugLog(const QString& message);
// Whether the lines also go to stderr (debugging mode); off until set.
void SetDebugLogOnTerminal(bool on);
} // namespace System
