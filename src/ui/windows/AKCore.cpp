#include "ui/windows/AKCore.h"

#include "framework/NilObjectException.h"
#include "framework/Window.h"
#include "ui/windows/AKMoveTask.h"
#include "ui/windows/AKTask.h"
#include "ui/windows/AKTimer.h"

#include <QWidget>
#include <algorithm>

namespace AKCore {

namespace {

constexpr int TimerPeriodMs = 10;

AKTimer* gAnimTimer = nullptr;

bool IsQueued(const AKTask& task) {
    const std::vector<std::shared_ptr<AKTask>>& tasks = Tasks();
    return std::any_of(tasks.begin(), tasks.end(),
                       [&](const std::shared_ptr<AKTask>& running) { return running->InChain(&task); });
}

} // namespace

std::vector<std::shared_ptr<AKTask>>& Tasks() {
    static std::vector<std::shared_ptr<AKTask>> tasks;
    return tasks;
}

AKTimer* AnimTimer() {
    return gAnimTimer;
}

void Run(const std::shared_ptr<AKTask>& task) {
    // A task queued twice would be chained behind itself and never finish.
    if (!task || IsQueued(*task))
        return;
    if (!gAnimTimer)
        Start();
    std::vector<std::shared_ptr<AKTask>>& tasks = Tasks();
    for (const std::shared_ptr<AKTask>& running : tasks) {
        if (running->Item() == task->Item()) {
            running->NextTask(task);
            return;
        }
    }
    tasks.push_back(task);
}

void Start() {
    if (gAnimTimer)
        return;
    gAnimTimer = new AKTimer;
    gAnimTimer->setInterval(TimerPeriodMs);
    gAnimTimer->setSingleShot(false);
    gAnimTimer->start();
}

void Stop() {
    if (!gAnimTimer)
        throw NilObjectException();
    gAnimTimer->stop();
    // Stop runs inside the timer's own tick, so the timer goes once that is over.
    gAnimTimer->deleteLater();
    gAnimTimer = nullptr;
}

double FramePeriod() {
    return 1000000.0 / FPS;
}

AKRect CreateRect(int32_t top, int32_t left, int32_t height, int32_t width) {
    AKRect rect;
    rect.Left = left;
    rect.Top = top;
    rect.Width = width;
    rect.Height = height;
    return rect;
}

AKRect AKBounds(const QWidget& item) {
    // A framework window's menu bar and toolbar lie outside its content area.
    if (const auto* window = qobject_cast<const Window*>(&item))
        return AKRect{window->Left(), window->Top(), window->Width(), window->Height()};
    const QRect bounds = item.geometry();
    return AKRect{bounds.left(), bounds.top(), bounds.width(), bounds.height()};
}

void AKBounds(QWidget& item, const AKRect& rect) {
    if (auto* window = qobject_cast<Window*>(&item)) {
        window->SetWidth(rect.Width);
        window->SetHeight(rect.Height);
        window->SetTop(rect.Top);
        window->SetLeft(rect.Left);
        return;
    }
    // One field at a time, each on the item as it is by then. A window's
    // geometry is its content area, as the rectangle's is, so the position is
    // set through the geometry (move() would place the window's frame).
    item.resize(rect.Width, item.height());
    item.resize(item.width(), rect.Height);
    const auto place = [&item](auto change) {
        QRect bounds = item.geometry();
        change(bounds);
        item.setGeometry(bounds);
    };
    place([&](QRect& bounds) { bounds.moveTop(rect.Top); });
    place([&](QRect& bounds) { bounds.moveLeft(rect.Left); });
}

std::shared_ptr<AKMoveTask> NewMoveTask(QWidget* window) {
    return std::make_shared<AKMoveTask>(window);
}

void Animate(QWidget* window, const AKRect& rect, double duration, int32_t easing) {
    if (!window)
        throw NilObjectException();
    const std::shared_ptr<AKMoveTask> task = NewMoveTask(window);
    task->Duration = duration;
    task->NewRect = rect;
    task->EasingMethod = easing;
    Run(task);
}

} // namespace AKCore
