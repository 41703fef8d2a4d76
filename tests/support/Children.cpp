/*
 * Finds this process's children by scanning /proc, and runs this test binary again as a child so
 * it can be signalled once it is ready. RunAndSignal and SayRunning work across two processes: the
 * child prints "running" on standard output, and the parent waits for that line before sending the
 * signal. SayRunningWhenAsked holds that line back until a message box with the question is
 * visible, checking the top-level widgets every 10 ms from the child's event loop.
 */
#include "support/Children.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <cstdio>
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
        // Non-numeric entries are skipped, as is a process that ended before its stat file could
        // be opened.
        if (!isPid || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after the last ')'.
        const QByteArray line = stat.readAll();
        // For "12 (a) b) S 1 ..." the last ")" closes the name, and skipping it and the blank
        // leaves "S 1 ...". So fields[0] is the state and fields[1] the parent's process number.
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

int RunAndSignal(const QString& filter, int signal, QByteArray* output) {
    QProcess child;
    // Standard error passes through to this process's own, so only standard output is searched for
    // the line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // /proc/self/exe is this test binary, and a disabled test only runs with
    // --gtest_also_run_disabled_tests.
    child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                   QStringLiteral("--gtest_filter=") + filter});
    QByteArray said;
    // Output may arrive in pieces, so it accumulates until the line appears or 60 s pass with no
    // new data.
    while (!said.contains("running\n") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    const bool running = said.contains("running\n");
    if (running)
        ::kill(pid_t(child.processId()), signal);
    else
        child.kill();
    // A child still running long after the signal did not end by itself.
    const bool ended = child.waitForFinished(20000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    *output = said + child.readAllStandardOutput();
    // A child ended by the signal has a crash exit status, so it also yields -1.
    return running && ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

void SayRunning() {
    std::fputs("running\n", stdout);
    // Flushed at once, because a piped stdout is block-buffered and the parent is waiting for this
    // line.
    std::fflush(stdout);
}

void SayRunningWhenAsked(const QString& question) {
    // The timer is parented to the application so it outlives this call; it deletes itself once it
    // finds the box.
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, question] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window);
                box && box->isVisible() && box->text().contains(question)) {
                poll->stop();
                poll->deleteLater();
                SayRunning();
                return;
            }
        }
    });
    poll->start(10);
}
} // namespace Children
