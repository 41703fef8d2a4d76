// What each of the build's tools and each test program does before it makes
// its application object, so that it says nothing when all is well:
// - it draws offscreen unless another platform is named;
// - Qt keeps its runtime files in the build's own folder (VANTOR_RUNTIME_DIR,
//   made by Qt with mode 0700), not in one of the session's or in /tmp;
// - the offscreen platform's notes that it cannot do something for a window
//   (raise it, pass its size limits on, grab the keyboard for a menu) are
//   left out: the program asks for these as it would on a desktop, and they
//   change nothing in what is drawn. Every other message passes on as it was.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ToolStart {

inline QtMessageHandler gPassOn = nullptr;

inline void LeaveOutOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
    static const QLatin1String notes[] = {
        QLatin1String("This plugin does not support raise()"),
        QLatin1String("This plugin does not support propagateSizeHints()"),
        QLatin1String("This plugin does not support grabbing the keyboard"),
    };
    if (type == QtWarningMsg)
        for (QLatin1String note : notes)
            if (message == note)
                return;
    gPassOn(type, context, message);
}

inline void Prepare() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", VANTOR_RUNTIME_DIR);
    gPassOn = qInstallMessageHandler(LeaveOutOffscreenNotes);
}

} // namespace ToolStart
