#include "support/Children.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {
// The children of this process whose state (from /proc/<pid>/stat) passes the test.
template <typename Test> QList<int> children(Test test) {
    QList<int> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after the last ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid() && test(fields[0]))
            found.append(pid);
    }
    return found;
}
} // namespace

namespace Children {
QList<int> All() {
    return children([](const QByteArray&) { return true; });
}
QList<int> Zombies() {
    return children([](const QByteArray& state) { return state == "Z"; });
}
} // namespace Children
