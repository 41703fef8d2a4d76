#pragma once

#include <QPushButton>

// The framework's push button; a click raises Action to the owner.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
};
