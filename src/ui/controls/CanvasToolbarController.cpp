/*
 * Sets up a canvas toolbar and collects its items. OpenControl prepares the menus and links the
 * window's Closed signal to Event_Close. InitWithView runs LoadToolbar, which fills ButtonArray
 * and lastButtonState in two passes over the owner's controls, then ends the program unless the
 * last slot holds the end cap. Both passes yield to the event loop after each control and stop if
 * the controller is destroyed meanwhile.
 */
#include "ui/controls/CanvasToolbarController.h"

#include "framework/Dialogs.h"
#include "framework/EventLoop.h"
#include "framework/MenuItem.h"
#include "framework/Window.h"
#include "ui/controls/CanvasToolbarEndcap.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>

CanvasToolbarController::CanvasToolbarController(QWidget* parent) : Canvas(parent) {}

CanvasToolbarController::~CanvasToolbarController() = default;

void CanvasToolbarController::ChangeView(int32_t /*view*/) {}
void CanvasToolbarController::Resized() {}
bool CanvasToolbarController::ShowViewCM(int32_t /*x*/, int32_t /*y*/) {
    return false;
}
void CanvasToolbarController::paintWindows(QPainter& /*g*/) {}
void CanvasToolbarController::Enable(bool /*active*/) {}

void CanvasToolbarController::OpenControl() {
    // Any exception here ends the program through FailStart, which never returns.
    try {
        view = 0;
        showCM = true;
        CMMenu = std::make_unique<MenuItem>();
        PopupMenu = std::make_unique<MenuItem>();
        oldWidth = width();
        if (auto* holder = qobject_cast<Window*>(window()))
            connect(holder, &Window::Closed, this, &CanvasToolbarController::Event_Close);
        Events::Raise(this, "Open");
        SetupConMenu();
    } catch (...) {
        FailStart(
            QStringLiteral("An error occurred while trying to initalize the ToolbarController class, please "
                           "make sure you have the correct resources and files needed."));
    }
}

void CanvasToolbarController::Event_Close() {
    // Close is raised at most once, however often the window reports closing.
    if (mClosed)
        return;
    mClosed = true;
    Events::Raise(this, "Close");
    ButtonArray.clear();
    lastButtonState.clear();
    PopupMenu.reset();
    CMMenu.reset();
}

void CanvasToolbarController::FailStart(const QString& message) {
    Dialogs::Current().ShowMessage(message, QString(), true);
    // Nothing is closed or saved, and whoever started the program learns that
    // it failed.
    std::fflush(nullptr);
    // std::_Exit runs no destructors or atexit handlers, hence the flush of every C stream just
    // before.
    std::_Exit(EXIT_FAILURE);
}

void CanvasToolbarController::LoadToolbar() {
    // Slot 0 always exists, and both lists keep the same length throughout.
    ButtonArray.resize(1);
    lastButtonState.resize(1);
    blnInitial = true;
    ControlOwner* owner = OwnerOf(this);
    if (!owner)
        return;
    // Yielding lets anything happen meanwhile, this controller's end included.
    const QPointer<CanvasToolbarController> self(this);

    // This pass only counts: one slot for each direct child item with an index above 0.
    for (int i = 0; i < owner->ControlCount(); ++i) {
        auto* item = qobject_cast<CanvasToolbarItem*>(owner->Control(i));
        if (item && item->parentWidget() == this && item->itemIndex > 0) {
            ButtonArray.append(nullptr);
            lastButtonState.append(false);
        }
        DoEvents();
        if (!self)
            return;
    }
    // The end cap's slot comes last. Example: items with indexes 1 and 2 and an end cap with index
    // 0 make slots 0 to 3; the items fill 1 and 2, the end cap 3, and slot 0 stays null.
    ButtonArray.append(nullptr);
    lastButtonState.append(false);
    const int last = int(ButtonArray.size()) - 1;

    for (int i = 0; i < owner->ControlCount(); ++i) {
        auto* item = qobject_cast<CanvasToolbarItem*>(owner->Control(i));
        if (item && item->parentWidget() == this) {
            int place = -1;
            // The end cap is placed by its type, whatever its itemIndex.
            if (qobject_cast<CanvasToolbarEndcap*>(item)) {
                place = last;
            } else if (item->itemIndex >= 0 && item->itemIndex <= last) {
                // An item with a negative index has no place in the bar.
                place = item->itemIndex;
                dblVerticalWidth = qMax(dblVerticalWidth,
                                        double(QFontMetrics(item->font()).horizontalAdvance(item->caption)));
            }
            if (place >= 0) {
                ButtonArray[place] = item;
                // Records whether the item would be enabled with its parent enabled, not its
                // current effective state.
                lastButtonState[place] = item->isEnabledTo(item->parentWidget());
                item->parentController = this;
            }
        }
        DoEvents();
        if (!self)
            return;
    }
}

void CanvasToolbarController::InitWithView(int32_t newView) {
    const QPointer<CanvasToolbarController> self(this);
    LoadToolbar();
    // LoadToolbar yields to the event loop, so the controller may be gone by now.
    if (!self)
        return;
    ChangeView(newView);
    // Without an owner only the null slot 0 exists, so this check fails and the program ends.
    if (ButtonArray.isEmpty() || !qobject_cast<CanvasToolbarEndcap*>(ButtonArray.last().data()))
        FailStart(QStringLiteral("Error: The toolbar controller either found the button index order to be "
                                 "incorrect or it could not find the ToolbarEndcap."));
    Enable(true);
}

void CanvasToolbarController::Hide(bool hide) {
    IsHidden = hide;
    // Example: a 30-pixel bar moves each toolbar widget 30 pixels up to hide and 30 down to show.
    const int by = hide ? -height() : height();
    if (ControlOwner* owner = OwnerOf(this))
        for (int i = 0; i < owner->ControlCount(); ++i) {
            QObject* control = owner->Control(i);
            if (qobject_cast<CanvasToolbarItem*>(control) ||
                qobject_cast<CanvasToolbarController*>(control)) {
                auto* widget = static_cast<QWidget*>(control);
                widget->move(widget->x(), widget->y() + by);
            }
        }
    Events::Raise(this, "ToolbarHidden", {Events::Arg(hide), Events::Arg(int32_t(height()))});
}

void CanvasToolbarController::Event_Paint(QPainter& /*g*/) {}

void CanvasToolbarController::mousePressEvent(QMouseEvent* event) {
    // Ignored, the press goes on to the parent widget.
    event->ignore();
}

// Left empty, the release stays accepted and stops here.
void CanvasToolbarController::mouseReleaseEvent(QMouseEvent* /*event*/) {}

void CanvasToolbarController::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();
}
