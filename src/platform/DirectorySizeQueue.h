#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Measures the space on disk of lists of paths (DirectorySize), one list
// after the other, away from the event loop, so that the program answers the
// user while a large folder is measured. Each result is handed to its
// callback on the queue's own thread, in the order the lists were added.
//
// Clear drops every measurement not handed over yet: their callbacks never
// run, and a walk under way stops early. Deleting the queue does the same and
// waits for its thread, so no result arrives after the queue has gone.
class DirectorySizeQueue : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(uint64_t bytes)>;

    explicit DirectorySizeQueue(QObject* parent = nullptr);
    ~DirectorySizeQueue() override;

    void Add(const QStringList& paths, Callback done);
    void Clear();
    // Some measurement has not been handed over yet.
    bool Busy() const { return !mCallbacks.isEmpty(); }

signals:
    // The last measurement added has been handed over.
    void Idle();

private:
    struct Job {
        quint64 id;
        QStringList paths;
    };

    void Run();
    void Deliver(quint64 id, uint64_t bytes);

    // Owned by the queue's thread of the event loop.
    QHash<quint64, Callback> mCallbacks;
    quint64 mNextId = 0;

    // Shared with the worker thread, under mMutex.
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mJobs;
    bool mStopping = false;
    std::atomic<bool> mCancelWalk = false;
    std::thread mThread;
};
