#pragma once

#include "framework/Canvas.h"
#include "framework/Control.h"
#include "framework/Picture.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class CanvasToolbarController;

// One button of a canvas toolbar: a canvas placed inside its controller, with
// a caption, three icons and its place in the bar (itemIndex). It draws
// nothing and keeps no pressed state: its Paint, MouseDown, MouseDrag and
// MouseUp go to the owner, which draws it and answers its clicks. It also
// raises Open, MouseEnter and MouseExit, and GetSubWidth when asked for its
// width.
class CanvasToolbarItem : public Canvas, public OpenHandler {
    Q_OBJECT
public:
    explicit CanvasToolbarItem(QWidget* parent = nullptr);

    PictureRef buffer;
    QString caption;
    PictureRef icon;
    PictureRef iconDisabled;
    PictureRef iconDown;
    // Set by the controller that collected the item.
    QPointer<CanvasToolbarController> parentController;
    int32_t state = 0;
    int32_t itemIndex = 0;
    bool isEnabled = false;
    bool PSSelected = false;
    int32_t view = 0;
    bool IsVisible = true;

    // The owner's answer to GetSubWidth; 0 when it does not handle it.
    virtual int32_t GetSWidth();
    // Has no effect.
    void SetupButton(int32_t kind, const PictureRef& picture, const QString& first, const QString& second);
    // Clears the item's whole area: the next paint starts from its parent's
    // background.
    void ClearGraphics();

    void OpenControl() override;

protected:
    // The item's own events, raised to the owner; an end cap keeps them.
    virtual void Event_Open();
    virtual int32_t Event_GetSubWidth();
    virtual bool Event_MouseDown(int32_t x, int32_t y);
    virtual void Event_MouseUp(int32_t x, int32_t y);

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The press was claimed: its drags and its release are passed on.
    bool mFollowing = false;
};
