#pragma once

#include "online/ReportWindow.h"

class CheckBox;
class Label;
class TextAreaUndo;
class TextFieldUndo;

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

    Label* lblBigBoldInfo;
    TextFieldUndo* txtName;
    TextFieldUndo* txtEMail;
    TextFieldUndo* txtNameOfFeature;
    Label* lblID;
    TextFieldUndo* txtFeatureID;
    TextAreaUndo* txtReproducing;
    CheckBox* chkAlreadySubmitted;

    // The address the report is sent to, from the current texts.
    QString ReportAddress() const;

public slots:
    void btnSubmitReport_Action();

protected:
    bool Event_CancelClose() override;
};
