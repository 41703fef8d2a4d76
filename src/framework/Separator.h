#pragma once

#include <QWidget>

// The framework's separator: an etched rule, a dark line over a light one,
// across the control's width (horizontal) or down its height (vertical, when
// it is higher than wide).
class Separator : public QWidget {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
