/*
 * Draws a fixed set of sample application icons with QPainter and packs them into icns icon
 * families. Each drawing function paints on a 128-unit canvas, using shared helpers for paths,
 * vertical gradients, ground shadows, gloss and outlines. Table pairs each identifier with its
 * drawing. Draw looks up an identifier, scales a transparent antialiased image to the requested
 * size and runs the drawing on it. IconFamily calls Draw for three sizes, encodes each image as
 * PNG and wraps the results in length-prefixed chunks behind an "icns" header.
 */
#include "SampleIcons.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <functional>
#include <utility>

namespace SampleIcons {

namespace {

// Every icon is drawn on a 128 x 128 canvas; smaller sizes scale the painter,
// so the shapes stay sharp at every size.
constexpr qreal kCanvas = 128;

using Drawing = std::function<void(QPainter&)>;

// Returning shapes as paths lets callers combine them with united, subtracted and intersected, and
// fill them with gradients through fillPath.
QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Rounded(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// closeSubpath joins the last point back to the first, so four corners give a closed
// quadrilateral.
QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The gradient varies along y only, in the painter's current coordinates. It uses from at top and
// to at bottom, and keeps flat colour beyond each end under Qt's default pad spread.
QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// A soft shadow on the ground below the icon.
void GroundShadow(QPainter& p, qreal y, qreal halfWidth) {
    // The radial gradient fades from black at alpha 90 at the centre (64, y) to fully transparent
    // at radius halfWidth.
    QRadialGradient shadow(QPointF(64, y), halfWidth);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    // save and restore stop the squash below from affecting the caller's later drawing.
    p.save();
    // Moving the origin to y before scaling by 0.16 keeps the line y fixed while the circle
    // flattens. For example, a halfWidth of 56 becomes an ellipse about 9 units high in radius,
    // still centred on y.
    p.translate(0, y);
    p.scale(1, 0.16);
    p.translate(0, -y);
    p.fillPath(Ellipse(QPointF(64, y), halfWidth, halfWidth), shadow);
    p.restore();
}

// A light sheen over the upper part of a shape.
void Gloss(QPainter& p, const QPainterPath& shape, qreal strength = 110) {
    // The sheen is an ellipse centred on the top edge of the shape's bounding box, with radii of
    // 0.75 of its width and 0.48 of its height. For the Finder tile box (10, 8, 108, 108), that
    // gives a centre of (64, 8) and radii of 81 by about 51.8, fading from alpha strength to alpha
    // 12.
    const QRectF box = shape.boundingRect();
    p.save();
    // The clip keeps the sheen inside the shape, cutting away the part of the ellipse that spills
    // past the sides.
    p.setClipPath(shape);
    p.fillPath(Ellipse(QPointF(box.center().x(), box.top()), box.width() * 0.75, box.height() * 0.48),
               Vertical(box.top(), box.top() + box.height() * 0.48, QColor(255, 255, 255, int(strength)),
                        QColor(255, 255, 255, 12)));
    p.restore();
}

// The stroke straddles the path, so half its width falls outside the shape; round caps and joins
// soften the corners.
void Outline(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal width = 2) {
    p.strokePath(shape, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// ---------------------------------------------------------------- the icons

// The Finder: a two-toned blue face with a smile.
void Finder(QPainter& p) {
    // Each icon draws its shadow first, so the body covers the shadow's middle and only the
    // flattened rim shows below.
    GroundShadow(p, 120, 56);
    const QPainterPath tile = Rounded(QRectF(10, 8, 108, 108), 22);
    p.fillPath(tile, Vertical(8, 116, QColor(0x2F, 0x86, 0xE0), QColor(0x14, 0x4F, 0xAE)));
    // The lighter left half is the tile intersected with this region: x from 0 to 66, with a
    // curved edge between about x 50 and 66 from y 56 to 84. This splits the face into two tones.
    QPainterPath light;
    light.moveTo(0, 0);
    light.lineTo(66, 0);
    light.lineTo(66, 56);
    light.cubicTo(60, 64, 50, 72, 52, 78);
    light.cubicTo(56, 82, 62, 80, 64, 84);
    light.lineTo(64, 128);
    light.lineTo(0, 128);
    light.closeSubpath();
    p.fillPath(tile.intersected(light), Vertical(8, 116, QColor(0xB8, 0xE4, 0xFF), QColor(0x5B, 0xB4, 0xF2)));
    const QColor ink(0x10, 0x25, 0x48);
    const QPen eye(ink, 7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(eye);
    p.drawLine(QPointF(40, 38), QPointF(40, 56));
    p.drawLine(QPointF(88, 38), QPointF(88, 56));
    QPainterPath smile(QPointF(28, 84));
    smile.cubicTo(44, 100, 84, 100, 100, 84);
    p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
    // Without a brush, drawPath only strokes the open smile curve and does not fill it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    // Gloss and outline come last so they lie over the eyes and smile.
    Gloss(p, tile, 70);
    Outline(p, tile, QColor(0x0C, 0x3A, 0x7A));
}

// The Dock: a glass shelf with three tiles standing on it.
void Dock(QPainter& p) {
    GroundShadow(p, 112, 60);
    // The shelf is a trapezoid, wider at its bottom (y 100) than its top (y 80). The thicker edge
    // strip below it runs from y 100 to 107.
    const QPainterPath shelf = PolygonPath({{18, 80}, {110, 80}, {124, 100}, {4, 100}});
    p.fillPath(shelf, Vertical(80, 100, QColor(255, 255, 255, 235), QColor(0xA9, 0xC4, 0xE0, 235)));
    Outline(p, shelf, QColor(0x6E, 0x8C, 0xAE), 1.5);
    const QPainterPath edge = Rounded(QRectF(4, 100, 120, 7), 2);
    p.fillPath(edge, Vertical(100, 107, QColor(0x8F, 0xA9, 0xC6), QColor(0x4F, 0x68, 0x86)));
    // Tiles start 31 units apart and are 27 wide, leaving 4-unit gaps. Their bottoms at y 82 rest
    // just on the shelf's top edge at 80.
    const std::pair<qreal, QColor> tiles[] = {
        {20, QColor(0xE8, 0x4A, 0x3F)}, {51, QColor(0x3F, 0xB0, 0x4A)}, {82, QColor(0x36, 0x87, 0xE3)}};
    for (const auto& [x, colour] : tiles) {
        const QPainterPath tile = Rounded(QRectF(x, 46, 27, 36), 6);
        p.fillPath(tile, Vertical(46, 82, colour.lighter(135), colour.darker(120)));
        Gloss(p, tile, 140);
        Outline(p, tile, colour.darker(170), 1.5);
        // Each tile gets a glowing dot at x + 13.5, the tile's middle, set on the shelf at y 93.
        QRadialGradient light(QPointF(x + 13.5, 93), 5);
        light.setColorAt(0, QColor(255, 255, 255, 255));
        light.setColorAt(1, QColor(120, 190, 255, 0));
        p.fillPath(Ellipse(QPointF(x + 13.5, 93), 5, 5), light);
    }
}

// SystemUIServer: a menu bar with its status items and an open menu.
void SystemUIServer(QPainter& p) {
    GroundShadow(p, 116, 56);
    const QPainterPath screen = Rounded(QRectF(8, 20, 112, 90), 8);
    p.fillPath(screen, Vertical(20, 110, QColor(0x6F, 0xA8, 0xD8), QColor(0x2D, 0x5E, 0x96)));
    // The bar needs the screen's rounded top corners but square lower corners. Uniting it with a
    // square rectangle from y 30 to 40 fills in the rounded bottom.
    const QPainterPath bar = Rounded(QRectF(8, 20, 112, 20), 8).united(Rounded(QRectF(8, 30, 112, 10), 0));
    p.fillPath(bar, Vertical(20, 40, QColor(0xFB, 0xFB, 0xFB), QColor(0xC9, 0xC9, 0xC9)));
    const QColor glyph(0x30, 0x30, 0x30);
    p.setPen(QPen(glyph, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(104, 30), 6, 6);
    p.drawLine(QPointF(104, 30), QPointF(104, 26));
    p.drawLine(QPointF(104, 30), QPointF(107, 31));
    p.drawRect(QRectF(78, 26, 14, 8));
    p.fillRect(QRectF(80, 28, 8, 4), glyph);
    p.fillPath(PolygonPath({{58, 27}, {62, 27}, {68, 23}, {68, 37}, {62, 33}, {58, 33}}), glyph);
    const QPainterPath menu = Rounded(QRectF(50, 40, 62, 58), 4);
    // Filling the menu shifted 2 units down in translucent black first gives it a drop shadow.
    p.fillPath(menu.translated(0, 2), QColor(0, 0, 0, 50));
    p.fillPath(menu, QColor(0xF7, 0xF7, 0xF7, 245));
    p.fillPath(Rounded(QRectF(52, 60, 58, 14), 2),
               Vertical(60, 74, QColor(0x5C, 0x9C, 0xF2), QColor(0x2A, 0x66, 0xD6)));
    const qreal rows[] = {50, 67, 84};
    // The middle row at y 67 falls inside the blue highlight, which spans y 60 to 74, so it is
    // drawn 40 wide and white. The other rows are 34 wide and grey.
    for (qreal y : rows)
        p.fillRect(QRectF(58, y - 1.5, y == 67 ? 40 : 34, 3),
                   y == 67 ? QColor(Qt::white) : QColor(0x8A, 0x8A, 0x8A));
    Outline(p, screen, QColor(0x1E, 0x3C, 0x60));
    Outline(p, menu, QColor(0, 0, 0, 60), 1);
}

// Help Viewer: a lifebuoy.
void HelpViewer(QPainter& p) {
    GroundShadow(p, 120, 50);
    const QPointF centre(64, 62);
    // The ring is the disc of radius 54 minus the hole of radius 25, both centred at (64, 62).
    const QPainterPath ring = Ellipse(centre, 54, 54).subtracted(Ellipse(centre, 25, 25));
    p.fillPath(ring, Vertical(8, 116, QColor(0xFF, 0xFF, 0xFF), QColor(0xD6, 0xD9, 0xDE)));
    for (int quarter = 0; quarter < 4; ++quarter) {
        QPainterPath wedge(centre);
        // The arc rectangle (10, 8, 108, 108) is centred on the ring. Each wedge sweeps 45 degrees
        // starting at 22.5 + 90 * quarter (22.5 to 67.5 for the first), leaving white gaps between
        // the four red segments. Intersecting with the ring removes the hole.
        wedge.arcTo(QRectF(10, 8, 108, 108), 22.5 + 90 * quarter, 45);
        wedge.closeSubpath();
        p.fillPath(ring.intersected(wedge),
                   Vertical(8, 116, QColor(0xF2, 0x5A, 0x4C), QColor(0xB8, 0x22, 0x1A)));
    }
    // The dashed circle at radius 40 lies midway across the ring, between radii 25 and 54.
    p.setPen(QPen(QColor(0xC9, 0xB3, 0x8A), 3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 40, 40);
    Gloss(p, ring, 120);
    Outline(p, ring, QColor(0x7A, 0x7F, 0x88));
}

// Archive Utility: a cardboard box closed with a zip.
void ArchiveUtility(QPainter& p) {
    GroundShadow(p, 116, 54);
    // The front runs from y 50 to 112, and the lid is a narrower trapezoid on top of it, from y 26
    // to 50.
    const QPainterPath front = PolygonPath({{18, 50}, {110, 50}, {110, 112}, {18, 112}});
    const QPainterPath lid = PolygonPath({{18, 50}, {110, 50}, {98, 26}, {30, 26}});
    p.fillPath(front, Vertical(50, 112, QColor(0xD0, 0x9B, 0x5E), QColor(0xA2, 0x6B, 0x33)));
    p.fillPath(lid, Vertical(26, 50, QColor(0xEC, 0xC4, 0x8C), QColor(0xD6, 0xA6, 0x68)));
    const QColor teeth(0x6D, 0x6F, 0x74);
    p.setPen(QPen(teeth, 2.2, Qt::SolidLine, Qt::FlatCap));
    // Teeth go every 5 units from y 28 to 108, 17 in all. Above y 50 (on the lid) they span x 61
    // to 67; on the front they span x 60 to 68.
    for (qreal y = 28; y < 110; y += 5)
        p.drawLine(QPointF(y < 50 ? 61 : 60, y), QPointF(y < 50 ? 67 : 68, y));
    p.setPen(QPen(QColor(0x45, 0x47, 0x4C), 1.5));
    // The centre line is drawn after the teeth so it crosses over them.
    p.drawLine(QPointF(64, 26), QPointF(64, 112));
    const QPainterPath pull = Rounded(QRectF(57, 60, 14, 22), 4);
    p.fillPath(pull, Vertical(60, 82, QColor(0xE6, 0xE8, 0xEC), QColor(0x8C, 0x90, 0x98)));
    Outline(p, pull, QColor(0x4A, 0x4D, 0x54), 1.5);
    p.fillPath(Rounded(QRectF(61, 72, 6, 6), 2), QColor(0x4A, 0x4D, 0x54));
    Outline(p, front, QColor(0x76, 0x4A, 0x1E));
    Outline(p, lid, QColor(0x8E, 0x62, 0x30));
}

// iTunes: two beamed notes on a disc.
void ITunes(QPainter& p) {
    GroundShadow(p, 120, 50);
    const QPainterPath disc = Ellipse(QPointF(64, 62), 56, 56);
    // The gradient's centre sits up and left of the disc's centre, so the bright spot falls in the
    // upper left.
    QRadialGradient face(QPointF(50, 40), 90);
    face.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
    face.setColorAt(0.55, QColor(0xA9, 0xC8, 0xF2));
    face.setColorAt(1, QColor(0x5C, 0x86, 0xD6));
    p.fillPath(disc, face);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    // Three faint white grooves are drawn at radii 22, 32 and 42 about the disc centre.
    for (qreal r : {22.0, 32.0, 42.0})
        p.drawEllipse(QPointF(64, 62), r, r);
    const QColor ink(0x1B, 0x3F, 0x94);
    p.setPen(Qt::NoPen);
    // Each note head is an ellipse drawn at the origin, then rotated 22 degrees anticlockwise
    // about its own centre through the translate and rotate.
    for (const QPointF head : {QPointF(46, 86), QPointF(84, 78)}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.fillPath(Ellipse(QPointF(0, 0), 12, 8.5), ink);
        p.restore();
    }
    // The stems rise from the two heads, and the polygon below joins their tops as a beam sloping
    // up to the right.
    p.fillRect(QRectF(53.5, 38, 5, 48), ink);
    p.fillRect(QRectF(91.5, 30, 5, 48), ink);
    p.fillPath(PolygonPath({{53.5, 38}, {96.5, 28}, {96.5, 40}, {53.5, 50}}), ink);
    Gloss(p, disc, 90);
    Outline(p, disc, QColor(0x3A, 0x5E, 0xA8));
}

// Mail: a postage stamp with a landscape, cancelled with a postmark.
void Mail(QPainter& p) {
    GroundShadow(p, 120, 52);
    // The stamp and everything on it are rotated 8 degrees anticlockwise about (64, 62). The
    // matching restore below ends that rotation, so the postmark is drawn upright.
    p.save();
    p.translate(64, 62);
    p.rotate(-8);
    p.translate(-64, -62);
    const QRectF paper(20, 12, 88, 100);
    QPainterPath stamp;
    stamp.addRect(paper);
    const qreal step = 8.8;
    // Circles of radius 3 are cut every 8.8 units along the top and bottom edges: 88 / 8.8 gives
    // 10 steps and 11 holes per edge. The extra 0.1 stops rounding from dropping the hole at x
    // 108.
    for (qreal x = paper.left(); x <= paper.right() + 0.1; x += step)
        stamp = stamp.subtracted(Ellipse(QPointF(x, paper.top()), 3, 3))
                    .subtracted(Ellipse(QPointF(x, paper.bottom()), 3, 3));
    // The side step is 8.8 * 100 / 88 = 10, so the 100-unit sides also get 10 steps and 11 holes,
    // including the corners.
    for (qreal y = paper.top(); y <= paper.bottom() + 0.1; y += step * 100 / 88)
        stamp = stamp.subtracted(Ellipse(QPointF(paper.left(), y), 3, 3))
                    .subtracted(Ellipse(QPointF(paper.right(), y), 3, 3));
    // A copy of the stamp offset by (1.5, 2) in translucent black forms its shadow.
    p.fillPath(stamp.translated(1.5, 2), QColor(0, 0, 0, 60));
    p.fillPath(stamp, QColor(0xFD, 0xFB, 0xF4));
    const QRectF picture(30, 22, 68, 66);
    p.fillRect(picture, Vertical(22, 88, QColor(0x4F, 0xA6, 0xF5), QColor(0xCD, 0xE9, 0xFF)));
    p.save();
    // The hills are ellipses reaching below the picture; the clip trims them and the sun to the
    // picture's rectangle.
    p.setClipRect(picture);
    p.fillPath(Ellipse(QPointF(44, 38), 9, 9), QColor(0xFF, 0xD4, 0x4A));
    p.fillPath(Ellipse(QPointF(40, 104), 48, 28), QColor(0x4E, 0xA8, 0x3E));
    p.fillPath(Ellipse(QPointF(96, 108), 44, 30), QColor(0x3A, 0x8C, 0x30));
    p.setPen(QPen(QColor(0x25, 0x3A, 0x55), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath bird(QPointF(56, 60));
    bird.quadTo(61, 55, 65, 61);
    bird.quadTo(69, 55, 74, 60);
    p.setBrush(Qt::NoBrush);
    p.drawPath(bird);
    p.restore();
    // These bars sit below the picture, between it and the bottom perforations.
    p.fillRect(QRectF(30, 94, 30, 5), QColor(0xB5, 0x3A, 0x2E));
    p.fillRect(QRectF(84, 93, 14, 8), QColor(0xB5, 0x3A, 0x2E));
    p.restore();
    // The postmark lies over the stamp's corner and runs off it.
    const QColor ink(0x26, 0x2A, 0x33, 170);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(92, 30), 16, 16);
    for (int line = 0; line < 3; ++line) {
        // Each line starts at (70, 54 + 7 * line) and chains four humps that peak 4 units up: the
        // first is 11 wide and the rest 14, ending at x 123. The shift of (10, -14) moves them to
        // y 40, 47 and 54 and runs them past x 128, off the canvas.
        QPainterPath wave(QPointF(70, 54 + line * 7));
        for (int i = 0; i < 4; ++i)
            wave.quadTo(74 + i * 14, 50 + line * 7, 81 + i * 14, 54 + line * 7);
        p.drawPath(wave.translated(10, -14));
    }
}

// Safari: a compass.
void Safari(QPainter& p) {
    GroundShadow(p, 120, 50);
    const QPointF centre(64, 62);
    const QPainterPath rim = Ellipse(centre, 56, 56);
    p.fillPath(rim, Vertical(6, 118, QColor(0xF6, 0xF6, 0xF6), QColor(0x9E, 0xA2, 0xA8)));
    const QPainterPath face = Ellipse(centre, 48, 48);
    QRadialGradient blue(centre, 48);
    blue.setColorAt(0, QColor(0xA8, 0xDC, 0xFF));
    blue.setColorAt(1, QColor(0x17, 0x68, 0xCF));
    p.fillPath(face, blue);
    // There are 48 ticks, 7.5 degrees apart. Every 12th tick (each 90 degrees) starts at radius
    // 36, every 6th tick at 40, and the others at 43, all ending at 46. The direction (sin, -cos)
    // puts angle 0 straight up, with angles increasing clockwise.
    for (int tick = 0; tick < 48; ++tick) {
        const qreal angle = qDegreesToRadians(tick * 7.5);
        const qreal inner = tick % 12 == 0 ? 36 : (tick % 6 == 0 ? 40 : 43);
        const QPointF direction(qSin(angle), -qCos(angle));
        p.setPen(QPen(QColor(255, 255, 255, tick % 6 == 0 ? 240 : 170), tick % 6 == 0 ? 2 : 1.2));
        p.drawLine(centre + direction * inner, centre + direction * 46);
    }
    p.save();
    p.translate(centre);
    // Rotating 45 degrees about the centre turns the red north half of the needle toward the upper
    // right.
    p.rotate(45);
    const QPainterPath north = PolygonPath({{0, -40}, {7, 0}, {-7, 0}});
    const QPainterPath south = PolygonPath({{0, 40}, {7, 0}, {-7, 0}});
    // Only the south half gets a shadow, offset by (1, 2) in the rotated frame.
    p.fillPath(south.translated(1, 2), QColor(0, 0, 0, 50));
    p.fillPath(north, Vertical(-40, 0, QColor(0xFF, 0x5A, 0x4A), QColor(0xC2, 0x1E, 0x14)));
    p.fillPath(south, Vertical(0, 40, QColor(0xFF, 0xFF, 0xFF), QColor(0xC9, 0xCE, 0xD6)));
    p.restore();
    p.fillPath(Ellipse(centre, 3.5, 3.5), QColor(0x3C, 0x40, 0x48));
    Gloss(p, face, 80);
    Outline(p, rim, QColor(0x6A, 0x6E, 0x76));
    Outline(p, face, QColor(0x0E, 0x4A, 0x9A), 1.5);
}

// QuickTime Player: a play triangle on a dark disc.
void QuickTime(QPainter& p) {
    GroundShadow(p, 120, 50);
    const QPainterPath disc = Ellipse(QPointF(64, 62), 56, 56);
    QRadialGradient face(QPointF(64, 40), 80);
    face.setColorAt(0, QColor(0x4A, 0x62, 0x8E));
    face.setColorAt(1, QColor(0x0B, 0x13, 0x26));
    p.fillPath(disc, face);
    p.setPen(QPen(QColor(0x8C, 0xBC, 0xFF, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 62), 49, 49);
    const QPainterPath play = PolygonPath({{50, 38}, {50, 86}, {92, 62}});
    QLinearGradient bright(50, 38, 50, 86);
    bright.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    bright.setColorAt(1, QColor(0xB4, 0xD2, 0xFF));
    // Stroking the triangle with an 8-wide round-joined pen in the same gradient as its fill
    // rounds its corners and enlarges it by 4 units on every side.
    p.setPen(QPen(QBrush(bright), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(bright);
    p.drawPath(play);
    Gloss(p, disc, 70);
    Outline(p, disc, QColor(0x05, 0x0A, 0x14));
}

// System Preferences: a gear.
void SystemPreferences(QPainter& p) {
    GroundShadow(p, 120, 50);
    const QPointF centre(64, 62);
    const int teeth = 12;
    QPolygonF outline;
    // The gear outline has 48 points, 7.5 degrees apart. Points with i % 4 of 1 or 2 lie on the
    // tooth tips at radius 56, and the rest on the root at 45, giving 12 teeth. The 3.75-degree
    // offset, half a step, sets where the teeth fall around the circle.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = qDegreesToRadians(i * 360.0 / (teeth * 4) + 3.75);
        const qreal radius = (i % 4 == 1 || i % 4 == 2) ? 56 : 45;
        outline << centre + QPointF(qCos(angle), qSin(angle)) * radius;
    }
    QPainterPath gear;
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear = gear.subtracted(Ellipse(centre, 17, 17));
    p.fillPath(gear, Vertical(6, 118, QColor(0xE9, 0xEB, 0xEE), QColor(0x86, 0x8B, 0x93)));
    p.setPen(QPen(QColor(0x6A, 0x6F, 0x77, 160), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 32, 32);
    // A thin ring between radii 14 and 17 shades the inner edge of the gear's hole.
    p.fillPath(Ellipse(centre, 17, 17).subtracted(Ellipse(centre, 14, 14)), QColor(0x5A, 0x5F, 0x67, 120));
    Gloss(p, gear, 100);
    Outline(p, gear, QColor(0x4E, 0x53, 0x5B));
}

// Terminal: a screen with a prompt.
void Terminal(QPainter& p) {
    GroundShadow(p, 116, 56);
    const QPainterPath body = Rounded(QRectF(8, 14, 112, 96), 10);
    p.fillPath(body, Vertical(14, 110, QColor(0xE4, 0xE6, 0xE9), QColor(0x9C, 0xA1, 0xA8)));
    const QPainterPath screen = Rounded(QRectF(16, 22, 96, 78), 4);
    p.fillPath(screen, Vertical(22, 100, QColor(0x26, 0x2A, 0x30), QColor(0x08, 0x0A, 0x0C)));
    const QColor green(0x4C, 0xE8, 0x6C);
    p.setPen(QPen(green, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The chevron and the short underscore at y 53 form the prompt.
    p.drawPolyline(QPolygonF({QPointF(27, 36), QPointF(37, 44), QPointF(27, 52)}));
    p.drawLine(QPointF(44, 53), QPointF(58, 53));
    // Each pair is a y position and a line length; the lines start at x 27 and are drawn faint.
    const std::pair<qreal, qreal> lines[] = {{70, 62}, {80, 44}, {90, 54}};
    p.setPen(QPen(QColor(0x4C, 0xE8, 0x6C, 90), 3, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [y, length] : lines)
        p.drawLine(QPointF(27, y), QPointF(27 + length, y));
    Gloss(p, screen, 45);
    Outline(p, body, QColor(0x5E, 0x63, 0x6A));
}

// Dictionary: a bound book with a ribbon.
void Dictionary(QPainter& p) {
    GroundShadow(p, 120, 46);
    const QPainterPath pages = Rounded(QRectF(30, 16, 78, 100), 4);
    p.fillPath(pages, QColor(0xF6, 0xF1, 0xE2));
    p.setPen(QPen(QColor(0xC9, 0xBF, 0xA4), 1));
    // Four lines at x 100, 102, 104 and 106 show the page edges. They sit at and beyond the
    // cover's right side at x 100.
    for (qreal x = 100; x < 107; x += 2)
        p.drawLine(QPointF(x, 20), QPointF(x, 112));
    const QPainterPath cover = Rounded(QRectF(22, 10, 78, 102), 5);
    p.fillPath(cover, Vertical(10, 112, QColor(0xB0, 0x2E, 0x30), QColor(0x6A, 0x12, 0x16)));
    // A translucent dark strip over the left 12 units of the cover shades the spine.
    p.fillPath(Rounded(QRectF(22, 10, 12, 102), 4), QColor(0, 0, 0, 60));
    const QColor gold(0xE8, 0xC6, 0x6A);
    p.setPen(QPen(gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(42, 22), QPointF(90, 22));
    p.drawLine(QPointF(42, 100), QPointF(90, 100));
    // The circle holds three gold lines forming a letter A: two sides meeting at (66, 48) and a
    // crossbar at y 60.
    p.drawEllipse(QPointF(66, 58), 16, 16);
    p.drawLine(QPointF(58, 66), QPointF(66, 48));
    p.drawLine(QPointF(66, 48), QPointF(74, 66));
    p.drawLine(QPointF(61, 60), QPointF(71, 60));
    // The ribbon starts at y 108, hangs below the cover's bottom at 112, and ends in a notch at y
    // 119.
    p.fillPath(PolygonPath({{78, 108}, {86, 108}, {86, 124}, {82, 119}, {78, 124}}),
               QColor(0x2F, 0x5F, 0xB8));
    Gloss(p, cover, 60);
    Outline(p, cover, QColor(0x4A, 0x0A, 0x0E));
}

// The static table is built on first use, and its order sets the order Identifiers returns. Draw
// scans it linearly and uses the first matching name.
const QList<std::pair<QString, Drawing>>& Table() {
    static const QList<std::pair<QString, Drawing>> table = {
        {"com.apple.finder", Finder},
        {"com.apple.dock", Dock},
        {"com.apple.systemuiserver", SystemUIServer},
        {"com.apple.helpviewer", HelpViewer},
        {"com.apple.archiveutility", ArchiveUtility},
        {"com.apple.iTunes", ITunes},
        {"com.apple.mail", Mail},
        {"com.apple.Safari", Safari},
        {"com.apple.QuickTimePlayerX", QuickTime},
        {"com.apple.systempreferences", SystemPreferences},
        {"com.apple.Terminal", Terminal},
        {"com.apple.Dictionary", Dictionary},
    };
    return table;
}

// Encodes the image as PNG into an in-memory buffer and returns the buffer's bytes.
QByteArray Png(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Writes the most significant byte first: for example, 0x00001234 becomes the bytes 00 00 12 34.
QByteArray BigEndian32(quint32 value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

} // namespace

QList<QString> Identifiers() {
    QList<QString> identifiers;
    for (const auto& entry : Table())
        identifiers.append(entry.first);
    return identifiers;
}

// Returns a null image when the identifier is not in the table.
QImage Draw(const QString& identifier, int size) {
    for (const auto& [name, drawing] : Table()) {
        if (name != identifier)
            continue;
        // Painting happens in premultiplied ARGB on a transparent background; the image is
        // converted to plain ARGB32 before it is returned.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling by size / 128 maps the canvas onto the image. For example, size 32 gives a scale
        // of 0.25, so a 4-unit stroke becomes 1 pixel.
        painter.scale(size / kCanvas, size / kCanvas);
        drawing(painter);
        // The painter is ended before the conversion, so all of its drawing is in the image.
        painter.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    return {};
}

QByteArray IconFamily(const QString& identifier) {
    // Each chunk type is paired with the pixel size drawn for it: 32, 64 and 128.
    const std::pair<const char*, int> entries[] = {{"icp5", 32}, {"icp6", 64}, {"ic07", 128}};
    QByteArray body;
    for (const auto& [type, size] : entries) {
        const QImage image = Draw(identifier, size);
        // An unknown identifier yields an empty array, not a family with some chunks missing.
        if (image.isNull())
            return {};
        const QByteArray png = Png(image);
        // Each chunk is a 4-byte type, then a big-endian length that counts its own 8 header bytes
        // plus the PNG, then the PNG data.
        body += QByteArray(type) + BigEndian32(quint32(png.size() + 8)) + png;
    }
    // The file header uses the same layout: "icns", then a total length that includes the header's
    // own 8 bytes.
    return "icns" + BigEndian32(quint32(body.size() + 8)) + body;
}

} // namespace SampleIcons
