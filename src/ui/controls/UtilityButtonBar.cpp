/*
 * Draws a flat bar that serves as a button, a resize handle or a plain surface, chosen by IsButton
 * and IsResizerHandle; IsPopupButton adds an arrow. Qt mouse events pass through Press, which
 * records in mFollowing whether the press was claimed. Claimed presses go on to Event_MouseDown,
 * Event_MouseDrag and Event_MouseUp, which raise MouseDown, MouseDrag, MouseUp, DoubleClick,
 * Action and RequestNewPosition. Event_Paint asks for the icon once through FetchIcon, then
 * composes the whole face anew on every paint. The pressed look comes from MousePressed and
 * MouseIn, set only for a button, or from mDrawPressed.
 */
#include "ui/controls/UtilityButtonBar.h"

#include "framework/NamedPictures.h"
#include "platform/Clock.h"
#include "ui/controls/DrawnText.h"
#include "ui/controls/PictureTiling.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Presses at most this many ticks apart make a double click.
const double kDoubleClickTicks = 30;

QImage PictureNamed(const char* name) {
    const PictureRef picture = NamedPictures::Get(QLatin1String(name));
    // A copy of the named picture, or a null image when the name has no picture.
    return picture ? *picture : QImage();
}

// The faded copy of an icon: its mask brightened by 127 of 255, so that what
// was opaque becomes about half transparent and what was faint disappears.
PictureRef Faded(const Picture& icon) {
    // The non-premultiplied format lets alpha be lowered alone, leaving the colour channels as
    // they are.
    QImage faded = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        // Example: alpha 255 becomes 128, and any alpha of 127 or less becomes 0.
        for (int x = 0; x < faded.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qMax(0, qAlpha(line[x]) - 127));
    }
    return std::make_shared<const Picture>(std::move(faded));
}

// The font of that name: the framework's own names ("System", "SmallSystem",
// "Monaco"; empty is System) as every control has them, any other as the
// family of that name at the System size.
QFont CaptionFont(const QString& name) {
    // Case-insensitive, so "system" or "MONACO" count too; for any other name ControlFont's result
    // gets that family.
    const bool framework = name.isEmpty() ||
                           name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
                           name.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0 ||
                           name.compare(QLatin1String("Monaco"), Qt::CaseInsensitive) == 0;
    QFont font = ControlFont(name);
    if (!framework)
        font.setFamily(name);
    return font;
}

} // namespace

UtilityButtonBar::UtilityButtonBar(QWidget* parent) : Canvas(parent) {}

void UtilityButtonBar::SetCaption(const QString& caption) {
    mCaption = caption;
    Invalidate(false);
}

void UtilityButtonBar::SetTextItalic(bool italic) {
    mTextItalic = italic;
    Invalidate(false);
}

void UtilityButtonBar::SetTextUnderline(bool underline) {
    mTextUnderline = underline;
    Invalidate(false);
}

void UtilityButtonBar::SetTextBold(bool bold) {
    mTextBold = bold;
    Invalidate(false);
}

void UtilityButtonBar::SetDrawPressed(bool drawPressed) {
    // The same value again causes no redraw.
    if (drawPressed == mDrawPressed)
        return;
    mDrawPressed = drawPressed;
    Invalidate(false);
}

void UtilityButtonBar::Push() {
    // A bar that is not a button ignores Push.
    if (IsButton)
        Raise("Action", 0, 0);
}

void UtilityButtonBar::Raise(const char* event, int32_t x, int32_t y) {
    Events::Raise(this, event, {Events::Arg(x), Events::Arg(y)});
}

bool UtilityButtonBar::Inside(int x, int y) const {
    // Both edges are included, so x equal to the width counts as inside.
    return x >= 0 && y >= 0 && x <= width() && y <= height();
}

bool UtilityButtonBar::Event_MouseDown(int32_t x, int32_t y) {
    // A resize handle's drag keeps this grabbed point under the mouse.
    xMouseDown = x;
    yMouseDown = y;
    const double now = double(Ticks());
    // A press is a double click only within 30 ticks of the last press and when that press was not
    // itself one. Example: presses at 100, 120 and 135: the second is (120 <= 130); the third is
    // not, since iDownMode is then 1, so it starts a new pair.
    const bool doubleClick = now <= lastClickTicks + kDoubleClickTicks && iDownMode == 0;
    lastClickTicks = now;
    iDownMode = doubleClick ? 1 : 0;
    if (doubleClick)
        Raise("DoubleClick", x, y);

    if (IsButton) {
        MousePressed = true;
        MouseIn = true;
        repaint();
    }
    bool claimed = false;
    const bool handled =
        Events::Raise(this, "MouseDown", {Events::Arg(x), Events::Arg(y)}, Q_RETURN_ARG(bool, claimed));
    // A button or resize handle always claims the press; another bar only when Raise returns true
    // and the owner answers true.
    return IsButton || IsResizerHandle || (handled && claimed);
}

