#pragma once

#include "framework/ControlAccessors.h"
#include "online/ReportWindow.h"

class AlertCanvas;
class ApplicationIconCanvas;
class CheckBox;
class Label;
class TabPanel;
class TextAreaUndo;
class TextFieldUndo;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_CRASH_REPORTER_CONTROLS(X)         \
    X(ApplicationIconCanvas, cvsAppIcon)          \
    X(Label,                 lblBigBoldInfo)      \
    X(Label,                 lblSmallInfo)        \
    X(TabPanel,              tabCrashReporter)    \
    X(TextFieldUndo,         txtName)             \
    X(TextFieldUndo,         txtEMail)            \
    X(TextAreaUndo,          txtActivity)         \
    X(TextAreaUndo,          txtCrashReport)      \
    X(AlertCanvas,           cvsAlert)            \
    X(Label,                 lblSmallBlueInfo1)   \
    X(CheckBox,              chkAlreadySubmitted) \
    X(PushButton,            btnQuit)
// clang-format on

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

    VANTOR_CRASH_REPORTER_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // The address the report is sent to, from the current texts.
    QString ReportAddress() const;

public slots:
    void btnSubmitReport_Action();
    void btnQuit_Action();
};
