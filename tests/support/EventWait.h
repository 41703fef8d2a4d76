#pragma once

#include <functional>

// How long a test waits at most for something that a real process does: far
// beyond what it takes on a machine however loaded, so that only a fault
// reaches it.
constexpr int kGenerousWaitMilliseconds = 120000;

// Lets the event loop run until the test holds, for kGenerousWaitMilliseconds
// at most; returns whether it holds.
bool RunEventsUntil(const std::function<bool()>& test);

class QWidget;

// Runs the action once on the next modal window that is up (the active modal
// widget, visible), from inside its modal loop: what the user does there.
void WhenModalShown(std::function<void(QWidget* modal)> action);
