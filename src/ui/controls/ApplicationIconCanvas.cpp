/*
 * Draws the program icon at the origin when it loads, then runs the base Paint, which draws over
 * it.
 */
#include "ui/controls/ApplicationIconCanvas.h"

#include "core/GlobalImages.h"

#include <QPainter>

ApplicationIconCanvas::ApplicationIconCanvas(QWidget* parent) : Canvas(parent) {}

void ApplicationIconCanvas::Event_Paint(QPainter& g) {
    if (const PictureRef icon = GlobalImages::picAppIcon())
        g.drawImage(QPoint(0, 0), *icon);
    Canvas::Event_Paint(g);
}
