/*
 * Waits inside tests. RunEventsUntil spins the event loop with 2 ms sleeps until the condition
 * holds or the generous deadline passes. WhenModalShown polls with a zero-interval timer for a
 * visible modal widget, so the action runs inside that widget's modal loop.
 */
#include "support/EventWait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>

bool RunEventsUntil(const std::function<bool()>& test) {
    QDeadlineTimer deadline(kGenerousWaitMilliseconds);
    while (!test() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    // The condition is tested again so that one that became true just as the deadline passed still
    // counts.
    return test();
}

void WhenModalShown(std::function<void(QWidget* modal)> action) {
    auto* watcher = new QTimer;
    watcher->setInterval(0);
    QObject::connect(watcher, &QTimer::timeout, [watcher, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        watcher->stop();
        watcher->deleteLater();
        action(modal);
    });
    watcher->start();
}
