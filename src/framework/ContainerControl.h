#pragma once

#include "framework/Control.h"

#include <QWidget>

// The framework's container control: a pane of controls with its own code,
// which a window places as one control. Its controls are built from its own
// table and are in its own control list. It opens with its window: its
// controls first, then its own Open; it is activated and deactivated with its
// window. Events follow the window's pattern: Event_<Name> for subclasses,
// Handle<Name> for a base that works around them; a size change raises
// Resizing and then Resized.
class ContainerControl : public QWidget, public ControlOwner, public OpenHandler {
    Q_OBJECT
public:
    explicit ContainerControl(QWidget* parent = nullptr);

    QObject* OwnerObject() override { return this; }
    void OpenControl() override;
    // Its window became active or inactive; the panes in it follow.
    void SetActive(bool active);

protected:
    virtual void HandleOpen() { Event_Open(); }
    virtual void HandleActivate() { Event_Activate(); }
    virtual void HandleDeactivate() { Event_Deactivate(); }
    virtual void HandleResized() { Event_Resized(); }
    virtual void HandleResizing() { Event_Resizing(); }

    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}

    QWidget* ContentArea() override { return this; }
    void resizeEvent(QResizeEvent* event) override;

private:
    bool mOpened = false;
};
