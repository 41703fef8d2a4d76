#pragma once

#include <QString>
#include <stdexcept>

// The framework's error for an index or a count outside what an operation
// accepts. Its message may be empty.
class OutOfBoundsException : public std::out_of_range {
public:
    explicit OutOfBoundsException(const QString& message = QString())
        : std::out_of_range(message.toStdString()), mMessage(message) {}

    QString Message() const { return mMessage; }

private:
    QString mMessage;
};
