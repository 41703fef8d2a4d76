#pragma once

#include "online/ReportWindow.h"

class AlertCanvas;
class ApplicationIconCanvas;
class CheckBox;
class Label;
class TabPanel;
class TextAreaUndo;
class TextFieldUndo;

// The "Crash Reporter": shown modally when an exception reached the program
// uncaught. The "Your Details" tab takes the user's name, e-mail address and
// the steps that led to the error; the "Crash Report" tab shows the report
// of the exception. "Submit Report" sends all of it to the maker's server;
// an accepted report, like "Quit Now", closes the window, after which the
// program ends. Nothing is read from or written to the settings.
class wndCrashReporter : public ReportWindow {
    Q_OBJECT
public:
    wndCrashReporter();

    ApplicationIconCanvas* cvsAppIcon;
    Label* lblBigBoldInfo;
    Label* lblSmallInfo;
    TabPanel* tabCrashReporter;
    TextFieldUndo* txtName;
    TextFieldUndo* txtEMail;
    TextAreaUndo* txtActivity;
    TextAreaUndo* txtCrashReport;
    AlertCanvas* cvsAlert;
    Label* lblSmallBlueInfo1;
    CheckBox* chkAlreadySubmitted;
    PushButton* btnQuit;

    // The address the report is sent to, from the current texts.
    QString ReportAddress() const;

public slots:
    void btnSubmitReport_Action();
    void btnQuit_Action();
};
