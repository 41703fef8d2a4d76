#pragma once

#include <QString>

// The system's debug log: every line goes to stderr and, when the environment
// variable VANTOR_DEBUG_LOG names a file, is appended to that file as well.
namespace System {
void DebugLog(const QString& message);
}
