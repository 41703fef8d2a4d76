#pragma once

#include "framework/Canvas.h"

// The drawn toolbar. Its window hands it the active state instead of
// redrawing it.
class CanvasToolbarController : public Canvas {
    Q_OBJECT
public:
    explicit CanvasToolbarController(QWidget* parent = nullptr);

    // Takes the active state of its window or pane; it changes nothing.
    virtual void Enable(bool active);
};