void UtilityButtonBar::Event_MouseDrag(int32_t x, int32_t y) {
    if (IsButton) {
        // Repaints on every drag, whether or not the pointer crossed the edge.
        MouseIn = Inside(x, y);
        repaint();
    } else if (IsResizerHandle && iDownMode == 0) {
        // The window's mouse, in the coordinates of Left and Top: where the
        // edge must go for the point grabbed at the press to stay under it.
        const QPoint mouse = mapToParent(QPoint(x, y));
        // A bar wider than tall moves vertically, any other horizontally.
        const bool vertical = height() < width();
        // Example: a handle grabbed at x 3 with the mouse at 150 in the parent gives 147, raised
        // only when it differs from the handle's current x.
        const int32_t position = vertical ? mouse.y() - yMouseDown : mouse.x() - xMouseDown;
        if (position != (vertical ? pos().y() : pos().x()))
            Events::Raise(this, "RequestNewPosition", {Events::Arg(position)});
    }
    // Every kind of bar raises MouseDrag, after any position request.
    Raise("MouseDrag", x, y);
}

void UtilityButtonBar::Event_MouseUp(int32_t x, int32_t y) {
    if (!IsButton) {
        Raise("MouseUp", x, y);
        return;
    }
    // For a button, the owner gets MouseUp after the look is reset, then Action only for a release
    // inside.
    MousePressed = false;
    MouseIn = Inside(x, y);
    repaint();
    Raise("MouseUp", x, y);
    if (MouseIn)
        Raise("Action", x, y);
}

void UtilityButtonBar::Event_DoubleClick(int32_t x, int32_t y) {
    Raise("DoubleClick", x, y);
}

void UtilityButtonBar::Event_Open() {
    if (IsResizerHandle)
        setCursor(height() < width() ? Qt::SplitVCursor : Qt::SplitHCursor);
    Events::Raise(this, "Open");
}

void UtilityButtonBar::FetchIcon() {
    // Set before asking, so the owner is asked once even when it provides no icon.
    HasAskedForIcon = true;
    if (IsResizerHandle)
        pIcon = NamedPictures::Get(QStringLiteral("picBorderlessResizer"));
    else
        Events::Raise(this, "ProvideIcons", {}, Q_RETURN_ARG(PictureRef, pIcon));
    if (pIcon)
        pIconDisabled = Faded(*pIcon);
}

