/*
 * Wraps QPushButton so that a click raises the framework's Action event, and lets a button take
 * window-wide default or cancel keys. Each role's shortcuts are child objects tagged with that
 * role's object name, so setting a role again deletes the earlier ones instead of stacking
 * duplicates.
 */
#include "framework/PushButton.h"

#include "framework/Control.h"

#include <QShortcut>

namespace {
const char* const kDefaultKeyName = "vantorDefaultKey";
const char* const kCancelKeyName = "vantorCancelKey";

// Replaces the button's shortcuts of that name with the keys, each pressing
// the button while it is enabled and visible.
void SetKeys(PushButton* button, const char* name, const QList<QKeySequence>& keys) {
    // Only direct children with this role's name are deleted, so the other role's shortcuts stay.
    for (QShortcut* key : button->findChildren<QShortcut*>(name, Qt::FindDirectChildrenOnly))
        delete key;
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, button);
        shortcut->setObjectName(name);
        // Window context makes the key work wherever focus lies in the button's window.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            // A disabled or hidden button ignores the key.
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
}
} // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { Events::Raise(this, "Action"); });
}

void PushButton::SetDefault(bool isDefault) {
    setDefault(isDefault);
    // Both Return and the keypad's Enter are bound.
    SetKeys(this, kDefaultKeyName,
            isDefault ? QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}
                      : QList<QKeySequence>{});
}

void PushButton::SetCancel(bool isCancel) {
    SetKeys(this, kCancelKeyName,
            isCancel
                ? QList<QKeySequence>{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_Period)}
                : QList<QKeySequence>{});
}
