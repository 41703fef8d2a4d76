#pragma once

#include "framework/ControlAccessors.h"
#include "framework/Picture.h"
#include "ui/windows/WindowXPN.h"

#include <QString>

class AlertCanvas;
class CheckBox;
class Label;
class PagePanel;
class PushButton;
class SidebarListbox;
class TextAreaUndo;
class TextFieldUndo;

// The controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_LOG_REQUEST_CONTROLS(X)   \
    X(SidebarListbox, lstNavigation)     \
    X(PagePanel,      panMain)           \
    X(Label,          lblBigBoldInfo)    \
    X(Label,          lblSmallInfo)      \
    X(TextFieldUndo,  txtName)           \
    X(TextFieldUndo,  txtEMail)          \
    X(TextAreaUndo,   txtUserReport)     \
    X(AlertCanvas,    cvsAlert)          \
    X(Label,          lblSmallBlueInfo1) \
    X(TextAreaUndo,   txtCrashReport)    \
    X(PushButton,     btnSubmit)         \
    X(PushButton,     btnIgnore)         \
    X(CheckBox,       chkRemberChoice)
// clang-format on

// The "Log Request" window, in which the crash-log offer asks the user
// whether to send the program's newest crash log. Its sidebar switches
// between the sender's details with a description of how the crash came
// about, and the text of the log exactly as it would be sent. Submit stores
// the name and e-mail address and closes the window; Ignore closes it; with
// "Remember this choice" ticked either one also stores the choice. The
// window is shown modally; its opener reads SubmitThisLog and UserReport
// once it has closed.
class wndCrashLogSubmitter : public WindowXPN {
    Q_OBJECT
public:
    wndCrashLogSubmitter();

    // True once Submit was pressed; false after Ignore or any other close.
    bool SubmitThisLog = false;
    // The description typed, as it was when Submit was pressed.
    QString UserReport;

    // Fills the window before it is shown: the stored name and e-mail address
    // and the log's text.
    void ConfigureControls(const QString& logText);

    VANTOR_LOG_REQUEST_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallBoldInfo)

public slots:
    void lstNavigation_Change();
    PictureRef lstNavigation_GetCustomRowIcon(int row);
    void btnSubmit_Action();
    void btnIgnore_Action();

private:
    bool assigning_values = false;
};
