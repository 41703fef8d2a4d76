#pragma once

#include "framework/Canvas.h"

#include <QImage>
#include <QString>
#include <cstdint>

// The program's push button, drawn from three-slice pictures: a left cap, a
// middle piece repeated across the width and a right cap, with the caption
// centred on it over an engraved light copy one pixel lower. A disabled button
// (or one in an inactive window, or under a disabled page or pane) shows grey
// text without the engraving. A press released inside raises Action (x, y) to
// the owner.
//
// A button lower than 23 pixels at its first paint uses the small pictures and
// "SmallSystem"; otherwise the normal ones and "System". The choice is kept
// when the button is resized later. What it draws is composed once and reused
// until its size, look, enabled look, caption or text style changes.
class TexturedButtonXPN : public Canvas {
    Q_OBJECT
    // It draws itself: its owner handles its Action alone.
    Q_CLASSINFO("Events", "Action")
    Q_CLASSINFO("OptionalEvents", "")
    // The layout's caption.
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)
    // Whether the caption fits between the caps in its font; one that does
    // not is drawn cut short.
    Q_PROPERTY(bool captionFits READ CaptionFits)
public:
    explicit TexturedButtonXPN(QWidget* parent = nullptr);

    QString Caption() const { return mCaption; }
    void SetCaption(const QString& caption);
    bool CaptionFits() const;
    // True draws the pressed look whatever the mouse does.
    bool DrawPressed() const { return mDrawPressed; }
    void SetDrawPressed(bool drawPressed);
    bool TextBold() const { return mTextBold; }
    void SetTextBold(bool bold);
    bool TextItalic() const { return mTextItalic; }
    void SetTextItalic(bool italic);
    bool TextUnderline() const { return mTextUnderline; }
    void SetTextUnderline(bool underline);

    // Raises Action with (0, 0) at once, enabled or not, without a new look.
    virtual void Push();
    // Chooses the picture set from the height and takes the button's own
    // copies of its pieces; only the first call does anything.
    virtual void InitializeControl();

    // A point of the button's own coordinates is inside it with both edges
    // included: 0 <= x <= Width and 0 <= y <= Height.
    bool Contains(int x, int y) const;

protected:
    virtual bool Event_MouseDown(int32_t x, int32_t y);
    virtual void Event_MouseDrag(int32_t x, int32_t y);
    virtual void Event_MouseUp(int32_t x, int32_t y);
    void Event_Paint(QPainter& g) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One look's pieces; a piece that could not be loaded is a null image.
    struct Slices {
        QImage left, middle, right;
    };

    // The look the button shows now.
    bool PressedLook() const;
    bool EnabledLook() const;
    QImage Compose(int width, int height, bool pressed, bool enabled, qreal pixelRatio) const;
    // The caption's font, styles applied.
    QFont CaptionFont() const;
    void DropCache();

    QString mCaption;
    bool MousePressed = false;
    bool MouseIn = false;
    QImage CachedButtonImage;
    int32_t CachedButtonDrawMode = 0;
    bool CachedButtonDrawControlEnabled = false;
    bool HasInitialized = false;
    Slices mNormal;
    Slices mPressed;
    bool small_version = false;
    bool mDrawPressed = false;
    bool mTextBold = false;
    bool mTextItalic = false;
    bool mTextUnderline = false;
};
