#pragma once

#include "framework/Window.h"

#include <QTimer>
#include <functional>

// Does what the user does in a modal window that the code under test may
// show: while this object lives, the action runs once on the frontmost window
// of the kind as soon as it is up, which is inside the window's modal loop.
// Until then the event loop may run as often as it likes.
template <class Kind> class WhenShown {
public:
    explicit WhenShown(std::function<void(Kind*)> action) {
        QObject::connect(&mTimer, &QTimer::timeout, [this, action] {
            auto* window = qobject_cast<Kind*>(Window::WindowAt(0));
            if (!window || window->IsClosed() || !window->isVisible())
                return;
            mTimer.stop();
            mShown = true;
            action(window);
        });
        mTimer.start(0);
    }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

    // The window was up and the action has run.
    bool Shown() const { return mShown; }

private:
    QTimer mTimer;
    bool mShown = false;
};
