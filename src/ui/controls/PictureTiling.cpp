/*
 * Repeats one image from left to right along a single row, each copy starting where the previous
 * one ends.
 */
#include "ui/controls/PictureTiling.h"

#include <QPainter>

namespace PictureTiling {

void DrawAcross(QPainter& g, const QImage& tile, int first, int last, int y) {
    const int step = tile.width();
    if (tile.isNull() || step < 1)
        return;
    for (int x = first; x <= last; x += step)
        g.drawImage(x, y, tile);
}

} // namespace PictureTiling