void UtilityButtonBar::Event_Paint(QPainter& g) {
    if (!HasAskedForIcon)
        FetchIcon();
    const int w = width(), h = height();
    if (w < 1 || h < 1)
        return;
    // Only the baseline uses it: 1 with a top border and no bottom one; -1 and 0 both leave the
    // caption centred.
    const int offset = (HasTopBorder ? 1 : 0) - (HasBottomBorder ? 1 : 0);

    const qreal ratio = devicePixelRatioF();
    // Nothing is cached: each paint composes a new face.
    QImage face(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter p(&face);
    QFont font = CaptionFont(TextFont);
    // A positive TextSize replaces the font's pixel size; zero or less keeps the font's own.
    if (TextSize > 0)
        font.setPixelSize(TextSize);
    font.setBold(mTextBold);
    font.setItalic(mTextItalic);
    font.setUnderline(mTextUnderline);
    p.setFont(font);
    const QFontMetrics metrics(font);

    const bool pressed = (MouseIn && MousePressed) || mDrawPressed;
    const int tileTop = HasTopBorder ? 1 : 0;
    PictureTiling::DrawAcross(p, PictureNamed(pressed ? "picBorderlessRepeatPressed" : "picBorderlessRepeat"),
                              0, w - 1, tileTop);
    // Loaded outside the popup branch because a popup caption's room also uses its width.
    const QImage arrowPressed = PictureNamed("picCustomPopupPressed");
    if (IsPopupButton) {
        const QImage arrow = pressed ? arrowPressed : PictureNamed("picCustomPopup");
        if (!arrow.isNull())
            p.drawImage(w - arrow.width() - 1, tileTop, arrow);
    }

    // Only the bar's own enabled state counts here, together with the window's activation.
    const bool enabled = isActiveWindow() && isEnabled();
    p.setPen(
        QApplication::palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Example: height 21, font height 14, ascent 11: with only a top border the baseline is 4 + 11
    // = 15, otherwise int(3.5 + 11) = 14.
    const int baseline =
        int((offset == 1 ? h + 1 - metrics.height() : h - metrics.height()) / 2.0 + metrics.ascent());

    const PictureRef icon = enabled ? pIcon : pIconDisabled;
    int space = 0;
    if (icon) {
        // An icon alone is centred; with a caption it sits 8 pixels from the left, and space moves
        // the caption by its width plus 8.
        if (mCaption.isEmpty()) {
            p.drawImage(int((w - icon->width()) / 2.0), int((h - icon->height()) / 2.0), *icon);
        } else {
            p.drawImage(8, int((h - icon->height()) / 2.0), *icon);
            space = icon->width() + 8;
        }
    }

    if (IsPopupButton) {
        // The icon's space counts twice: once in the margin, once in the start.
        const int margin = space + 10;
        // Example: a 16-pixel icon gives space 24 and margin 34, so the caption starts at 58; a
        // 200-pixel bar with a 10-pixel arrow leaves room 200 - 68 - 10 = 122.
        const int room = w - 2 * margin - arrowPressed.width();
        DrawnText::DrawCondensed(p, margin + space, baseline, mCaption, room);
    } else if (!mCaption.isEmpty()) {
        // Alignment code 1 starts the caption at the left, after any icon; any other value centres
        // it.
        if (mCaptionAlignment == 1) {
            int x = icon ? space + 4 : 12;
            int room = w;
            if (HasLeftBorder) {
                x += 1;
                room -= 1;
            }
            if (HasRightBorder)
                room -= 1;
            // Example: a 120-pixel bar with both borders leaves room 120 - 1 - 1 - 24 = 94.
            room -= 24;
            DrawnText::DrawCondensed(p, x, baseline, mCaption, room);
        } else {
            // Example: width 100, a 40-pixel caption, no borders or icon gives x 30; a left border
            // alone makes it 31.
            const int x = int((HasLeftBorder ? 1 : 0) - (HasRightBorder ? 1 : 0) +
                              (w - metrics.horizontalAdvance(mCaption)) / 2.0 + space);
            p.drawText(x, baseline, mCaption);
        }
    }

    // Pixel-wide lines along the pixel centres, so each covers one whole row
    // or column.
    p.setPen(QPen(mBorderColor, 1));
    const qreal right = w - 0.5, bottom = h - 0.5;
    // Borders are drawn last, over the background, icon and text.
    if (HasTopBorder)
        p.drawLine(QPointF(0.5, 0.5), QPointF(right, 0.5));
    if (HasLeftBorder)
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, bottom));
    if (HasRightBorder)
        p.drawLine(QPointF(right, 0.5), QPointF(right, bottom));
    if (HasBottomBorder)
        p.drawLine(QPointF(0.5, bottom), QPointF(right, bottom));
    // The painter must be done with the face before the face is drawn on the widget.
    p.end();
    g.drawImage(0, 0, face);
}

bool UtilityButtonBar::Press(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Only a claimed press lets later moves and the release reach the bar.
    mFollowing = Event_MouseDown(at.x(), at.y());
    event->setAccepted(mFollowing);
    // True when the tick rule made this press a double click and already raised DoubleClick.
    return iDownMode == 1;
}

void UtilityButtonBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Other buttons pass on to the parent.
        event->ignore();
        return;
    }
    Press(event);
}

void UtilityButtonBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Qt delivers the second press of a double click as this event. It is
    // the press; the toolkit's report of the double click is passed on only
    // when the tick rule did not already raise one for this press.
    const bool raised = Press(event);
    if (!raised) {
        const QPoint at = event->position().toPoint();
        Event_DoubleClick(at.x(), at.y());
    }
}

void UtilityButtonBar::mouseMoveEvent(QMouseEvent* event) {
    if (!mFollowing)
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void UtilityButtonBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mFollowing)
        return;
    // Cleared first, so the press is no longer followed whatever the owner does on MouseUp.
    mFollowing = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void UtilityButtonBar::changeEvent(QEvent* event) {
    Canvas::changeEvent(event);
    // Since nothing is cached, the repaint shows the new enabled look.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ActivationChange)
        Invalidate(false);
}
