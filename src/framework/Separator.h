#pragma once

#include <QFrame>

// The framework's separator: a thin etched rule, horizontal when the control
// is wider than high, vertical otherwise.
class Separator : public QFrame {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
