#pragma once

#include <QCheckBox>

// The framework's checkbox. Every change of its check state, by a click or by
// the program, raises Action to the owner.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
};
