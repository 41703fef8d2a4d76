#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <sys/types.h>

// The running applications of the current user, walked one at a time. An
// application process is one whose executable lies directly in the
// Contents/MacOS folder of an application bundle under the system root (any
// such bundle when the root is "/"); a script there counts when
// the process is the interpreter its "#!" line names, running it (the script
// is its first argument after its own options). Each carries the bundle's
// CFBundleIdentifier (empty when it has none) and the bundle's name without
// ".app".
//
// A walker holds the list as it was read by the constructor or the last
// Update; the walk starts with GetFirstProcess.
class ProcessMBS {
public:
    ProcessMBS();

    // Reads the list of running applications anew.
    void Update();
    // Moves to the first process of the list; false when the list is empty.
    bool GetFirstProcess();
    // Moves to the next process; false when there is no further process.
    bool GetNextProcess();

    // The current process, or empty text and 0 before a successful move.
    QString BundleID() const;
    QString Name() const;
    pid_t ProcessID() const;

    // Asks the current process to quit (SIGTERM; a process is never killed).
    // 0 when the request was sent; otherwise the error code -errno (-3 when
    // the process has ended meanwhile, even if its number was taken again).
    int32_t QuitProcess() const;

private:
    struct Entry {
        pid_t pid = 0;
        unsigned long long startTime = 0; // distinguishes a reused process number
        QString bundleID;
        QString name;
    };
    const Entry* Current() const;

    QList<Entry> mEntries;
    int mIndex = -1;
};
