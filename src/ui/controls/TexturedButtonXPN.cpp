/*
 * Draws the push button from a cached image and turns left-button presses into Action. Event_Paint
 * first calls InitializeControl, which fixes the picture set and copies both looks' slices once.
 * It then rebuilds the cached image through Compose whenever the size, pixel ratio, pressed mode
 * or enabled look differs from those it was built with. Setters for what that check does not cover
 * (caption, bold, italic, underline) drop the cache themselves. MousePressed and MouseIn follow a
 * press until its release.
 */
#include "ui/controls/TexturedButtonXPN.h"

#include "framework/Control.h"
#include "framework/NamedPictures.h"
#include "ui/controls/DrawnText.h"
#include "ui/controls/PictureTiling.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QRgb kDisabledText = 0x606060;
const QRgb kEngravingNormal = 0xDCDCDC;
const QRgb kEngravingPressed = 0xC5C5C5;

// The button's own copy of a piece, ready to draw; a null image when the
// picture could not be loaded.
QImage OwnCopy(const QString& name) {
    const PictureRef picture = NamedPictures::Get(name);
    // Every slice gets one premultiplied format for the Source composition in Compose; a missing
    // picture yields a null image, which Compose skips for a cap and counts as zero width.
    return picture ? picture->convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
}

// The picture set of a button of that height: the small look below 23 pixels.
bool SmallLook(int height) {
    // Example: height 22 gives the small look, 23 the normal one.
    return height < 23;
}
QString PictureSet(bool small) {
    return small ? QStringLiteral("picTexturedButtonSmall") : QStringLiteral("picTexturedButton");
}

} // namespace

TexturedButtonXPN::TexturedButtonXPN(QWidget* parent) : Canvas(parent) {}

void TexturedButtonXPN::SetCaption(const QString& caption) {
    mCaption = caption;
    DropCache();
    Invalidate(false);
}

QFont TexturedButtonXPN::CaptionFont() const {
    // The font follows the height at each call, while the picture set is fixed by the first
    // InitializeControl.
    QFont font = ControlFont(SmallLook(height()) ? QStringLiteral("SmallSystem") : QStringLiteral("System"));
    font.setBold(mTextBold);
    font.setItalic(mTextItalic);
    font.setUnderline(mTextUnderline);
    return font;
}

bool TexturedButtonXPN::CaptionFits() const {
    // The caps of the look the button is drawn with.
    const QString set = PictureSet(SmallLook(height())) + QStringLiteral("Normal");
    const PictureRef left = NamedPictures::Get(set + QStringLiteral("Left"));
    const PictureRef right = NamedPictures::Get(set + QStringLiteral("Right"));
    // Missing caps count as zero width. Example: width 100 with 6-pixel caps leaves room 88, so a
    // caption 90 pixels wide does not fit.
    const int room = width() - (left ? left->width() : 0) - (right ? right->width() : 0);
    return QFontMetrics(CaptionFont()).horizontalAdvance(mCaption) <= room;
}

void TexturedButtonXPN::SetDrawPressed(bool drawPressed) {
    // No DropCache is needed: if the shown look changes, the cached mode no longer matches and
    // Event_Paint composes again.
    mDrawPressed = drawPressed;
    Invalidate(false);
}

void TexturedButtonXPN::SetTextBold(bool bold) {
    mTextBold = bold;
    // The cache check does not cover text style, so the cached image is dropped here for the new
    // style to show.
    DropCache();
    Invalidate(true);
}

void TexturedButtonXPN::SetTextItalic(bool italic) {
    mTextItalic = italic;
    DropCache();
    Invalidate(true);
}

void TexturedButtonXPN::SetTextUnderline(bool underline) {
    mTextUnderline = underline;
    DropCache();
    Invalidate(true);
}

void TexturedButtonXPN::DropCache() {
    CachedButtonImage = QImage();
}

void TexturedButtonXPN::Push() {
    Events::Raise(this, "Action", {Events::Arg(int32_t(0)), Events::Arg(int32_t(0))});
}

void TexturedButtonXPN::InitializeControl() {
    if (HasInitialized)
        return;
    small_version = SmallLook(height());
    const QString set = PictureSet(small_version);
    // Names join the set, the look and the part: the normal look's left cap is
    // picTexturedButtonNormalLeft or picTexturedButtonSmallNormalLeft, and the middle piece has no
    // part suffix.
    for (auto [slices, look] : {std::pair{&mNormal, "Normal"}, std::pair{&mPressed, "Pressed"}}) {
        const QString prefix = set + QLatin1String(look);
        slices->left = OwnCopy(prefix + QStringLiteral("Left"));
        slices->right = OwnCopy(prefix + QStringLiteral("Right"));
        slices->middle = OwnCopy(prefix);
    }
    HasInitialized = true;
}

bool TexturedButtonXPN::Contains(int x, int y) const {
    // A point at x equal to the width, one past the last column, still counts as inside.
    return x >= 0 && y >= 0 && x <= width() && y <= height();
}

