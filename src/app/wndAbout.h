#pragma once

#include "ui/windows/WindowXPN.h"

class ApplicationIconCanvas;
class Label;

// The About window: the program's icon, name and version, a sentence about
// this edition and the copyright notice, in a small fixed window without a
// title. It is never listed in the Window menu.
class wndAbout : public WindowXPN {
    Q_OBJECT
public:
    wndAbout();

    ApplicationIconCanvas* cvsAppIcon;
    Label* lblAppName;
    Label* lblAppVersion;
    Label* lblAppInfo;
    Label* lblCopyright;

protected:
    void Event_Open() override;
};

namespace GlobalMethods {
// Brings the open About window to the front, or opens one when there is none.
void ShowAboutWindow();
} // namespace GlobalMethods
