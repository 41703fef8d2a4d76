#pragma once

#include "framework/Canvas.h"

// The alert sign: paints the picture picTypeAlert at its top left corner on
// every paint (nothing while the picture cannot be loaded) and handles no
// other event.
class AlertCanvas : public Canvas {
    Q_OBJECT
    Q_CLASSINFO("OptionalEvents", "")
public:
    explicit AlertCanvas(QWidget* parent = nullptr);

protected:
    void Event_Paint(QPainter& g) override;
};
