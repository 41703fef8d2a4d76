#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

class Canvas;
class CheckBox;
class Label;
class PushButton;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_SUGGEST_UPGRADE_CONTROLS(X) \
    X(Canvas,     cvsAppIcon)              \
    X(Label,      lblBigBoldInfo)          \
    X(Label,      lblSmallInfo)            \
    X(CheckBox,   chkTigerWarning)         \
    X(PushButton, btnQuit)                 \
    X(PushButton, btnSubmitReport)
// clang-format on

// The warning shown at start-up on a system older than the program supports:
// the user quits at once or continues, and the check box decides whether the
// warning comes again at the next start.
class wndSuggestUpgrade : public WindowXPN {
    Q_OBJECT
public:
    wndSuggestUpgrade();

    VANTOR_SUGGEST_UPGRADE_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

public slots:
    // Quit: ends the program at once; nothing is stored.
    void btnQuit_Action();
    // Continue...: closes the window, which stores the check box.
    void btnSubmitReport_Action();

protected:
    // Stores the check box as "ShowUnsupportedWarning"; the close always goes on.
    bool Event_CancelClose() override;
    void showEvent(QShowEvent* event) override;
};
