/*
 * Wraps a QPainter for one cell's drawing, taking pen, brush and font from a stored colour and
 * text style. Font() turns that style into a QFont through ControlFont, and the drawing and
 * measuring calls all use it, so a caller sets the style first, then measures and draws. The calls
 * that change the painter's pen, brush, font or hints save and restore it, so each later call
 * starts from the painter as it was handed in.
 */
#include "framework/CellGraphics.h"

#include "framework/Control.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

CellGraphics::CellGraphics(QPainter& painter, int width, int height)
    : mPainter(painter), mWidth(width), mHeight(height) {}

// Starts from the layout font of that name; a text size of 0 keeps that font's own size (13 pixels
// for System), and any other size replaces it in pixels.
QFont CellGraphics::Font() const {
    QFont font = ControlFont(mTextFont);
    if (mTextSize > 0)
        font.setPixelSize(mTextSize);
    font.setBold(mBold);
    font.setItalic(mItalic);
    font.setUnderline(mUnderline);
    return font;
}

void CellGraphics::FillRect(int x, int y, int width, int height) {
    // A zero or negative width or height draws nothing.
    if (width > 0 && height > 0)
        mPainter.fillRect(x, y, width, height, mForeColor);
}

void CellGraphics::FillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
    if (width <= 0 || height <= 0)
        return;
    // Saving first keeps the antialiasing, empty pen and brush set here from reaching later
    // drawing calls.
    mPainter.save();
    mPainter.setRenderHint(QPainter::Antialiasing);
    mPainter.setPen(Qt::NoPen);
    mPainter.setBrush(mForeColor);
    // The arc sizes are full ellipse sizes while Qt takes radii: an arcWidth of 8 gives a corner
    // radius of 4.
    mPainter.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2.0, arcHeight / 2.0);
    mPainter.restore();
}

void CellGraphics::DrawLine(int x1, int y1, int x2, int y2) {
    mPainter.save();
    // Pen width 0 is Qt's one-pixel cosmetic pen; with antialiasing off the line stays on whole
    // pixels.
    mPainter.setRenderHint(QPainter::Antialiasing, false);
    mPainter.setPen(QPen(mForeColor, 0));
    mPainter.drawLine(x1, y1, x2, y2);
    mPainter.restore();
}

void CellGraphics::DrawPicture(const Picture& picture, int x, int y) {
    mPainter.drawImage(x, y, picture);
}

void CellGraphics::DrawString(const QString& text, int x, int y, int wrapWidth, bool condense) {
    mPainter.save();
    const QFont font = Font();
    mPainter.setFont(font);
    mPainter.setPen(mForeColor);
    // Measured on the painter's own device, so the ellipsis width and the ascent match what is
    // drawn.
    const QFontMetricsF metrics(font, mPainter.device());
    if (wrapWidth <= 0) {
        mPainter.drawText(QPointF(x, y), text);
    } else if (condense) {
        mPainter.drawText(QPointF(x, y), metrics.elidedText(text, Qt::ElideRight, wrapWidth));
    } else {
        // The box's top sits one ascent above y so the first line's baseline lands on y: with an
        // ascent of 10 and y of 20 the box starts at 10. Its large height leaves the line count to
        // the wrapping.
        const QRectF box(x, y - metrics.ascent(), wrapWidth, 1000000);
        mPainter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    mPainter.restore();
}

double CellGraphics::StringWidth(const QString& text) const {
    return QFontMetricsF(Font()).horizontalAdvance(text);
}

double CellGraphics::StringHeight(const QString& text, int wrapWidth) const {
    const QFontMetricsF metrics(Font());
    return metrics.boundingRect(QRectF(0, 0, wrapWidth, 1000000), Qt::TextWordWrap, text).height();
}

int CellGraphics::TextHeight() const {
    // Rounded to the nearest whole pixel: a line height of 15.6 gives 16.
    return int(std::lround(QFontMetricsF(Font()).height()));
}

int CellGraphics::TextAscent() const {
    return int(std::lround(QFontMetricsF(Font()).ascent()));
}
