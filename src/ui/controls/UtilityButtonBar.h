#pragma once

#include "framework/Canvas.h"

// The drawn bar of small utility buttons.
class UtilityButtonBar : public Canvas {
    Q_OBJECT
public:
    explicit UtilityButtonBar(QWidget* parent = nullptr);
};
