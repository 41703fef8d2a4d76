#pragma once

#include <QString>

class QKeyEvent;

// The state of the keyboard at this moment, not as the current event saw it.
namespace Keyboard {
// The Option key (Alt on this platform) is held down.
bool AsyncOptionKey();

// The key of a key press as the framework's KeyDown event gives it: one
// character, with the framework's codes for keys that type none (3 Enter, 13
// Return, 8 Backspace, 9 Tab, 27 Escape, 28 to 31 the arrow keys left, right,
// up and down, 127 Delete, 1 Home, 4 End, 11 Page Up, 12 Page Down); empty for
// a key that is none of these and types nothing (a modifier alone).
QString KeyText(const QKeyEvent& event);
} // namespace Keyboard
