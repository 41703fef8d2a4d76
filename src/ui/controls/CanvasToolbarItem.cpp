/*
 * Raises the toolbar item's events to its owner through virtual hooks that an end cap overrides. A
 * press claimed by the owner's MouseDown is followed: its moves raise MouseDrag and its release
 * raises MouseUp. An unclaimed press is ignored and passes to the parent.
 */
#include "ui/controls/CanvasToolbarItem.h"

#include <QMouseEvent>

CanvasToolbarItem::CanvasToolbarItem(QWidget* parent) : Canvas(parent) {}

void CanvasToolbarItem::OpenControl() {
    state = 0;
    view = 0;
    // Qt never clears a control before it paints, so there is no background
    // erasing to switch off.
    Event_Open();
}

void CanvasToolbarItem::Event_Open() {
    Events::Raise(this, "Open");
}

int32_t CanvasToolbarItem::GetSWidth() {
    return Event_GetSubWidth();
}

int32_t CanvasToolbarItem::Event_GetSubWidth() {
    int width = 0;
    // The owner's value counts only when Raise reports the event delivered; otherwise the width is
    // 0.
    return Events::Raise(this, "GetSubWidth", {}, Q_RETURN_ARG(int, width)) ? width : 0;
}

void CanvasToolbarItem::SetupButton(int32_t, const PictureRef&, const QString&, const QString&) {}

void CanvasToolbarItem::ClearGraphics() {
    // Schedules a repaint of the whole item rather than painting now.
    update(0, 0, width(), height());
}

bool CanvasToolbarItem::Event_MouseDown(int32_t x, int32_t y) {
    bool claimed = false;
    // True only when the owner handled MouseDown and returned true.
    return Events::Raise(this, "MouseDown", {Events::Arg(x), Events::Arg(y)}, Q_RETURN_ARG(bool, claimed)) &&
           claimed;
}

void CanvasToolbarItem::Event_MouseUp(int32_t x, int32_t y) {
    Events::Raise(this, "MouseUp", {Events::Arg(x), Events::Arg(y)});
}

void CanvasToolbarItem::enterEvent(QEnterEvent* event) {
    Canvas::enterEvent(event);
    Events::Raise(this, "MouseEnter");
}

void CanvasToolbarItem::leaveEvent(QEvent* event) {
    Canvas::leaveEvent(event);
    Events::Raise(this, "MouseExit");
}

void CanvasToolbarItem::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    mFollowing = Event_MouseDown(at.x(), at.y());
    event->setAccepted(mFollowing);
}

void CanvasToolbarItem::mouseMoveEvent(QMouseEvent* event) {
    if (!mFollowing)
        return;
    const QPoint at = event->position().toPoint();
    Events::Raise(this, "MouseDrag", {Events::Arg(int32_t(at.x())), Events::Arg(int32_t(at.y()))});
}

void CanvasToolbarItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!mFollowing)
        return;
    // Cleared first, so each claimed press yields one MouseUp.
    mFollowing = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
