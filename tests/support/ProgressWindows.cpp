/*
 * Finds progress windows by casting each of Window's open windows, waits on their bFinished flags
 * through RunEventsUntil, and closes them.
 */
#include "support/ProgressWindows.h"

#include "settings/wndProgress.h"
#include "support/EventWait.h"

namespace ProgressWindows {

QList<wndProgress*> All() {
    QList<wndProgress*> windows;
    for (int i = 0; i < Window::WindowCount(); ++i)
        if (auto* window = qobject_cast<wndProgress*>(Window::WindowAt(i)))
            windows.append(window);
    return windows;
}

bool WaitForRuns() {
    return RunEventsUntil([] {
        for (const wndProgress* window : All())
            if (!window->bFinished)
                return false;
        return true;
    });
}

void CloseAll() {
    const QList<wndProgress*> windows = All();
    // Goes from the back window to the front one, marking each finished before closing it.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        (*it)->bFinished = true;
        (*it)->Close();
    }
}

} // namespace ProgressWindows
