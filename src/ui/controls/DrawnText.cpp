/*
 * Draws one line of text within a width, eliding or clipping it.
 */
#include "ui/controls/DrawnText.h"

#include <QFontMetrics>
#include <QPainter>

namespace DrawnText {

void DrawCondensed(QPainter& g, int x, int baseline, const QString& text, int width) {
    if (width < 1 || text.isEmpty())
        return;
    const QFontMetrics metrics(g.font());
    const QString shortened = metrics.elidedText(text, Qt::ElideRight, width);
    // An empty elision means nothing fits, so the full text is drawn clipped to one line's box;
    // save and restore undo the clip.
    if (!shortened.isEmpty()) {
        g.drawText(x, baseline, shortened);
        return;
    }
    g.save();
    g.setClipRect(x, baseline - metrics.ascent(), width, metrics.height());
    g.drawText(x, baseline, text);
    g.restore();
}

} // namespace DrawnText
