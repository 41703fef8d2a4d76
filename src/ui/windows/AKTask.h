#pragma once

#include "ui/windows/AKCore.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>

// An animation of one item: it knows when it started, applies a frame or its
// end state and says whether it has completed. Subclasses replace Perform and
// HasCompleted. The item is held weakly: once it is destroyed, Item() is null.
class AKTask {
public:
    AKTask();
    virtual ~AKTask() = default;
    AKTask(const AKTask&) = delete;
    AKTask& operator=(const AKTask&) = delete;

    // Records the start time and raises Started.
    void Start();
    double StartTime() const;
    // Microseconds since the start, read afresh on every call.
    double RunTime() const;
    bool HasStarted() const;

    // Appends the task at the end of this task's chain. A missing task, or one
    // that would make the chain run into itself, changes nothing.
    void NextTask(const std::shared_ptr<AKTask>& task);
    const std::shared_ptr<AKTask>& NextTask() const;
    // Whether task is this task or one chained behind it.
    bool InChain(const AKTask* task) const;

    QObject* Item() const;

    // Applies one frame (final false) or the end state (final true).
    virtual void Perform(bool final);
    virtual bool HasCompleted();

    // 1 when other is missing, 0 when it has this task's identifier, -1 otherwise.
    int32_t Operator_Compare(const AKTask* other) const;
    int32_t UniqueID() const;

    // The clock value right after the last frame; written by the frame pump.
    double LastFrameTime = 0;
    AKCompletionDelegate OnCompleteAction;

protected:
    // Only subclasses set the item; a missing item is refused.
    void Item(QObject* value);
    // Raised by Start, once the start time is recorded.
    virtual void Started() {}

private:
    static int32_t Rand(int32_t minimum, int32_t maximum);

    double pStartTime = 0;
    std::shared_ptr<AKTask> pNextTask;
    QPointer<QObject> pItem;
    int32_t mIdentifier = 0;
};
