/*
 * Keeps a task's start time, its chain of follow-up tasks and a weak reference to its item. Start
 * stamps the clock before raising Started, and RunTime measures from that stamp. NextTask and
 * InChain walk the singly linked chain through pNextTask.
 */
#include "ui/windows/AKTask.h"

#include "framework/NilObjectException.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <limits>

// Identifiers are drawn at random, not counted, so Operator_Compare matches tasks by this drawn
// number and not by object.
AKTask::AKTask() : mIdentifier(Rand(1, std::numeric_limits<int32_t>::max())) {}

void AKTask::Start() {
    // The stamp comes first so that RunTime read inside Started is measured from this start.
    pStartTime = Microseconds();
    Started();
}

double AKTask::StartTime() const {
    return pStartTime;
}

// Before Start, pStartTime is 0, so this returns the raw clock reading.
double AKTask::RunTime() const {
    return Microseconds() - pStartTime;
}

bool AKTask::HasStarted() const {
    return pStartTime != 0;
}

void AKTask::NextTask(const std::shared_ptr<AKTask>& task) {
    // A task already in this chain, or one whose own chain leads back here,
    // would make the chain loop and never leave the task list.
    if (!task || InChain(task.get()) || task->InChain(this))
        return;
    // Walks to the last link: appending C to A → B gives A → B → C. Appending B again, or a C
    // whose own chain reaches A, was refused above.
    AKTask* last = this;
    while (last->pNextTask)
        last = last->pNextTask.get();
    last->pNextTask = task;
}

const std::shared_ptr<AKTask>& AKTask::NextTask() const {
    return pNextTask;
}

bool AKTask::InChain(const AKTask* task) const {
    for (const AKTask* link = this; link; link = link->pNextTask.get()) {
        if (link == task)
            return true;
    }
    return false;
}

QObject* AKTask::Item() const {
    return pItem;
}

void AKTask::Item(QObject* value) {
    if (!value)
        throw NilObjectException("AKTask must receive a non-nil item to animate.");
    pItem = value;
}

void AKTask::Perform(bool) {
    throw NilObjectException("Subclasses of AKTask must override the Perform method.");
}

bool AKTask::HasCompleted() {
    throw NilObjectException("Subclasses of AKTask must override the HasCompleted method.");
}

// This is not an ordering: any different identifier gives -1.
int32_t AKTask::Operator_Compare(const AKTask* other) const {
    if (!other)
        return 1;
    return other->UniqueID() == UniqueID() ? 0 : -1;
}

int32_t AKTask::UniqueID() const {
    return mIdentifier;
}

// One static generator serves every task.
int32_t AKTask::Rand(int32_t minimum, int32_t maximum) {
    // The kit's own generator, not the program's shared one.
    static Random generator;
    return generator.InRange(minimum, maximum);
}
