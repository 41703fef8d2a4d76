#pragma once

#include <functional>

// Lets the event loop run until the test holds, for a few seconds at most
// (meant for short real runs of stand-in tools); returns whether it holds.
bool RunEventsUntil(const std::function<bool()>& test);
