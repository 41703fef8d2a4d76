#pragma once

#include "framework/Picture.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

// The graphics context a list hands to its cell painting: the painter moved to
// the cell's top-left corner and clipped to the cell, the cell's size, and the
// text style (font, size, bold, italic, underline, colour) that the drawing
// calls use. Font names are the layout's ("System", "SmallSystem", "Monaco");
// a text size of 0 is the font's own size, any other a size in pixels.
class CellGraphics {
public:
    CellGraphics(QPainter& painter, int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    QColor ForeColor() const { return mForeColor; }
    void SetForeColor(const QColor& color) { mForeColor = color; }
    QString TextFont() const { return mTextFont; }
    void SetTextFont(const QString& name) { mTextFont = name; }
    int TextSize() const { return mTextSize; }
    void SetTextSize(int size) { mTextSize = size; }
    bool Bold() const { return mBold; }
    void SetBold(bool bold) { mBold = bold; }
    bool Italic() const { return mItalic; }
    void SetItalic(bool italic) { mItalic = italic; }
    bool Underline() const { return mUnderline; }
    void SetUnderline(bool underline) { mUnderline = underline; }
    // Drawing in the current colour.
    void FillRect(int x, int y, int width, int height);
    void FillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawPicture(const Picture& picture, int x, int y);
    // Draws the text with its baseline at y. A wrap width above 0 keeps the
    // text to that width: with condense it stays on one line, shortened with an
    // ellipsis, else it wraps onto further lines.
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0, bool condense = false);

    // Measures in the current text style.
    double StringWidth(const QString& text) const;
    // The height of the text wrapped at the width.
    double StringHeight(const QString& text, int wrapWidth) const;
    int TextHeight() const;
    int TextAscent() const;

private:
    // The font that the text style gives.
    QFont Font() const;

    QPainter& mPainter;
    int mWidth;
    int mHeight;
    QColor mForeColor = Qt::black;
    QString mTextFont = QStringLiteral("System");
    int mTextSize = 0;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
};
