#pragma once

#include <QList>

class wndProgress;

// The progress windows of runs as root that a test started.
namespace ProgressWindows {

// The progress windows open now, front to back.
QList<wndProgress*> All();
// Lets the event loop run until every open progress window's run has ended;
// returns whether they all did within a few seconds.
bool WaitForRuns();
// Closes every progress window, its run ended or not.
void CloseAll();

} // namespace ProgressWindows
