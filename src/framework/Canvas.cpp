/*
 * Paints an optional backdrop at the origin, then raises Paint with the same painter so the owner
 * draws on top.
 */
#include "framework/Canvas.h"

#include "framework/Control.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::Invalidate(bool /*eraseBackground*/) {
    update();
}

void Canvas::SetBackdrop(const PictureRef& picture) {
    mBackdrop = picture;
    // Dropping the cached conversion makes the next paint convert the new picture.
    mDrawnBackdrop = QImage();
    update();
}

void Canvas::Event_Paint(QPainter& g) {
    QPainter* graphics = &g;
    // The painter is valid only during this paint event.
    Events::Raise(this, "Paint", {Events::Arg(graphics)});
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    if (mBackdrop) {
        if (mDrawnBackdrop.isNull())
            mDrawnBackdrop = mBackdrop->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        g.drawImage(0, 0, mDrawnBackdrop);
    }
    Event_Paint(g);
}
