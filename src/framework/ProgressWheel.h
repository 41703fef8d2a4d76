#pragma once

#include <QTimer>
#include <QWidget>

// The framework's busy wheel: spokes whose shading turns round while the
// wheel is visible.
class ProgressWheel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer mTurn;
    int mStep = 0;
};
