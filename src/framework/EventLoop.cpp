/*
 * Yields to the Qt event loop, either once or for a set time. Both functions do nothing when no
 * application object exists.
 */
#include "framework/EventLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void DoEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DoEventsFor(int milliseconds) {
    if (!QCoreApplication::instance())
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
