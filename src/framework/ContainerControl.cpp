/*
 * A pane that opens its own controls before itself, passes its window's activation down to nested
 * panes, and raises resize events only once opened.
 */
#include "framework/ContainerControl.h"

#include <QResizeEvent>

ContainerControl::ContainerControl(QWidget* parent) : QWidget(parent) {}

void ContainerControl::OpenControl() {
    // The pane's controls open before its own Open runs and before it passes on activation or
    // resizing.
    OpenControls();
    mOpened = true;
    HandleOpen();
}

void ContainerControl::SetActive(bool active) {
    // Before Open nothing is raised, for this pane or the panes inside it.
    if (!mOpened)
        return;
    if (active)
        HandleActivate();
    else
        HandleDeactivate();
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* pane = qobject_cast<ContainerControl*>(Control(i)))
            pane->SetActive(active);
}

void ContainerControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizes before Open, or with an unchanged size, raise nothing; otherwise Resizing and
    // Resized come in that order from the same call.
    if (mOpened && event->size() != event->oldSize()) {
        HandleResizing();
        HandleResized();
    }
}
