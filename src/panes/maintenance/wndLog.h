#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

class TextAreaUndo;

// The window's controls, each with its class.
#define VANTOR_LOG_CONTROLS(X) X(TextAreaUndo, txtLog)

// The "Results" window: one editable text area that fills the window and
// shows a block of a tool's output. The caller makes the window, sets the
// text and shows it; each use is a window of its own, listed in the Window
// menu while it is open, and nothing of it is kept after it closes.
class wndLog : public WindowXPN {
    Q_OBJECT
public:
    wndLog();

    VANTOR_LOG_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
};
