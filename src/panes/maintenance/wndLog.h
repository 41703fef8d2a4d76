#pragma once

#include "ui/windows/WindowXPN.h"

class TextAreaUndo;

// The "Results" window: one editable text area that fills the window and
// shows a block of a tool's output. The caller makes the window, sets the
// text and shows it; each use is a window of its own, listed in the Window
// menu while it is open, and nothing of it is kept after it closes.
class wndLog : public WindowXPN {
    Q_OBJECT
public:
    wndLog();

    TextAreaUndo* txtLog() const;
};
