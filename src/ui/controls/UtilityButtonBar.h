#pragma once

#include "framework/Canvas.h"
#include "framework/Control.h"
#include "framework/Picture.h"
#include "framework/Variant.h"

#include <QColor>
#include <QString>
#include <cstdint>

// One segment of a bar along a window's bottom edge, drawn from pictures: a
// tiled background, an optional icon and caption and one-pixel border lines on
// any edge. Three independent fields choose its kind: a push button
// (IsButton: pressed look while held inside, Action on a release inside), a
// pop-up button (IsPopupButton: an arrow at the right end, the caption beside
// it; the holder shows the menu), a resize handle (IsResizerHandle: a grip and
// a splitter cursor; dragging asks the holder for a new position), or, with
// none of them, a plain segment whose holder's MouseDown answer decides whether
// the press is followed.
//
// Events to the owner: Action (x, y), ProvideIcons () -> PictureRef,
// MouseDown (x, y) -> bool, MouseDrag (x, y), MouseUp (x, y), Open,
// RequestNewPosition (position), DoubleClick (x, y). A press within 30 ticks of
// the previous one is a double click, unless that one was itself a double
// click.
class UtilityButtonBar : public Canvas, public OpenHandler {
    Q_OBJECT
    // The layout's caption.
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)
public:
    explicit UtilityButtonBar(QWidget* parent = nullptr);

    QString TextFont;
    int32_t TextSize = 0;
    bool IsButton = false;
    bool HasLeftBorder = false;
    bool HasBottomBorder = false;
    bool HasRightBorder = false;
    bool IsPopupButton = false;
    Variant CaptionTag;
    bool HasTopBorder = false;
    bool IsResizerHandle = false;

    // Setting the caption or a text style schedules a redraw, also when the
    // value is the same; DrawPressed only when it changes; the alignment and
    // the border colour show at the next paint.
    QString Caption() const { return mCaption; }
    void SetCaption(const QString& caption);
    bool TextItalic() const { return mTextItalic; }
    void SetTextItalic(bool italic);
    bool TextUnderline() const { return mTextUnderline; }
    void SetTextUnderline(bool underline);
    bool TextBold() const { return mTextBold; }
    void SetTextBold(bool bold);
    bool DrawPressed() const { return mDrawPressed; }
    void SetDrawPressed(bool drawPressed);
    // 1 left-aligned; any other value centred.
    int32_t CaptionAlignment() const { return mCaptionAlignment; }
    void SetCaptionAlignment(int32_t alignment) { mCaptionAlignment = alignment; }
    QColor BorderColor() const { return mBorderColor; }
    void SetBorderColor(const QColor& color) { mBorderColor = color; }

    // A push-button segment raises Action with (0, 0); any other does nothing.
    virtual void Push();

    void OpenControl() override { Event_Open(); }

protected:
    virtual bool Event_MouseDown(int32_t x, int32_t y);
    virtual void Event_MouseDrag(int32_t x, int32_t y);
    void Event_Paint(QPainter& g) override;
    virtual void Event_Open();
    virtual void Event_DoubleClick(int32_t x, int32_t y);
    virtual void Event_MouseUp(int32_t x, int32_t y);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Inside(int x, int y) const;
    // Runs the press; true when it was a double click by the tick rule.
    bool Press(QMouseEvent* event);
    void FetchIcon();
    void Raise(const char* event, int32_t x, int32_t y);

    QString mCaption;
    bool MousePressed = false;
    bool MouseIn = false;
    int32_t mCaptionAlignment = 0;
    PictureRef pIcon;
    PictureRef pIconDisabled;
    bool HasAskedForIcon = false;
    int32_t xMouseDown = 0;
    int32_t yMouseDown = 0;
    int32_t iDownMode = 0;
    double lastClickTicks = 0;
    bool mTextItalic = false;
    bool mTextBold = false;
    bool mTextUnderline = false;
    bool mDrawPressed = false;
    QColor mBorderColor = QColor(0, 0, 0);
    // The press was claimed: its drags and its release are handled.
    bool mFollowing = false;
};
