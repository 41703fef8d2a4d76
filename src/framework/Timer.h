#pragma once

#include <QObject>
#include <QTimer>

// The framework's timer: a control nobody sees. Mode 0 is off, 1 fires once
// and switches itself off, 2 fires every Period milliseconds. Its Action event
// goes to the owner (tmrName_Action) unless a subclass handles it.
class Timer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Events", "Action")
public:
    enum Modes { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit Timer(QObject* parent = nullptr);

    int Mode() const { return mMode; }
    // Switches the timer off (0) or starts it counting a full period (1, 2).
    void SetMode(int mode);
    int Period() const { return mPeriod; }
    void SetPeriod(int milliseconds);
    // Starts the count of a running timer again from a full period.
    void Reset();

    // The period has elapsed: a single timer switches off, then Action runs.
    // The event loop calls it; tests call it to drive a timer by hand.
    void Fire();

protected:
    virtual void Event_Action();

private:
    void Restart();

    QTimer mTimer;
    int mMode = ModeOff;
    int mPeriod = 1000;
};
