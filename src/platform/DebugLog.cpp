/*
 * Appends each debug line to the file that VANTOR_DEBUG_LOG names, and also writes it to stderr
 * when terminal mode is on.
 */
#include "platform/DebugLog.h"

#include <QFile>
#include <QTextStream>
#include <atomic>
#include <cstdio>

namespace System {

namespace {
std::atomic<bool> gOnTerminal = false;
}

void SetDebugLogOnTerminal(bool on) {
    gOnTerminal = on;
}

void DebugLog(const QString& message) {
    const QByteArray line = message.toUtf8() + '\n';
    if (gOnTerminal) {
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
    }

    // The variable is read on every call, and the file is opened and closed for each line. A file
    // that cannot be opened drops the line without any error.
    const QString path = qEnvironmentVariable("VANTOR_DEBUG_LOG");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line);
}

} // namespace System
