/*
 * Paints a two-pixel etched rule along the top or left edge of the widget, choosing the direction
 * from the widget's shape.
 */
#include "framework/Separator.h"

#include <QPainter>

Separator::Separator(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Separator::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // A square widget counts as horizontal.
    const bool vertical = height() > width();
    const QColor dark(0, 0, 0, 64), light(255, 255, 255, 191);
    if (vertical) {
        painter.fillRect(0, 0, 1, height(), dark);
        painter.fillRect(1, 0, 1, height(), light);
    } else {
        painter.fillRect(0, 0, width(), 1, dark);
        painter.fillRect(0, 1, width(), 1, light);
    }
}
