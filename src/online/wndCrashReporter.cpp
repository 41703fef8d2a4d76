#include "online/wndCrashReporter.h"

#include "core/GlobalMethods.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "online/ReportRequest.h"
#include "platform/HTTPSocketXPN.h"
#include "ui/controls/AlertCanvas.h"
#include "ui/controls/ApplicationIconCanvas.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace {

const Window::Layout kWindow = {.title = QStringLiteral("Crash Reporter"),
                                .width = 550,
                                .height = 515,
                                .frame = 1,
                                .closeBox = false,
                                .minimizeButton = false,
                                .maximizeButton = false,
                                .placement = 3};

const QString kTabs = QStringLiteral("tabCrashReporter");
constexpr int kDetails = 0;
constexpr int kReport = 1;
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<ApplicationIconCanvas>, .name = "cvsAppIcon",          .left = 20,  .top = 14,  .width = 64,  .height = 64},
    {.make = Make<Label>,                 .name = "lblBigBoldInfo",      .left = 96,  .top = 14,  .width = 434, .height = 34,  .font = "System",      .caption = "This application has encountered an error in its programming and must be closed. Please submit a report.",                                                                      .textAlign = kTopLeft, .multiline = true, .bold = true},
    {.make = Make<Label>,                 .name = "lblSmallInfo",        .left = 96,  .top = 54,  .width = 434, .height = 28,  .font = "SmallSystem", .caption = "Submitting crash reports helps us locate and fix bugs more effectively than submitting a support request on our web site.",                                                  .textAlign = kTopLeft, .multiline = true},
    {.make = Make<TabPanel>,              .name = kTabs,                 .left = 96,  .top = 94,  .width = 434, .height = 366,                        .caption = "Your Details\rCrash Report",                                                                                                                                   .tabIndex = 0},
    {.make = Make<Label>,                 .name = "lblSmallBoldInfo",    .left = 108, .top = 134, .width = 318, .height = 14,  .font = "SmallSystem", .caption = "Name",                           .index = 0, .parent = kTabs, .page = kDetails,                                                                                                                   .bold = true},
    {.make = Make<Label>,                 .name = "lblSmallBoldInfo",    .left = 460, .top = 134, .width = 58,  .height = 14,  .font = "SmallSystem", .caption = "Optional",                       .index = 4, .parent = kTabs, .page = kDetails,                                                                                  .textAlign = Qt::AlignRight,                  .enabled = false},
    {.make = Make<TextFieldUndo>,         .name = "txtName",             .left = 108, .top = 152, .width = 410, .height = 22,                                                                    .parent = kTabs, .page = kDetails, .tabIndex = 0},
    {.make = Make<Label>,                 .name = "lblSmallBoldInfo",    .left = 108, .top = 180, .width = 318, .height = 14,  .font = "SmallSystem", .caption = "E-Mail Address",                 .index = 1, .parent = kTabs, .page = kDetails,                                                                                                                   .bold = true},
    {.make = Make<Label>,                 .name = "lblSmallBoldInfo",    .left = 460, .top = 180, .width = 58,  .height = 14,  .font = "SmallSystem", .caption = "Optional",                       .index = 3, .parent = kTabs, .page = kDetails,                                                                                  .textAlign = Qt::AlignRight,                  .enabled = false},
    {.make = Make<TextFieldUndo>,         .name = "txtEMail",            .left = 108, .top = 198, .width = 410, .height = 22,                                                                    .parent = kTabs, .page = kDetails, .tabIndex = 1},
    {.make = Make<Label>,                 .name = "lblSmallBoldInfo",    .left = 108, .top = 226, .width = 410, .height = 14,  .font = "SmallSystem", .caption = "How can we reproduce ths bug?",  .index = 2, .parent = kTabs, .page = kDetails,                                                                                                                   .bold = true},
    {.make = Make<TextAreaUndo>,          .name = "txtActivity",         .left = 108, .top = 244, .width = 410, .height = 120,                                                                   .parent = kTabs, .page = kDetails, .tabIndex = 2},
    {.make = Make<CheckBox>,              .name = "chkAlreadySubmitted", .left = 108, .top = 376, .width = 410, .height = 18,                        .caption = "I have already submitted another report for this bug", .parent = kTabs, .page = kDetails, .tabIndex = 3},
    {.make = Make<AlertCanvas>,           .name = "cvsAlert",            .left = 108, .top = 407, .width = 16,  .height = 16,                                                                    .parent = kTabs, .page = kDetails},
    {.make = Make<Label>,                 .name = "lblSmallBlueInfo1",   .left = 132, .top = 406, .width = 386, .height = 42,  .font = "SmallSystem", .caption = "Without detailed steps on how to reproduce this bug, we will likely not be able to fix it. Ensure to also include your e-mail address and name, so we may contact you if we have additional questions.", .parent = kTabs, .page = kDetails, .textAlign = kTopLeft, .multiline = true, .textColor = QColor(0xFF, 0x00, 0x00)},
    {.make = Make<TextAreaUndo>,          .name = "txtCrashReport",      .left = 108, .top = 134, .width = 410, .height = 314, .font = "SmallSystem",                                            .parent = kTabs, .page = kReport},
    {.make = Make<ProgressWheel>,         .name = "arwBusy",             .left = 383, .top = 478, .width = 16,  .height = 16},
    {.make = Make<PushButton>,            .name = "btnSubmitReport",     .left = 407, .top = 475, .width = 123, .height = 20,                        .caption = "Submit Report",                                                                                                                                .tabIndex = 2},
    {.make = Make<PushButton>,            .name = "btnQuit",             .left = 96,  .top = 475, .width = 95,  .height = 20,                        .caption = "Quit Now",                                                                                                                                     .tabIndex = 1},
    {.make = Make<HTTPSocketXPN>,         .name = "sktReport"},
};
// clang-format on

} // namespace

