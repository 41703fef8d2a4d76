#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The child processes of this test program, read from /proc.
namespace Children {
// Every child, running or not yet reaped.
QList<int> All();
// The children that have ended and were never reaped.
QList<int> Zombies();

// Runs this test program again as a child, with only the disabled test that
// the filter names, sends it the signal once it has said it runs (SayRunning),
// and waits for its end: its exit status, or -1 when it did not end by
// itself (it never said it runs, the signal ended it, or it still ran 20
// seconds after the signal). Its output goes to output.
int RunAndSignal(const QString& filter, int signal, QByteArray* output);
// Said by such a child once it runs.
void SayRunning();
// Said by such a child from its event loop once a message box whose text
// holds the question is on the screen.
void SayRunningWhenAsked(const QString& question);
} // namespace Children
