#pragma once

#include "framework/Canvas.h"

// The alert sign: the picture picTypeAlert painted at the canvas's top left
// corner, at its own size. It raises no event.
class AlertCanvas : public Canvas {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "")
public:
    explicit AlertCanvas(QWidget* parent = nullptr);

protected:
    void Event_Paint(QPainter& g) override;
};
