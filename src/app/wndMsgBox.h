#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

class ApplicationIconCanvas;
class Label;
class PushButton;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_MSG_BOX_CONTROLS(X)           \
    X(ApplicationIconCanvas, cvsAppIcon)     \
    X(Label,                 lblHeader)      \
    X(Label,                 lblDescription) \
    X(PushButton,            btnDismiss)
// clang-format on

// The program's message box: the program icon at the left, the header in bold
// with the description in smaller text below it, and "OK" under the lower of
// text and icon. The window's height follows the text; its width stays. The
// box is never listed in the Window menu, and both texts can be selected and
// copied as given. wndMsgBox is an ordinary window, wndMsgBoxModal a movable
// modal one without a close box; both are closed by "OK" or Return.
class MsgBoxWindow : public WindowXPN {
    Q_OBJECT
public:
    VANTOR_MSG_BOX_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // Shows the texts, an empty header hidden, each label as high as its
    // wrapped text, and fits "OK" and the window below them.
    void SetMessage(const QString& header, const QString& description);

public slots:
    void btnDismiss_Action();

protected:
    explicit MsgBoxWindow(const Layout& windowLayout);
    void Event_Open() override;
};

class wndMsgBox final : public MsgBoxWindow {
    Q_OBJECT
public:
    wndMsgBox();
};

class wndMsgBoxModal final : public MsgBoxWindow {
    Q_OBJECT
public:
    wndMsgBoxModal();
};

// Shows the message in a new box; a modal box returns when it has been
// dismissed, the other at once. The application installs it as the window of
// the program's message box.
void ShowMsgBoxWindow(const QString& header, const QString& description, bool modal);
