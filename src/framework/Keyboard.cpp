/*
 * Reads the live keyboard state, and turns a key press into the framework's one-character key
 * text, giving fixed codes to keys that type nothing.
 */
#include "framework/Keyboard.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>

namespace Keyboard {
bool AsyncOptionKey() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

QString KeyText(const QKeyEvent& event) {
    // Shift+Tab arrives as Key_Backtab and gets Tab's code 9.
    static const QHash<int, char16_t> codes = {
        {Qt::Key_Enter, 3},   {Qt::Key_Return, 13}, {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9}, {Qt::Key_Escape, 27}, {Qt::Key_Left, 28},     {Qt::Key_Right, 29},
        {Qt::Key_Up, 30},     {Qt::Key_Down, 31},   {Qt::Key_Delete, 127},  {Qt::Key_Home, 1},
        {Qt::Key_End, 4},     {Qt::Key_PageUp, 11}, {Qt::Key_PageDown, 12},
    };
    if (const auto code = codes.constFind(event.key()); code != codes.constEnd())
        return QString(QChar(*code));
    // Any other key gives its first typed character, or empty text for a key that types nothing.
    return event.text().left(1);
}
} // namespace Keyboard
