#include "framework/PushButton.h"

#include "framework/Control.h"

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { Events::Raise(this, "Action"); });
}
