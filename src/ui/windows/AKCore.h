#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class AKTask;
class AKMoveTask;
class AKTimer;

// A rectangle of the animation kit, in the coordinates of the item it belongs
// to: a window's content area on the screen, a control's place in its parent.
struct AKRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const AKRect&) const = default;
};

// Called with a task once it has finished.
using AKCompletionDelegate = std::function<void(const std::shared_ptr<AKTask>&)>;

// The animation kit: running tasks are stepped from one repeating timer, which
// exists only while there are tasks. Each task gets at most one frame per frame
// period, and an item is animated by one task at a time: a further task for it
// waits in a chain behind the running one.
namespace AKCore {

// Frames per second of every task.
constexpr int32_t FPS = 32;

// The running tasks, in the order in which they were run.
std::vector<std::shared_ptr<AKTask>>& Tasks();
// The frame timer; none while no task runs.
AKTimer* AnimTimer();

// Queues the task: behind the running task of the same item, or at the end of
// the list. A missing task, or one already queued or chained, is ignored.
void Run(const std::shared_ptr<AKTask>& task);
// Makes and starts the frame timer (every 10 ms) unless one exists.
void Start();
// Switches the frame timer off and releases it; there must be one.
void Stop();
// Microseconds between two frames of one task.
double FramePeriod();

// The arguments come in the order top, left, height, width.
AKRect CreateRect(int32_t top, int32_t left, int32_t height, int32_t width);

// The bounds of a window's content area or of a control.
AKRect AKBounds(const QWidget& item);
// Sets the width, then the height, then the top, then the left: a window is
// resized where it stands and then moved.
void AKBounds(QWidget& item, const AKRect& rect);

// A move task for the window whose target is where the window is now; not run.
std::shared_ptr<AKMoveTask> NewMoveTask(QWidget* window);
// Moves and resizes the window to rect over duration seconds along the easing
// curve numbered easing, from the next tick on; returns at once. When the
// window is already animated, this animation follows the running one.
void Animate(QWidget* window, const AKRect& rect, double duration, int32_t easing);

} // namespace AKCore