bool TexturedButtonXPN::PressedLook() const {
    return (MouseIn && MousePressed) || mDrawPressed;
}

bool TexturedButtonXPN::EnabledLook() const {
    // isEnabledTo stops below the window: the controls that hold the button
    // (a page, a pane) count, the window itself does not.
    return isActiveWindow() && isEnabledTo(window());
}

void TexturedButtonXPN::Event_Paint(QPainter& g) {
    InitializeControl();
    const int w = width(), h = height();
    if (w < 1 || h < 1)
        return;
    const int32_t mode = PressedLook() ? 1 : 0;
    const bool enabled = EnabledLook();
    const qreal ratio = devicePixelRatioF();
    // The cache is reused only while its device-independent size, pixel ratio, mode and enabled
    // look all match; any difference drops it.
    if (!CachedButtonImage.isNull() &&
        (CachedButtonImage.deviceIndependentSize().toSize() != QSize(w, h) ||
         CachedButtonImage.devicePixelRatio() != ratio || CachedButtonDrawMode != mode ||
         CachedButtonDrawControlEnabled != enabled))
        DropCache();
    if (CachedButtonImage.isNull()) {
        CachedButtonImage = Compose(w, h, mode == 1, enabled, ratio);
        CachedButtonDrawMode = mode;
        CachedButtonDrawControlEnabled = enabled;
    }
    g.drawImage(0, 0, CachedButtonImage);
}

QImage TexturedButtonXPN::Compose(int w, int h, bool pressed, bool enabled, qreal ratio) const {
    QImage picture(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);

    // Each slice replaces what lies under it, colour and transparency alike,
    // as a mask drawn on the mask would: the right cap covers the end of the
    // last middle piece.
    const Slices& slices = pressed ? mPressed : mNormal;
    const int left = slices.left.width(), right = slices.right.width();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (!slices.left.isNull())
        p.drawImage(0, 0, slices.left);
    // Example: width 100 with 6-pixel caps tiles the middle from 6 to 93, and the right cap is
    // drawn at 94.
    PictureTiling::DrawAcross(p, slices.middle, left, w - 1 - right, 0);
    if (!slices.right.isNull())
        p.drawImage(w - right, 0, slices.right);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The baseline comes from the plain font, before any style is applied.
    const QFontMetrics plain(
        ControlFont(small_version ? QStringLiteral("SmallSystem") : QStringLiteral("System")));
    // Example: height 22, font height 16 and ascent 12 give baseline 3 + 12 = 15.
    const int baseline = int((h - plain.height()) / 2.0 + plain.ascent());
    const int room = w - left - right;
    if (mCaption.isEmpty() || room <= 0)
        return picture;

    const QFont font = CaptionFont();
    p.setFont(font);
    const QFontMetrics metrics(font);
    // Centred, but never left of the left cap; the text is condensed to the room between the caps.
    const int x = qMax(int((w - metrics.horizontalAdvance(mCaption)) / 2.0), left);
    // The engraving is drawn first, so the caption lies over it where they overlap.
    if (enabled) {
        p.setPen(QColor(pressed ? kEngravingPressed : kEngravingNormal));
        DrawnText::DrawCondensed(p, x, baseline, mCaption, room);
    }
    p.setPen(enabled ? QApplication::palette().color(QPalette::Active, QPalette::WindowText)
                     : QColor(kDisabledText));
    DrawnText::DrawCondensed(p, x, baseline - 1, mCaption, room);
    return picture;
}

bool TexturedButtonXPN::Event_MouseDown(int32_t /*x*/, int32_t /*y*/) {
    MousePressed = true;
    MouseIn = true;
    // repaint shows the pressed look immediately, during the press.
    repaint();
    // Accepting the press keeps the moves and release coming to this button.
    return true;
}

void TexturedButtonXPN::Event_MouseDrag(int32_t x, int32_t y) {
    const bool inside = Contains(x, y);
    // Repaints only when the pointer crosses the edge.
    if (inside != MouseIn) {
        MouseIn = inside;
        repaint();
    }
}

void TexturedButtonXPN::Event_MouseUp(int32_t x, int32_t y) {
    MousePressed = false;
    MouseIn = Contains(x, y);
    if (MouseIn)
        Events::Raise(this, "Action", {Events::Arg(x), Events::Arg(y)});
    repaint();
}

void TexturedButtonXPN::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Other buttons pass on to the parent.
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    event->setAccepted(Event_MouseDown(at.x(), at.y()));
}

void TexturedButtonXPN::mouseMoveEvent(QMouseEvent* event) {
    if (!MousePressed)
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void TexturedButtonXPN::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !MousePressed)
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void TexturedButtonXPN::changeEvent(QEvent* event) {
    Canvas::changeEvent(event);
    // The enabled look is checked against the cache, so the repaint composes the new look.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ActivationChange)
        Invalidate(true);
}
