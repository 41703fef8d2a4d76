/*
 * Sets the pane-switch check timer to fire every 50 ms.
 */
#include "prefs/TimerChangePaneCheck.h"

TimerChangePaneCheck::TimerChangePaneCheck(QObject* parent) : Timer(parent) {
    SetPeriod(50);
}
