#pragma once

// For the start-up benchmark, which starts the program and a bare Qt window
// alike: with VANTOR_QUIT_WHEN_PAINTED set, the program ends once its first
// window has been painted and the picture handed to the window system, or,
// when VANTOR_QUIT_AFTER_PAINT_MS holds a number of milliseconds, that long
// after. When VANTOR_QUIT_WHEN_PAINTED holds the number of an open file
// descriptor, one byte is written to it at the moment of the paint, so that
// the benchmark times the start and not the ending. Only Qt is used, so the
// bare window includes it too.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <unistd.h>

namespace QuitWhenPainted {

class Watch : public QObject {
public:
    Watch(int descriptor, int quitAfterMs) : mDescriptor(descriptor), mQuitAfterMs(quitAfterMs) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !mSeen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            mSeen = true;
            // Runs once the painting of the window and its flush are over.
            QTimer::singleShot(0, this, [this] {
                if (mDescriptor >= 0 && ::write(mDescriptor, "p", 1) != 1)
                    mDescriptor = -1;
                if (mQuitAfterMs > 0)
                    QTimer::singleShot(mQuitAfterMs, this, &QCoreApplication::quit);
                else
                    QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    int mDescriptor;
    int mQuitAfterMs;
    bool mSeen = false;
};

// Installs the watch when the variable is set.
inline void InstallWhenAsked(QApplication& application) {
    if (!qEnvironmentVariableIsSet("VANTOR_QUIT_WHEN_PAINTED"))
        return;
    bool number = false;
    const int descriptor = qEnvironmentVariableIntValue("VANTOR_QUIT_WHEN_PAINTED", &number);
    const int quitAfterMs = std::max(0, qEnvironmentVariableIntValue("VANTOR_QUIT_AFTER_PAINT_MS"));
    application.installEventFilter(new Watch(number ? descriptor : -1, quitAfterMs));
}

} // namespace QuitWhenPainted
