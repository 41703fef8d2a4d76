#pragma once

#include "framework/Canvas.h"

// The program's icon (the picture picAppIcon) at the top left of a 64 x 64
// canvas, at the picture's own size; nothing when the picture cannot be
// loaded. Paint is raised to its window afterwards, in either case, so the
// window draws over the icon.
class ApplicationIconCanvas : public Canvas {
    Q_OBJECT
public:
    explicit ApplicationIconCanvas(QWidget* parent = nullptr);

protected:
    void Event_Paint(QPainter& g) override;
};
