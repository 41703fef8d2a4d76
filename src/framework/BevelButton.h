#pragma once

#include <QToolButton>

// The framework's bevel button; a click raises Action to the owner.
class BevelButton : public QToolButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
};
