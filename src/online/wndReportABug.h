#pragma once

#include "framework/ControlAccessors.h"
#include "online/ReportWindow.h"

class CheckBox;
class Label;
class TextAreaUndo;
class TextFieldUndo;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_REPORT_A_BUG_CONTROLS(X)   \
    X(Label,         lblBigBoldInfo)      \
    X(TextFieldUndo, txtName)             \
    X(TextFieldUndo, txtEMail)            \
    X(TextFieldUndo, txtNameOfFeature)    \
    X(Label,         lblID)               \
    X(TextFieldUndo, txtFeatureID)        \
    X(TextAreaUndo,  txtReproducing)      \
    X(CheckBox,      chkAlreadySubmitted)
// clang-format on

// The "Report a Bug" form: the user's name and e-mail address (both
// optional), a summary, a description and whether the bug was reported
// before; "Submit Report" checks the summary, the description and that box,
// then sends the report to the maker's server. While it is being sent the
// window cannot be closed. Every Help > "Report a Bug..." opens a new one;
// nothing of a report is kept once its window closes.
class wndReportABug : public ReportWindow {
    Q_OBJECT
public:
    wndReportABug();

    VANTOR_REPORT_A_BUG_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // Shows the form without the feature id and its label, the summary field
    // as wide as the e-mail field.
    void ShowForm();
    // The address the report is sent to, from the current texts.
    QString ReportAddress() const;

public slots:
    void btnSubmitReport_Action();

protected:
    bool Event_CancelClose() override;
};
