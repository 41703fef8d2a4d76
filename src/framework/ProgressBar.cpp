/*
 * Keeps the bar's range at 0 to a non-negative maximum and clamps each value into that range
 * before Qt sees it.
 */
#include "framework/ProgressBar.h"

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void ProgressBar::SetValue(int value) {
    setValue(qBound(0, value, qMax(0, maximum())));
}

void ProgressBar::SetMaximum(int maximum) {
    setRange(0, qMax(0, maximum));
}
