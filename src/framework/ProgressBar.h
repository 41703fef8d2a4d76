#pragma once

#include <QProgressBar>

// The framework's progress bar: a bar filled to Value of Maximum, without a
// percentage text. A maximum of 0 shows the platform's busy bar.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int value);
    int Maximum() const { return maximum(); }
    void SetMaximum(int maximum);
};
