#pragma once

#include <QCheckBox>

// The framework's checkbox. Every change of its check state, by a click or by
// the program, raises Action to the owner.
class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_CLASSINFO("Events", "Action")
public:
    explicit CheckBox(QWidget* parent = nullptr);
};