wndCrashReporter::wndCrashReporter()
    : ReportWindow(kWindow, QStringLiteral("Report submitted successfully!\n\nThe program will now exit.")) {
    BuildControls(kControls);
    TextFit::Condense(*this);
    AttachReportControls();
    cvsAppIcon = Control<ApplicationIconCanvas>(QStringLiteral("cvsAppIcon"));
    lblBigBoldInfo = Control<Label>(QStringLiteral("lblBigBoldInfo"));
    lblSmallInfo = Control<Label>(QStringLiteral("lblSmallInfo"));
    tabCrashReporter = Control<TabPanel>(kTabs);
    txtName = Control<TextFieldUndo>(QStringLiteral("txtName"));
    txtEMail = Control<TextFieldUndo>(QStringLiteral("txtEMail"));
    txtActivity = Control<TextAreaUndo>(QStringLiteral("txtActivity"));
    txtCrashReport = Control<TextAreaUndo>(QStringLiteral("txtCrashReport"));
    cvsAlert = Control<AlertCanvas>(QStringLiteral("cvsAlert"));
    lblSmallBlueInfo1 = Control<Label>(QStringLiteral("lblSmallBlueInfo1"));
    chkAlreadySubmitted = Control<CheckBox>(QStringLiteral("chkAlreadySubmitted"));
    btnQuit = Control<PushButton>(QStringLiteral("btnQuit"));

    cvsAppIcon->setFocusPolicy(Qt::NoFocus);
    btnQuit->setAutoDefault(false);
    PrepareDescriptionArea(txtActivity);
    txtCrashReport->SetMultiLine(true);
    txtCrashReport->SetStyled(false);
    txtCrashReport->setReadOnly(true);
    txtCrashReport->setLineWrapMode(QTextEdit::NoWrap);
    txtCrashReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCrashReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString wndCrashReporter::ReportAddress() const {
    return ReportRequest::Address(
        {.name = txtName->Text(), .email = txtEMail->Text(), .message = txtActivity->Text()},
        {{QStringLiteral("crashlog"), txtCrashReport->Text()}});
}

void wndCrashReporter::btnSubmitReport_Action() {
    if (chkAlreadySubmitted->isChecked()) {
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("Please only submit the same crash report once.\n\nThank you for your interest in "
                           "improving our products; however, unfortunately, additional identical crash logs "
                           "cannot help us resolve the bug. If you have information you would like to add to "
                           "your other crash report, please visit the applicable support ticket and append a "
                           "reply."),
            false, true);
        return;
    }
    SendReport(ReportAddress());
}

void wndCrashReporter::btnQuit_Action() {
    Close();
}
