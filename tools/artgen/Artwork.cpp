/*
 * Draws the program's bitmap artwork in code instead of loading image files. Drawings() builds a
 * name-to-Drawing map once; each entry is a lambda that paints its image only when called. Paint
 * makes each transparent, antialiased canvas and runs a draw callback on it. DrawFace with Texture
 * gives controls their surfaces, and Slice draws a control whole before cutting out its left,
 * middle or right piece. Icons are a tinted tile with a white glyph on a 32-unit grid, while Faded
 * and MaskOf derive disabled and mask variants from finished images.
 */
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <cstdint>

namespace Artwork {

namespace {

// ---------------------------------------------------------------- basics

QImage Paint(int width, int height, const std::function<void(QPainter&)>& draw) {
    // A QImage is not cleared when made, so the transparent fill keeps unpainted pixels clear. The
    // premultiplied format is the one QPainter draws into most directly.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting is ended before the image is handed back, not later when the painter is destroyed.
    painter.end();
    return image;
}

// Redraws the image with every pixel's alpha scaled, for example 0.5 turns alpha 255 into about
// 128.
QImage Faded(const QImage& source, qreal opacity) {
    return Paint(source.width(), source.height(), [&](QPainter& p) {
        p.setOpacity(opacity);
        p.drawImage(0, 0, source);
    });
}

// A mask picture: opaque grey, black where the source shows, white where it is
// transparent.
QImage MaskOf(const QImage& source) {
    // The mask is opaque, so the source's alpha becomes a grey level. Alpha 255 gives 0 (black),
    // alpha 0 gives 255 (white), and alpha 100 gives 155.
    QImage mask(source.size(), QImage::Format_RGB32);
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const int grey = 255 - qAlpha(argb.pixel(x, y));
            mask.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return mask;
}

// Turns a line into the filled area of its stroke. simplified() merges overlapping parts, so
// several strokes added together fill as one solid shape.
QPainterPath Stroke(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

QPainterPath Line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the outline open, so it is closed here. Stroking a closed outline, as Page
    // and AlertSign do, then goes all the way round.
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath RoundRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// ---------------------------------------------------------------- control faces

// The look of a drawn control's surface: a vertical gradient with a border,
// a light line inside the top edge (or a shadow for a pressed face) and a
// light line below the control, as if engraved into the window.
struct Face {
    // The gradient stops are at 0, 0.5 and 1 of the height.
    QColor top, middle, bottom;
    QColor borderTop, borderBottom;
    QColor innerTop;  // the line just inside the top edge
    bool innerShadow; // innerTop is a shadow (pressed) rather than a highlight
};

QColor Grey(int level, int alpha = 255) {
    return QColor(level, level, level, alpha);
}

// Top, middle and bottom of the gradient; border top and bottom; inner line.
const Face LightFace{Grey(0xFF), Grey(0xF1), Grey(0xE0), Grey(0x9C), Grey(0x7C), Grey(255, 230), false};
const Face PressedFace{Grey(0xCB), Grey(0xC4), Grey(0xBA), Grey(0x70), Grey(0x5C), Grey(0, 40), true};
const Face DarkFace{Grey(0x7A), Grey(0x5E), Grey(0x46), Grey(0x3A), Grey(0x24), Grey(255, 70), false};
// The top is darker than the middle and the inner line is a shadow, so the field looks sunken
// rather than raised.
const Face FieldFace{Grey(0xF4), Grey(0xFF), Grey(0xFF), Grey(0x88), Grey(0xAE), Grey(0, 28), true};

// A fixed, faint texture of fine horizontal lines. It depends on the row
// alone, so tiled middle pieces join their caps without a seam.
void Texture(QPainter& p, const QPainterPath& clip, const QRectF& bounds) {
    p.save();
    // The texture is clipped to the shape, so it stays inside the rounded corners. save/restore
    // drops the clip again.
    p.setClipPath(clip, Qt::IntersectClip);
    // Runs from the truncated top to the rounded-up bottom, so partly covered rows get a line too.
    for (int y = int(bounds.top()); y < int(std::ceil(bounds.bottom())); ++y) {
        // A multiplicative hash of the row alone, with the upper bits kept. strength is 0 to 4,
        // and bit 5 chooses between a white line (alpha 3 to 11) and a black one (alpha 1 to 5).
        // At strength 4 that gives alpha 11 white or alpha 5 black.
        const uint32_t hash = (uint32_t(y) * 2654435761u) >> 16;
        const int strength = int(hash % 5);
        p.fillRect(QRectF(bounds.left(), y, bounds.width(), 1),
                   (hash & 32) ? QColor(255, 255, 255, 3 + 2 * strength) : QColor(0, 0, 0, 1 + strength));
    }
    p.restore();
}

// Draws a control surface in rect (its outer edge on half pixels), leaving
// the row below it for the engraved highlight.
void DrawFace(QPainter& p, const QRectF& rect, qreal radius, const Face& face, bool engraved = true) {
    const QPainterPath shape = RoundRect(rect, radius);
    // A white copy one pixel lower is drawn first. The face covers all of it except its bottom
    // row, which is the engraved highlight. That is why callers make the face 2 pixels shorter
    // than the image.
    if (engraved)
        p.fillPath(RoundRect(rect.translated(0, 1), radius), QColor(255, 255, 255, 150));

    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, face.top);
    fill.setColorAt(0.5, face.middle);
    fill.setColorAt(1, face.bottom);
    p.fillPath(shape, fill);
    Texture(p, shape, rect);

    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(face.innerTop, 1));
    // A highlight is inset by 0.6 of the radius to stay off the curved corners; a radius of 4.5
    // gives an inset of 2.7. A shadow runs the full width, and the clip trims it to the shape.
    const qreal inset = face.innerShadow ? 0 : radius * 0.6;
    p.drawLine(QPointF(rect.left() + inset, rect.top() + 1), QPointF(rect.right() - inset, rect.top() + 1));
    if (face.innerShadow) {
        QColor softer = face.innerTop;
        // The second shadow line has half the first one's alpha, for example 40 becomes 20.
        softer.setAlpha(face.innerTop.alpha() / 2);
        p.setPen(QPen(softer, 1));
        p.drawLine(QPointF(rect.left(), rect.top() + 2), QPointF(rect.right(), rect.top() + 2));
    }
    p.restore();

