#include "framework/Canvas.h"

#include "framework/Control.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::Invalidate(bool /*eraseBackground*/) {
    update();
}

void Canvas::Event_Paint(QPainter& g) {
    QPainter* graphics = &g;
    Events::Raise(this, "Paint", {Events::Arg(graphics)});
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Event_Paint(g);
}
