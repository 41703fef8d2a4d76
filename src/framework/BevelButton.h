#pragma once

#include <QToolButton>

// The framework's bevel button; a click raises Action to the owner.
class BevelButton : public QToolButton {
    Q_OBJECT
    Q_CLASSINFO("Events", "Action")
public:
    explicit BevelButton(QWidget* parent = nullptr);
};
