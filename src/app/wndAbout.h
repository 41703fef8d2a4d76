#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

class ApplicationIconCanvas;
class Label;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_ABOUT_CONTROLS(X)            \
    X(ApplicationIconCanvas, cvsAppIcon)    \
    X(Label,                 lblAppName)    \
    X(Label,                 lblAppVersion) \
    X(Label,                 lblAppInfo)    \
    X(Label,                 lblCopyright)
// clang-format on

// The About window: the program's icon, name and version, a sentence about
// this edition and the copyright notice, in a small fixed window without a
// title. It is never listed in the Window menu.
class wndAbout : public WindowXPN {
    Q_OBJECT
public:
    wndAbout();

    VANTOR_ABOUT_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

protected:
    void Event_Open() override;
};

namespace GlobalMethods {
// Brings the open About window to the front, or opens one when there is none.
void ShowAboutWindow();
} // namespace GlobalMethods
