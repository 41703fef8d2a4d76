#pragma once

#include "ui/controls/CanvasToolbarItem.h"

class MenuItem;

// The item that closes a canvas toolbar. It keeps its Open, Paint, MouseDown
// and MouseUp to itself and answers 0 for its width; the owner hears only its
// MouseEnter and MouseExit (and the canvas events neither class handles).
class CanvasToolbarEndcap : public CanvasToolbarItem {
    Q_OBJECT
public:
    explicit CanvasToolbarEndcap(QWidget* parent = nullptr);

    MenuItem* menu = nullptr;

    // Has no effect.
    void Enable(bool enabled);

protected:
    void Event_Open() override {}
    int32_t Event_GetSubWidth() override { return 0; }
    bool Event_MouseDown(int32_t, int32_t) override { return false; }
    void Event_MouseUp(int32_t, int32_t) override {}
    void Event_Paint(QPainter&) override {}
};
