#include "framework/Keyboard.h"

#include <QGuiApplication>

namespace Keyboard {
bool AsyncOptionKey() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}
} // namespace Keyboard
