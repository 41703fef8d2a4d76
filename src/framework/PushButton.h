#pragma once

#include <QPushButton>

// The framework's push button; a click raises Action to the owner.
class PushButton : public QPushButton {
    Q_OBJECT
    Q_CLASSINFO("Events", "Action")
public:
    explicit PushButton(QWidget* parent = nullptr);
};
