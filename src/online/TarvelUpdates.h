#pragma once

#include <QObject>

// The connection of the program's own update check, used when the appcast
// update framework is not loaded. Made once at start-up; the requests it makes
// come with the update check.
class TarvelUpdates : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The connection hands control to the event loop while it waits.
    bool Yield = false;
};
