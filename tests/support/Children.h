#pragma once

#include <QList>

// The child processes of this test program, read from /proc.
namespace Children {
// Every child, running or not yet reaped.
QList<int> All();
// The children that have ended and were never reaped.
QList<int> Zombies();
} // namespace Children
