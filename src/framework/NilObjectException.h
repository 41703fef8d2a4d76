#pragma once

#include <QString>
#include <stdexcept>

// The framework's error for an operation on an absent object, or a misuse that
// is reported the same way. Its message may be empty.
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const QString& message = QString())
        : std::runtime_error(message.toStdString()), mMessage(message) {}

    QString Message() const { return mMessage; }

private:
    QString mMessage;
};
