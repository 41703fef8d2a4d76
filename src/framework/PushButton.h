#pragma once

#include <QPushButton>

// The framework's push button; a click raises Action to the owner.
class PushButton : public QPushButton {
    Q_OBJECT
    Q_CLASSINFO("Events", "Action")
public:
    explicit PushButton(QWidget* parent = nullptr);

    // The default button of its window: drawn as such, and Return or Enter
    // pressed anywhere in the window presses it while it is enabled.
    void SetDefault(bool isDefault);
    // The cancel button of its window: Escape or Cmd-period pressed anywhere
    // in the window presses it while it is enabled.
    void SetCancel(bool isCancel);
};
