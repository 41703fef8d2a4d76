#pragma once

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

    SidebarListbox* lstNavigation() const;
    PagePanel* panMain() const;
    Label* lblBigBoldInfo() const;
    Label* lblSmallInfo() const;
    Label* lblSmallBoldInfo(int index) const;
    TextFieldUndo* txtName() const;
    TextFieldUndo* txtEMail() const;
    TextAreaUndo* txtUserReport() const;
    AlertCanvas* cvsAlert() const;
    Label* lblSmallBlueInfo1() const;
    TextAreaUndo* txtCrashReport() const;
    PushButton* btnSubmit() const;
    PushButton* btnIgnore() const;
    CheckBox* chkRemberChoice() const;

public slots:
    void lstNavigation_Change();
    PictureRef lstNavigation_GetCustomRowIcon(int row);
    void btnSubmit_Action();
    void btnIgnore_Action();

private:
    bool assigning_values = false;
};
