/*
 * Hands the parent to the framework Timer base and sets nothing else.
 */
#include "ui/windows/TimerWindowResizeRefresh.h"

#include "ui/windows/WindowXPN.h"

TimerWindowResizeRefresh::TimerWindowResizeRefresh(QObject* parent) : Timer(parent) {}
