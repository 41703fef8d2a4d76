#include "support/EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool RunEventsUntil(const std::function<bool()>& test) {
    QDeadlineTimer deadline(kGenerousWaitMilliseconds);
    while (!test() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return test();
}
