#include "ui/windows/AKTimer.h"

#include "platform/Clock.h"
#include "ui/windows/AKCore.h"
#include "ui/windows/AKTask.h"

AKTimer::AKTimer() {
    connect(this, &QTimer::timeout, this, &AKTimer::Event_Action);
}

void AKTimer::Event_Action() {
    std::vector<std::shared_ptr<AKTask>>& tasks = AKCore::Tasks();

    // The length is read again at every step: a task run meanwhile (from a
    // Started handler) is visited in this pass.
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::shared_ptr<AKTask> task = tasks[i];
        if (!task->HasStarted())
            task->Start();
        if (AKCore::FramePeriod() <= Microseconds() - task->LastFrameTime) {
            task->Perform(false);
            task->LastFrameTime = Microseconds();
        }
    }

    // From the end, so that removals and tasks run meanwhile leave the indices
    // still to come alone.
    for (size_t i = tasks.size(); i-- > 0;) {
        const std::shared_ptr<AKTask> task = tasks[i];
        if (!task->HasCompleted())
            continue;
        task->Perform(true);
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
        if (task->NextTask())
            AKCore::Run(task->NextTask());
        if (task->OnCompleteAction)
            task->OnCompleteAction(task);
    }

    if (tasks.empty())
        AKCore::Stop();
}