    QLinearGradient border(rect.topLeft(), rect.bottomLeft());
    border.setColorAt(0, face.borderTop);
    border.setColorAt(1, face.borderBottom);
    // The border is drawn last, over the fill and texture. A 1-pixel pen on the half-pixel outline
    // callers give falls on whole pixels, so it stays sharp.
    p.setPen(QPen(QBrush(border), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// ---------------------------------------------------------------- three-slice pieces

enum class Piece { Left, Middle, Right };

struct Slices {
    int left, middle, right;
    int width() const { return left + middle + right; }
};

// Draws a whole control as wide as its three slices together and cuts out the
// piece asked for; the pieces thus always fit each other.
QImage Slice(int height, Slices slices, Piece piece, const std::function<void(QPainter&, int width)>& draw) {
    // Traced for the textured button's {5, 8, 5}: the whole is 18 wide, Left is columns 0-4,
    // Middle is 5-12 and Right is 13-17.
    const QImage whole = Paint(slices.width(), height, [&](QPainter& p) { draw(p, slices.width()); });
    switch (piece) {
    case Piece::Left:
        return whole.copy(0, 0, slices.left, height);
    case Piece::Middle:
        return whole.copy(slices.left, 0, slices.middle, height);
    case Piece::Right:
        return whole.copy(slices.left + slices.middle, 0, slices.right, height);
    }
    // Reached only for a value outside the enum, and then gives a null image.
    return {};
}

// The triangle points down, its tip halfWidth below the top edge. UpTriangle mirrors it, its tip
// above the bottom edge.
QPainterPath DownTriangle(qreal centreX, qreal top, qreal halfWidth) {
    return Polygon({{centreX - halfWidth, top}, {centreX + halfWidth, top}, {centreX, top + halfWidth}});
}

QPainterPath UpTriangle(qreal centreX, qreal bottom, qreal halfWidth) {
    return Polygon(
        {{centreX - halfWidth, bottom}, {centreX + halfWidth, bottom}, {centreX, bottom - halfWidth}});
}

// The textured push button: 23 pixels high, or 19 for the small set.
QImage TexturedButton(int height, const Face& face, Piece piece) {
    // The 23-pixel set gets radius 4.5, and anything 20 or lower gets 4.
    const qreal radius = height > 20 ? 4.5 : 4;
    return Slice(height, {5, 8, 5}, piece, [&](QPainter& p, int width) {
        // With height 23 the face spans y 0.5 to 21.5, and its engraved copy reaches 22.5, inside
        // the image.
        DrawFace(p, QRectF(0.5, 0.5, width - 1, height - 2), radius, face);
    });
}

// The flat pop-up menu: a square-cornered face with a stepper at the right.
QImage FlatPopup(const Face& face, Piece piece) {
    const int height = 20;
    return Slice(height, {6, 4, 20}, piece, [&](QPainter& p, int width) {
        DrawFace(p, QRectF(0.5, 0.5, width - 1, height - 2), 3.5, face);
        // The divider sits 19.5 from the right edge, so it and the stepper fall wholly within the
        // 20-pixel Right slice.
        const qreal divider = width - 19.5;
        p.setPen(QPen(face.borderTop, 1));
        p.drawLine(QPointF(divider, 3), QPointF(divider, height - 4));
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.drawLine(QPointF(divider + 1, 3), QPointF(divider + 1, height - 4));
        // A pressed face, marked by its inner shadow, gets the darker arrow.
        const QColor arrow = face.innerShadow ? QColor(0x1E, 0x1E, 0x1E) : QColor(0x3A, 0x3A, 0x3A);
        const qreal centre = width - 9.5;
        p.fillPath(UpTriangle(centre, 8.5, 3.2), arrow);
        p.fillPath(DownTriangle(centre, 10.5, 3.2), arrow);
    });
}

// The round pop-up menu: a pill, with or without its arrow at the right.
QImage RoundPopup(const Face& face, bool arrow, Piece piece) {
    const int height = 20;
    // The right slice is 22 wide when it holds the arrow and 10 when it does not, matching the
    // 10-wide left end.
    return Slice(height, {10, 4, arrow ? 22 : 10}, piece, [&](QPainter& p, int width) {
        DrawFace(p, QRectF(0.5, 0.5, width - 1, height - 2), 9, face);
        if (arrow)
            p.fillPath(DownTriangle(width - 11.5, 7.5, 3.5), QColor(0x33, 0x33, 0x33));
    });
}

// The round search-style field: a white pill with a magnifier and menu arrow
// at the left, and a clear button at the right.
enum class FieldEnd { Plain, WithArrow, Close, ClosePressed };

QImage RoundField(FieldEnd left, FieldEnd right, Piece piece) {
    const int height = 22;
    // The left slice widens to 26 to hold the magnifier and arrow, and the right one to 22 to hold
    // the clear button.
    const Slices slices{left == FieldEnd::WithArrow ? 26 : 11, 4, right == FieldEnd::Plain ? 11 : 22};
    return Slice(height, slices, piece, [&](QPainter& p, int width) {
        DrawFace(p, QRectF(0.5, 0.5, width - 1, height - 2), 10, FieldFace);
        const QColor glyph(0x6A, 0x6A, 0x6A);
        if (left == FieldEnd::WithArrow) {
            // The lens is centred at x 10 and the arrow at 19.5, both within the 26-pixel left
            // slice.
            QPainterPath lens = Stroke(Circle({10, 9.5}, 3.6), 1.5);
            lens += Stroke(Line({12.7, 12.2}, {15.2, 14.7}), 2);
            p.fillPath(lens.simplified(), glyph);
            p.fillPath(DownTriangle(19.5, 10, 2.5), glyph);
        }
        if (right == FieldEnd::Close || right == FieldEnd::ClosePressed) {
            // The clear button is centred 10.5 from the right edge, inside the 22-pixel right
            // slice.
            const QPointF centre(width - 10.5, 10.5);
            p.fillPath(Circle(centre, 6),
                       right == FieldEnd::Close ? QColor(0xB4, 0xB4, 0xB4) : QColor(0x7C, 0x7C, 0x7C));
            QPainterPath cross = Stroke(Line(centre + QPointF(-2.6, -2.6), centre + QPointF(2.6, 2.6)), 1.4);
            cross += Stroke(Line(centre + QPointF(-2.6, 2.6), centre + QPointF(2.6, -2.6)), 1.4);
            p.fillPath(cross.simplified(), Qt::white);
        }
    });
}

// The bottom bar's background tile, 23 pixels high.
QImage BorderlessTile(bool pressed) {
    // The 8-pixel tile is meant to repeat sideways. The row-only texture and the plain vertical
    // gradient make the copies join without a seam.
    return Paint(8, 23, [&](QPainter& p) {
        QLinearGradient fill(0, 0, 0, 23);
        fill.setColorAt(0, pressed ? QColor(0xD2, 0xD2, 0xD2) : QColor(0xF8, 0xF8, 0xF8));
        fill.setColorAt(1, pressed ? QColor(0xB9, 0xB9, 0xB9) : QColor(0xDA, 0xDA, 0xDA));
        const QRectF all(0, 0, 8, 23);
        p.fillRect(all, fill);
        QPainterPath clip;
        clip.addRect(all);
        Texture(p, clip, all);
        // The top row is a light highlight, or a faint shadow when pressed.
        p.fillRect(QRectF(0, 0, 8, 1), pressed ? QColor(0, 0, 0, 30) : QColor(255, 255, 255, 200));
    });
}

// Grooves cut into a surface: a dark line with a light one beside it.
void Grooves(QPainter& p, const QList<QLineF>& lines, QPointF lightOffset) {
    for (const QLineF& line : lines) {
        p.setPen(QPen(QColor(0, 0, 0, 95), 1, Qt::SolidLine, Qt::FlatCap));
        // Each groove is a dark line with a light copy shifted by lightOffset.
        p.drawLine(line);
        p.setPen(QPen(QColor(255, 255, 255, 210), 1, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(line.translated(lightOffset));
    }
}

// The two arrows are drawn 2 pixels apart around the middle of the 23-pixel height.
QImage PopupArrows(bool pressed) {
    return Paint(13, 23, [&](QPainter& p) {
        const QColor colour = pressed ? QColor(0x14, 0x14, 0x14) : QColor(0x40, 0x40, 0x40);
        p.fillPath(UpTriangle(6.5, 10.5, 3), colour);
        p.fillPath(DownTriangle(6.5, 12.5, 3), colour);
    });
}

// ---------------------------------------------------------------- small marks

const QColor AccentTop(0x62, 0xAC, 0xFF), AccentBottom(0x1F, 0x6C, 0xDE), AccentBorder(0x17, 0x55, 0xB5);

// The flat check box, 16 x 16.
enum class Check { Off, On, Mixed };
enum class Look { Normal, Pressed, Disabled };

QImage FlatCheckbox(Check state, Look look) {
    const QImage image = Paint(16, 16, [&](QPainter& p) {
        const QRectF box(1.5, 1.5, 13, 13);
        if (state == Check::Off) {
            DrawFace(p, box, 3, look == Look::Pressed ? PressedFace : LightFace);
            return;
        }
        // darker(125) divides the colour's value by 1.25, so a channel at 255 becomes 204 when
        // pressed.
        const bool pressed = look == Look::Pressed;
        const Face blue{pressed ? AccentTop.darker(125) : AccentTop,
                        pressed ? QColor(0x32, 0x7E, 0xE6).darker(125) : QColor(0x32, 0x7E, 0xE6),
                        pressed ? AccentBottom.darker(125) : AccentBottom,
                        AccentBorder,
                        AccentBorder.darker(115),
                        QColor(255, 255, 255, 90),
                        false};
        DrawFace(p, box, 3, blue);
        QPainterPath mark;
        if (state == Check::On) {
            QPainterPath tick(QPointF(4.6, 8.2));
            tick.lineTo(7, 10.7);
            tick.lineTo(11.4, 5.2);
            mark = Stroke(tick, 2);
        } else {
            mark = Stroke(Line({5, 8}, {11, 8}), 2.2);
        }
        // The mark is drawn twice: a faint copy 0.6 pixels lower as its shadow, then the white
        // mark over it.
        p.fillPath(mark.translated(0, 0.6), QColor(0, 0, 0, 60));
        p.fillPath(mark, Qt::white);
    });
    // The disabled look fades the finished box as a whole to 0.45 opacity.
    return look == Look::Disabled ? Faded(image, 0.45) : image;
}

// The setup assistant's step marks, 12 x 12.
enum class Step { Active, Finished, NotFinished };

QImage StepMark(Step step) {
    return Paint(12, 12, [&](QPainter& p) {
        const QRectF disc(1, 1, 10, 10);
        QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
        QColor border;
        switch (step) {
        case Step::Active:
            fill.setColorAt(0, AccentTop);
            fill.setColorAt(1, AccentBottom);
            border = AccentBorder;
            break;
        case Step::Finished:
            fill.setColorAt(0, QColor(0x6F, 0xD9, 0x8C));
            fill.setColorAt(1, QColor(0x25, 0xA2, 0x55));
            border = QColor(0x1B, 0x7E, 0x42);
            break;
        case Step::NotFinished:
            fill.setColorAt(0, QColor(0xFC, 0xFC, 0xFC));
            fill.setColorAt(1, QColor(0xE2, 0xE2, 0xE2));
            border = QColor(0xA0, 0xA0, 0xA0);
            break;
        }
        p.setPen(QPen(border, 1));
        p.setBrush(fill);
        // The disc is pulled in by half a pixel, so the 1-pixel border falls on whole pixels and
        // stays within the 12x12 image.
        p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        if (step == Step::Active) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 235));
            p.drawEllipse(QPointF(6, 6), 1.9, 1.9);
        } else if (step == Step::Finished) {
            QPainterPath tick(QPointF(3.6, 6.1));
            tick.lineTo(5.3, 7.8);
            tick.lineTo(8.5, 4.3);
            p.fillPath(Stroke(tick, 1.5), Qt::white);
        }
    });
}

// The alert sign, 16 x 16: a yellow warning triangle.
QImage AlertSign() {
    return Paint(16, 16, [](QPainter& p) {
        const QPainterPath triangle = Polygon({{8, 1.6}, {14.9, 14}, {1.1, 14}});
        // Adding the round-joined 1.4 stroke widens the triangle by 0.7 all round and rounds its
        // corners.
        const QPainterPath rounded = (triangle + Stroke(triangle, 1.4)).simplified();
        QLinearGradient fill(0, 1, 0, 15);
        fill.setColorAt(0, QColor(0xFF, 0xE2, 0x6A));
        fill.setColorAt(1, QColor(0xF3, 0xA5, 0x1C));
        p.fillPath(rounded, fill);
        p.setPen(QPen(QColor(0xB0, 0x72, 0x0E), 0.9));
        p.drawPath(rounded);
        const QColor mark(0x3A, 0x28, 0x04);
        p.fillPath(RoundRect(QRectF(7.15, 5, 1.7, 5.3), 0.8), mark);
        p.fillPath(Circle({8, 12.1}, 1.0), mark);
    });
}

QImage ResizeWidget() {
    return Paint(15, 15, [](QPainter& p) {
        // Three diagonal grooves, their light lines one pixel to the right.
        Grooves(p, {QLineF(14, 3.5, 3.5, 14), QLineF(14, 7.5, 7.5, 14), QLineF(14, 11.5, 11.5, 14)}, {1, 0});
    });
}

QImage Arrow(bool sideways) {
    // Sideways gives a 5x9 arrow pointing right; otherwise a 9x5 arrow pointing down. The 0.3
    // margins keep the tips inside the image.
    return Paint(sideways ? 5 : 9, sideways ? 9 : 5, [&](QPainter& p) {
        p.fillPath(sideways ? Polygon({{0.3, 0.3}, {4.7, 4.5}, {0.3, 8.7}})
                            : Polygon({{0.3, 0.3}, {8.7, 0.3}, {4.5, 4.7}}),
                   QColor(0x26, 0x26, 0x26));
    });
}

// ---------------------------------------------------------------- icons

// Icons are drawn on a 32-unit grid and scaled to their size: a rounded tile
// with a gradient of the row's colour and a white glyph.
struct Tint {
    QColor top, bottom;
};

const Tint WelcomeTint{QColor(0x5C, 0xB0, 0xFA), QColor(0x1E, 0x6A, 0xD0)};
const Tint SystemTint{QColor(0xA8, 0xB0, 0xBB), QColor(0x59, 0x61, 0x6C)};
const Tint SpotlightTint{QColor(0xA6, 0x84, 0xF0), QColor(0x58, 0x37, 0xC0)};
const Tint MiscellaneousTint{QColor(0xFF, 0xCC, 0x4A), QColor(0xEE, 0x94, 0x16)};
const Tint MaintenanceTint{QColor(0x45, 0xD1, 0xBC), QColor(0x12, 0x92, 0x80)};
const Tint ToolsTint{QColor(0xF7, 0x7B, 0x62), QColor(0xCB, 0x38, 0x32)};
const Tint CrashLogTint{QColor(0x76, 0x7E, 0x8C), QColor(0x38, 0x3E, 0x49)};
const Tint UserTint{QColor(0x56, 0xCB, 0xE6), QColor(0x17, 0x8A, 0xB4)};
const Tint GeneralTint{QColor(0x94, 0xA0, 0xB6), QColor(0x4F, 0x5B, 0x75)};
const Tint UpdateTint{QColor(0x67, 0xD6, 0x72), QColor(0x21, 0x93, 0x39)};
const Tint DebugTint{QColor(0xFF, 0x98, 0x52), QColor(0xE0, 0x55, 0x22)};
const Tint ApplicationTint{QColor(0xC4, 0xCA, 0xD2), QColor(0x80, 0x88, 0x94)};

void DrawTile(QPainter& p, const Tint& tint) {
    // The 28-unit tile leaves a margin on the 32-unit grid for the two shadows drawn below it.
    const QRectF tile(2, 1.5, 28, 28);
    p.fillPath(RoundRect(tile.adjusted(-0.5, 0.5, 0.5, 1.5), 7), QColor(0, 0, 0, 28));
    p.fillPath(RoundRect(tile.translated(0, 0.8), 6.5), QColor(0, 0, 0, 60));
    const QPainterPath shape = RoundRect(tile, 6.5);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, tint.top);
    fill.setColorAt(1, tint.bottom);
    p.fillPath(shape, fill);
    // The gloss fades from faint white at the top to nothing at the middle of the tile.
    QLinearGradient gloss(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(shape, gloss);
    p.setPen(QPen(tint.bottom.darker(125), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundRect(tile.adjusted(0.35, 0.35, -0.35, -0.35), 6.2));
}

void DrawGlyph(QPainter& p, const QPainterPath& glyph) {
    p.fillPath(glyph.translated(0, 0.8), QColor(0, 0, 0, 70));
    p.fillPath(glyph, QColor(255, 255, 255));
}

QImage Icon(int size, const Tint& tint, const std::function<void(QPainter&)>& glyph) {
    return Paint(size, size, [&](QPainter& p) {
        // At size 64 each grid unit becomes 2 pixels; at 32 it stays 1.
        p.scale(size / 32.0, size / 32.0);
        DrawTile(p, tint);
        // The tile is painted before the glyph, so the glyph and its shadow lie on top.
        glyph(p);
    });
}

QImage GlyphIcon(int size, const Tint& tint, const QPainterPath& glyph) {
    return Icon(size, tint, [&](QPainter& p) { DrawGlyph(p, glyph); });
}

QPainterPath House() {
    QPainterPath roof(QPointF(7, 15.8));
    roof.lineTo(16, 7.6);
    roof.lineTo(25, 15.8);
    QPainterPath body = RoundRect(QRectF(10, 14, 12, 10.5), 1);
    body -= RoundRect(QRectF(14.2, 17.8, 3.6, 7), 0.8);
    // The roof is an open line stroked 2.8 wide. The body has a door cut out of it.
    return (Stroke(roof, 2.8) + body).simplified();
}

QPainterPath Gear() {
    const QPointF centre(16, 16);
    QPainterPath gear = Circle(centre, 7.4);
    // Eight teeth at 45-degree steps, each a rounded bar placed above the centre and turned about
    // it.
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(45.0 * i);
        gear += turn.map(RoundRect(QRectF(-2, -10.6, 4, 5), 1));
    }
    gear -= Circle(centre, 3.1);
    return gear.simplified();
}

QPainterPath Magnifier() {
    QPainterPath glass = Stroke(Circle({14, 14}, 6), 2.8);
    glass += Stroke(Line({18.8, 18.8}, {24, 24}), 4);
    return glass.simplified();
}

QPainterPath Assortment() {
    QPainterPath shapes = Circle({11.5, 11.5}, 3.8);
    shapes += RoundRect(QRectF(16.8, 7.7, 7.6, 7.6), 1.4);
    shapes += Polygon({{11.5, 16.8}, {15.7, 24.3}, {7.3, 24.3}});
    shapes += RoundRect(QRectF(16.8, 19.3, 7.6, 2.4), 0.6);
    shapes += RoundRect(QRectF(19.4, 16.7, 2.4, 7.6), 0.6);
    return shapes.simplified();
}

QPainterPath Wrench() {
    QPainterPath wrench = Circle({0, -6.8}, 5.4);
    wrench += RoundRect(QRectF(-2.1, -4, 4.2, 16), 2.1);
    // A rectangle cut from the top of the head opens the jaw.
    wrench -= QPainterPath([] {
        QPainterPath jaw;
        jaw.addRect(QRectF(-2.1, -13.5, 4.2, 7.4));
        return jaw;
    }());
    wrench -= Circle({0, 9.6}, 1.0);
    QTransform turn;
    turn.translate(16, 16.5);
    turn.rotate(45);
    // The wrench is drawn upright about the origin, then turned 45 degrees and moved onto the
    // tile's middle.
    return turn.map(wrench.simplified());
}

QPainterPath Toolbox() {
    QPainterPath box = Stroke(RoundRect(QRectF(12, 8.4, 8, 7), 2), 2.2);
    box += RoundRect(QRectF(6.5, 12.5, 19, 12), 2.2);
    QPainterPath seam;
    seam.addRect(QRectF(6, 16.6, 20, 1.3));
    box -= seam;
    box += RoundRect(QRectF(14.3, 15.1, 3.4, 3.6), 0.8);
    return box.simplified();
}

QPainterPath Page() {
    QPainterPath page = Polygon({{9.5, 6.5}, {19.2, 6.5}, {23.5, 10.8}, {23.5, 25.5}, {9.5, 25.5}});
    return (page + Stroke(page, 1.2)).simplified();
}

QPainterPath Person() {
    QPainterPath person = Circle({16, 11.6}, 4.6);
    QPainterPath body;
    body.addEllipse(QRectF(7.4, 17.6, 17.2, 14));
    QPainterPath cut;
    cut.addRect(QRectF(0, 0, 32, 25.2));
    // The cut keeps only the body above y 25.2. Taking away the circle of radius 6.1 leaves a
    // 1.5-unit gap round the head of radius 4.6.
    body &= cut;
    body -= Circle({16, 11.6}, 6.1);
    return (person + body).simplified();
}

QPainterPath Sliders() {
    QPainterPath sliders;
    const qreal rows[3] = {10.5, 16, 21.5};
    const qreal knobs[3] = {19.5, 12, 17};
    for (int i = 0; i < 3; ++i) {
        QPainterPath track = Stroke(Line({8, rows[i]}, {24, rows[i]}), 1.8);
        // Each track is cut back to radius 4.1 round its knob of radius 2.9, leaving a gap of 1.2.
        track -= Circle({knobs[i], rows[i]}, 4.1);
        sliders += track;
        sliders += Circle({knobs[i], rows[i]}, 2.9);
    }
    return sliders.simplified();
}

QPainterPath Download() {
    QPainterPath arrow = Stroke(Line({16, 6.8}, {16, 15}), 2.8, Qt::FlatCap);
    arrow += Polygon({{10.6, 14}, {21.4, 14}, {16, 19.8}});
    QPainterPath tray(QPointF(8.5, 18.8));
    tray.lineTo(8.5, 24);
    tray.lineTo(23.5, 24);
    tray.lineTo(23.5, 18.8);
    return (arrow + Stroke(tray, 2.4)).simplified();
}

QPainterPath Bug() {
    QPainterPath bug;
    bug.addEllipse(QRectF(11, 12, 10, 13.4));
    bug += Circle({16, 10.4}, 3.3);
    const QLineF legs[3] = {QLineF(12, 15, 8, 12.8), QLineF(11.2, 18.6, 7.2, 18.6),
                            QLineF(12, 22.2, 8, 24.6)};
    for (const QLineF& leg : legs) {
        bug += Stroke(Line(leg.p1(), leg.p2()), 1.6);
        // The second leg mirrors the first across the tile's centre line, at x = 32 - x.
        bug += Stroke(Line({32 - leg.x1(), leg.y1()}, {32 - leg.x2(), leg.y2()}), 1.6);
    }
    bug += Stroke(Line({14.6, 7.8}, {12.4, 5.2}), 1.4);
    bug += Stroke(Line({17.4, 7.8}, {19.6, 5.2}), 1.4);
    QPainterPath seam;
    seam.addRect(QRectF(15.45, 14.2, 1.1, 11.5));
    bug -= seam;
    QPainterPath neck;
    neck.addRect(QRectF(11, 13.2, 10, 0.9));
    bug -= neck;
    return bug.simplified();
}

QPainterPath ApplicationWindow() {
    QPainterPath frame = Stroke(RoundRect(QRectF(7.5, 9, 17, 14.5), 2), 2);
    frame += RoundRect(QRectF(6.5, 8, 19, 5), 2);
    for (int i = 0; i < 3; ++i)
        frame -= Circle({10 + 2.6 * i, 10.5}, 0.85);
    frame += RoundRect(QRectF(10.5, 16, 11, 1.5), 0.6);
    frame += RoundRect(QRectF(10.5, 19, 7, 1.5), 0.6);
    return frame.simplified();
}

QImage CrashLogIcon() {
    return Icon(32, CrashLogTint, [](QPainter& p) {
        DrawGlyph(p, Page());
        QPainterPath fold = Polygon({{19.2, 6.5}, {19.2, 10.8}, {23.5, 10.8}});
        // The folded corner is filled over the white page in a light grey.
        p.fillPath(fold, QColor(0xC9, 0xCE, 0xD6));
        QPainterPath pulse(QPointF(10.8, 17));
        for (QPointF point : {QPointF(13, 17), QPointF(14.5, 12.6), QPointF(16.6, 21.6), QPointF(18.6, 14.6),
                              QPointF(19.8, 17), QPointF(22.2, 17)})
            pulse.lineTo(point);
        p.fillPath(Stroke(pulse, 1.6), QColor(0xE0, 0x3A, 0x3A));
    });
}

// The application icon: a tuning dial on a deep blue tile, drawn on a
// 100-unit grid so that every size shows the same design.
QImage ApplicationIcon(int size) {
    return Paint(size, size, [&](QPainter& p) {
        // At size 64 each unit is 0.64 pixels, and at 384 it is 3.84.
        p.scale(size / 100.0, size / 100.0);
        const QRectF tile(8, 6, 84, 84);
        // Six shadow layers, each larger and fainter than the last, alpha 20, 17, 14, 11, 8 and 5.
        for (int i = 0; i < 6; ++i)
            p.fillPath(RoundRect(tile.adjusted(-i * 0.7, 2 + i * 0.2, i * 0.7, 2.5 + i * 0.9), 19 + i * 0.7),
                       QColor(0, 0, 0, 20 - i * 3));
        const QPainterPath shape = RoundRect(tile, 19);
        QLinearGradient fill(tile.topLeft(), tile.bottomRight());
        fill.setColorAt(0, QColor(0x55, 0x7B, 0xF5));
        fill.setColorAt(1, QColor(0x1A, 0x28, 0x7A));
        p.fillPath(shape, fill);
        QLinearGradient gloss(tile.topLeft(), QPointF(tile.left(), tile.center().y() + 6));
        gloss.setColorAt(0, QColor(255, 255, 255, 80));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(shape, gloss);
        p.setPen(QPen(QColor(0x10, 0x1A, 0x55, 200), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(RoundRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 18.5));

        const QPointF centre(50, 50);
        p.fillPath(Circle(centre + QPointF(0, 1.8), 30.5), QColor(0x08, 0x10, 0x40, 110));
        QRadialGradient face(centre + QPointF(-8, -10), 40);
        face.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        face.setColorAt(1, QColor(0xCF, 0xD8, 0xEA));
        p.fillPath(Circle(centre, 29.5), face);
        p.setPen(QPen(QColor(0x1B, 0x27, 0x6A, 120), 1));
        p.drawPath(Circle(centre, 29.5));

        // The scale: a coloured arc over three quarters of the dial.
        const QRectF arcBox(centre.x() - 21, centre.y() - 21, 42, 42);
        const QColor bands[3] = {QColor(0x1F, 0xC2, 0xA2), QColor(0xF4, 0xB5, 0x2C),
                                 QColor(0xEE, 0x51, 0x3A)};
        for (int i = 0; i < 3; ++i) {
            QPainterPath arc;
            // Angles count anticlockwise from three o'clock, and the negative sweep runs
            // clockwise. The bands run 225 to 139, 135 to 49 and 45 to -41 degrees, leaving
            // 4-degree gaps.
            arc.arcMoveTo(arcBox, 225 - 90.0 * i);
            arc.arcTo(arcBox, 225 - 90.0 * i, -86);
            p.fillPath(Stroke(arc, 4.6, Qt::FlatCap), bands[i]);
        }
        // Eleven ticks 27 degrees apart run from 225 down to -45 degrees. Ticks 0, 5 and 10 start
        // further in and are thicker.
        for (int i = 0; i <= 10; ++i) {
            const qreal angle = qDegreesToRadians(225 - 27.0 * i);
            // The sine is negated because y grows downward on the image.
            const QPointF direction(std::cos(angle), -std::sin(angle));
            const qreal inner = i % 5 == 0 ? 11.5 : 13.5;
            p.fillPath(
                Stroke(Line(centre + direction * inner, centre + direction * 16), i % 5 == 0 ? 1.8 : 1.2),
                QColor(0x2B, 0x36, 0x6E));
        }

        // The needle, pointing into the upper right.
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        // With y growing downward, a positive turn is clockwise. The needle, drawn pointing up,
        // ends up pointing into the upper right.
        turn.rotate(48);
        const QPainterPath needle = turn.map(Polygon({{-2.6, 0}, {0, -24}, {2.6, 0}, {0, 5}}));
        p.fillPath(needle.translated(0.8, 1.6), QColor(0, 0, 0, 60));
        p.fillPath(needle, QColor(0xE5, 0x3B, 0x2E));
        QRadialGradient hub(centre + QPointF(-1.5, -1.5), 6);
        hub.setColorAt(0, QColor(0x4A, 0x58, 0xA8));
        hub.setColorAt(1, QColor(0x16, 0x20, 0x5C));
        p.fillPath(Circle(centre, 4.8), hub);
    });
}

} // namespace

const std::map<QString, Drawing>& Drawings() {
    // The lambda runs once, on the first call. C++ makes the initialisation of a function-local
    // static safe against simultaneous first calls.
    static const std::map<QString, Drawing> drawings = [] {
        std::map<QString, Drawing> d;
        // The application icon at three sizes from the same 100-unit design.
        d["picAppIcon"] = [] { return ApplicationIcon(64); };
        d["picAppIcon_128x128"] = [] { return ApplicationIcon(128); };
        d["picAppIcon_384x384"] = [] { return ApplicationIcon(384); };
        d["picIconApplication32"] = [] { return GlyphIcon(32, ApplicationTint, ApplicationWindow()); };
        d["picIconApplication64"] = [] { return GlyphIcon(64, ApplicationTint, ApplicationWindow()); };

        d["picIconWelcome"] = [] { return GlyphIcon(32, WelcomeTint, House()); };
        d["picIconSystem"] = [] { return GlyphIcon(32, SystemTint, Gear()); };
        d["picIconSpotlight"] = [] { return GlyphIcon(32, SpotlightTint, Magnifier()); };
        d["picIconMiscellaneous"] = [] { return GlyphIcon(32, MiscellaneousTint, Assortment()); };
        d["picIconMaintenance"] = [] { return GlyphIcon(32, MaintenanceTint, Wrench()); };
        d["picIconTools"] = [] { return GlyphIcon(32, ToolsTint, Toolbox()); };
        d["picIconCrashLog"] = [] { return CrashLogIcon(); };
        d["picIconUserDetails"] = [] { return GlyphIcon(32, UserTint, Person()); };
        d["picToolbarGeneral"] = [] { return GlyphIcon(32, GeneralTint, Sliders()); };
        d["picToolbarSoftwareUpdate"] = [] { return GlyphIcon(32, UpdateTint, Download()); };
        d["picToolbarDebug"] = [] { return GlyphIcon(32, DebugTint, Bug()); };

        const std::pair<const char*, Check> checks[] = {
            {"Off", Check::Off}, {"On", Check::On}, {"Mixed", Check::Mixed}};
        const std::pair<const char*, Look> looks[] = {
            {"", Look::Normal}, {"Pressed", Look::Pressed}, {"Disabled", Look::Disabled}};
        // The lambdas copy the loops' names one by one: clang 14 cannot capture
        // a structured binding.
        for (const auto& [checkName, check] : checks)
            for (const auto& [lookName, look] : looks)
                d[QStringLiteral("picFlatCheckbox%1%2").arg(checkName, lookName)] =
                    [check = check, look = look] { return FlatCheckbox(check, look); };
        // A second name for the plain ticked box.
        d["picFlatCheckboxOn copy"] = [] { return FlatCheckbox(Check::On, Look::Normal); };

        const std::pair<const char*, Piece> pieces[] = {
            {"Left", Piece::Left}, {"Repeat", Piece::Middle}, {"Right", Piece::Right}};
        for (const auto& [pieceName, piece] : pieces) {
            d[QStringLiteral("picFlatPop%1Normal").arg(pieceName)] = [piece = piece] {
                return FlatPopup(LightFace, piece);
            };
            d[QStringLiteral("picFlatPop%1Pressed").arg(pieceName)] = [piece = piece] {
                return FlatPopup(PressedFace, piece);
            };
            d[QStringLiteral("picFlatPop%1Disabled").arg(pieceName)] = [piece = piece] {
                return Faded(FlatPopup(LightFace, piece), 0.5);
            };
        }
        d["picFlatRoundPopLeft"] = [] { return RoundPopup(LightFace, true, Piece::Left); };
        d["picFlatRoundPopRepeat"] = [] { return RoundPopup(LightFace, true, Piece::Middle); };
        // The mask of the repeating middle piece, made from the same drawing.
        d["picFlatRoundPopRepeatMask"] = [] { return MaskOf(RoundPopup(LightFace, true, Piece::Middle)); };
        d["picFlatRoundPopRight"] = [] { return RoundPopup(LightFace, true, Piece::Right); };
        d["picFlatRoundPopRightNoArrow"] = [] { return RoundPopup(LightFace, false, Piece::Right); };
        d["picFlatRoundPopDarkLeft"] = [] { return RoundPopup(DarkFace, false, Piece::Left); };
        d["picFlatRoundPopDarkRepeat"] = [] { return RoundPopup(DarkFace, false, Piece::Middle); };
        d["picFlatRoundPopDarkRightNoArrow"] = [] { return RoundPopup(DarkFace, false, Piece::Right); };

        d["picRoundLeft"] = [] { return RoundField(FieldEnd::Plain, FieldEnd::Plain, Piece::Left); };
        d["picRoundLeftWithArrow"] = [] {
            return RoundField(FieldEnd::WithArrow, FieldEnd::Plain, Piece::Left);
        };
        d["picRoundMiddle"] = [] { return RoundField(FieldEnd::Plain, FieldEnd::Plain, Piece::Middle); };
        d["picRoundRight"] = [] { return RoundField(FieldEnd::Plain, FieldEnd::Plain, Piece::Right); };
        d["picRoundRightClose"] = [] { return RoundField(FieldEnd::Plain, FieldEnd::Close, Piece::Right); };
        d["picRoundRightPressed"] = [] {
            return RoundField(FieldEnd::Plain, FieldEnd::ClosePressed, Piece::Right);
        };

        d["picResizeWidget"] = [] { return ResizeWidget(); };
        d["picTypeAlert"] = [] { return AlertSign(); };
        d["picSetupActive"] = [] { return StepMark(Step::Active); };
        d["picSetupFinished"] = [] { return StepMark(Step::Finished); };
        d["picSetupFinishedNot"] = [] { return StepMark(Step::NotFinished); };

        // The standard set is 23 pixels high and the small one 19.
        const std::pair<const char*, int> sizes[] = {{"", 23}, {"Small", 19}};
        const std::pair<const char*, Piece> buttonPieces[] = {
            {"Left", Piece::Left}, {"", Piece::Middle}, {"Right", Piece::Right}};
        for (const auto& [sizeName, height] : sizes)
            for (const auto& [pieceName, piece] : buttonPieces) {
                // Names join "picTexturedButton", the size, the look and the piece. For example,
                // "picTexturedButtonSmallPressedLeft", and for the middle piece
                // "picTexturedButtonNormal". 2 x 3 x 3 gives 18 entries.
                const QString suffix = QString::fromLatin1(pieceName);
                const QString prefix = QStringLiteral("picTexturedButton") + QLatin1String(sizeName);
                d[prefix + "Normal" + suffix] = [height = height, piece = piece] {
                    return TexturedButton(height, LightFace, piece);
                };
                d[prefix + "Pressed" + suffix] = [height = height, piece = piece] {
                    return TexturedButton(height, PressedFace, piece);
                };
                d[prefix + "Disabled" + suffix] = [height = height, piece = piece] {
                    return Faded(TexturedButton(height, LightFace, piece), 0.5);
                };
            }

        d["picArrow"] = [] { return Arrow(false); };
        d["picArrowMask"] = [] { return MaskOf(Arrow(false)); };
        d["picSubArrow"] = [] { return Arrow(true); };
        d["picSubArrowMask"] = [] { return MaskOf(Arrow(true)); };

        d["picBorderlessRepeat"] = [] { return BorderlessTile(false); };
        d["picBorderlessRepeatPressed"] = [] { return BorderlessTile(true); };
        d["picBorderlessResizer"] = [] {
            // Three vertical grooves, each with its light line one pixel to the right.
            return Paint(15, 23, [](QPainter& p) {
                Grooves(p, {QLineF(5, 7, 5, 16), QLineF(7.5, 7, 7.5, 16), QLineF(10, 7, 10, 16)}, {1, 0});
            });
        };
        d["picCustomPopup"] = [] { return PopupArrows(false); };
        d["picCustomPopupPressed"] = [] { return PopupArrows(true); };
        return d;
    }();
    // The map lives until the program ends, so callers can keep the reference.
    return drawings;
}

} // namespace Artwork
