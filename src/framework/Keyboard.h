#pragma once

// The state of the keyboard at this moment, not as the current event saw it.
namespace Keyboard {
// The Option key (Alt on this platform) is held down.
bool AsyncOptionKey();
} // namespace Keyboard
