#pragma once

#include "framework/Canvas.h"

// The alert sign (the picture picTypeAlert) at the top left of a 16 x 16
// canvas, at the picture's own size; nothing when the picture cannot be
// loaded. It keeps its Paint event to itself, so its window cannot draw on it.
class AlertCanvas : public Canvas {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "")
public:
    explicit AlertCanvas(QWidget* parent = nullptr);

protected:
    void Event_Paint(QPainter& g) override;
};
