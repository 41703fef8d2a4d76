/*
 * Draws the alert picture at the origin when it loads; Paint is not passed on.
 */
#include "ui/controls/AlertCanvas.h"

#include "core/GlobalImages.h"

#include <QPainter>

AlertCanvas::AlertCanvas(QWidget* parent) : Canvas(parent) {}

void AlertCanvas::Event_Paint(QPainter& g) {
    if (const PictureRef alert = GlobalImages::picTypeAlert())
        g.drawImage(QPoint(0, 0), *alert);
}
