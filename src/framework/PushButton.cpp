#include "framework/PushButton.h"

#include "framework/Control.h"

#include <QShortcut>

namespace {
const char* const kDefaultKeyName = "vantorDefaultKey";
} // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { Events::Raise(this, "Action"); });
}

void PushButton::SetDefault(bool isDefault) {
    setDefault(isDefault);
    for (QShortcut* key : findChildren<QShortcut*>(kDefaultKeyName, Qt::FindDirectChildrenOnly))
        delete key;
    if (!isDefault)
        return;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setObjectName(kDefaultKeyName);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (isEnabled() && isVisible())
                click();
        });
    }
}
