#pragma once

#include "ui/windows/WindowXPN.h"

class Canvas;
class CheckBox;
class Label;
class PushButton;

// The warning shown at start-up on a system older than the program supports:
// the user quits at once or continues, and the check box decides whether the
// warning comes again at the next start.
class wndSuggestUpgrade : public WindowXPN {
    Q_OBJECT
public:
    wndSuggestUpgrade();

    Canvas* cvsAppIcon;
    Label* lblBigBoldInfo;
    Label* lblSmallInfo;
    CheckBox* chkTigerWarning;
    PushButton* btnQuit;
    PushButton* btnSubmitReport;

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
