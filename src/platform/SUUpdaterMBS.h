#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// An error that the appcast update framework reports while it loads or is set
// up: its name, message, reason and the program stack at that moment.
class NSExceptionMBS : public std::runtime_error {
public:
    NSExceptionMBS(const QString& name, const QString& message, const QString& reason,
                   const QStringList& stack = {})
        : std::runtime_error(message.toStdString()), Name(name), Message(message), Reason(reason),
          Stack(stack) {}

    QString Name;
    QString Message;
    QString Reason;
    QStringList Stack;
};

// The appcast update framework: a plug-in library of ours that the program
// carries in its bundle's Frameworks folder and loads at run time. An updater
// object holds its settings for the framework.
class SUUpdaterMBS {
public:
    virtual ~SUUpdaterMBS() = default;

    // Loads the framework's library from the bundle at that path; false when
    // it cannot be loaded.
    static bool LoadFramework(const QString& bundlePath);

    bool automaticallyChecksForUpdates = false;
    QString feedURL;
};
