#pragma once

#include <QString>

class QPainter;

namespace DrawnText {

// Draws the text on one line from x at the baseline, within width pixels:
// shortened with an ellipsis where it is wider, and cut at the edge where not
// even the ellipsis fits. A width below 1 draws nothing.
void DrawCondensed(QPainter& g, int x, int baseline, const QString& text, int width);

} // namespace DrawnText
