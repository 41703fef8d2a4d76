/*
 * Runs DirectorySize measurements one job at a time on a single worker thread, which the first Add
 * starts, and hands each result back to the event loop through a queued call to Deliver. The
 * callbacks stay on the calling thread, keyed by job id. Only the job list, the stop flag and the
 * cancel flag cross to the worker, and they are guarded by mMutex.
 */
#include "platform/DirectorySizeQueue.h"

#include "platform/DirectorySize.h"

DirectorySizeQueue::DirectorySizeQueue(QObject* parent) : QObject(parent) {}

DirectorySizeQueue::~DirectorySizeQueue() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
        mJobs.clear();
        // Setting this stops a walk under way, so the join below does not wait for a whole folder
        // tree.
        mCancelWalk = true;
    }
    mWake.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void DirectorySizeQueue::Add(const QStringList& paths, Callback done) {
    // Ids only grow, so a Deliver for a job that Clear dropped cannot find a callback added after
    // it.
    const quint64 id = mNextId++;
    mCallbacks.insert(id, std::move(done));
    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back({id, paths});
        if (!mThread.joinable())
            mThread = std::thread(&DirectorySizeQueue::Run, this);
    }
    mWake.notify_one();
}

void DirectorySizeQueue::Clear() {
    mCallbacks.clear();
    const std::lock_guard lock(mMutex);
    mJobs.clear();
    mCancelWalk = true;
}

void DirectorySizeQueue::Run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mStopping)
            return;
        const Job job = std::move(mJobs.front());
        mJobs.pop_front();
        // Taken under the lock: a Clear from now on stops this walk.
        mCancelWalk = false;
        lock.unlock();
        // Called without the lock so that Add and Clear are not held up for the length of the
        // walk; a walk stopped early still yields its partial total, and Deliver finds no callback
        // for it once Clear has removed it.
        const uint64_t bytes = DirectorySize::PhysicalTotalSize(job.paths, &mCancelWalk);
        lock.lock();
        // Once the destructor has asked to stop, nothing more is posted.
        if (!mStopping)
            QMetaObject::invokeMethod(
                this, [this, id = job.id, bytes] { Deliver(id, bytes); }, Qt::QueuedConnection);
    }
}

void DirectorySizeQueue::Deliver(quint64 id, uint64_t bytes) {
    // A measurement dropped by Clear has no callback any more.
    const auto callback = mCallbacks.constFind(id);
    if (callback == mCallbacks.constEnd())
        return;
    const Callback done = callback.value();
    mCallbacks.erase(callback);
    done(bytes);
    if (mCallbacks.isEmpty())
        emit Idle();
}
