#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>

// The text report of an exception that nothing caught, as the crash reporter
// shows and sends it.
namespace CrashReport {

struct Details {
    // The full name of the exception's class.
    QString type;
    // The call stack, one entry a line.
    QStringList stack;
    QString message;
    // An error number the exception carries (a system error's code); 0 for none.
    int32_t errorNumber = 0;
};

// What the exception tells of itself, with the call stack taken where it was
// caught.
Details Describe(std::exception_ptr exception, const QStringList& stack);

// The call stack of the caller, one entry a frame, innermost first.
QStringList CurrentStack();

// "Error Type: " and the type; a line end and the stack's entries joined with
// line ends; when there is a message, two line ends and the message; when
// there is an error number, a line end and "Error Number: " with the number.
QString Text(const Details& details);

} // namespace CrashReport
