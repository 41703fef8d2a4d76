#pragma once

#include <QImage>

class QPainter;

namespace PictureTiling {

// Draws the tile at its own size at x = first, first + its width, ... while x
// is at most last, all at the top edge y. A tile that is missing or has no
// width draws nothing, so a damaged picture never stalls a paint.
void DrawAcross(QPainter& g, const QImage& tile, int first, int last, int y);

} // namespace PictureTiling
