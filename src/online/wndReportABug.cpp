#include "online/wndReportABug.h"

#include "core/GlobalMethods.h"
#include "framework/CheckBox.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "online/ReportRequest.h"
#include "platform/HTTPSocketXPN.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace {

const Window::Layout kWindow = {.title = QStringLiteral("Report a Bug"),
                                .width = 454,
                                .height = 444,
                                .resizeable = true,
                                .minWidth = 454,
                                .minHeight = 444,
                                .frame = 0,
                                .placement = 3};

const int kTopStretch = Lock::Left | Lock::Top | Lock::Right;
const int kTopRight = Lock::Top | Lock::Right;
const int kBottomStretch = Lock::Left | Lock::Right | Lock::Bottom;
const int kBottomRight = Lock::Right | Lock::Bottom;
const int kAllSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<Label>,         .name = "lblBigBoldInfo",      .left = 20,  .top = 14,  .width = 338, .height = 17,  .locks = kTopStretch,    .font = "System",      .caption = "Please let us know what went wrong!",                                                                                 .textAlign = kTopLeft, .multiline = true, .bold = true},
    {.make = Make<Label>,         .name = "lblSmallInfo",        .left = 20,  .top = 39,  .width = 434, .height = 28,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Filling out this form as completely and accurately as possible will help ensure the issue is corrected as soon as possible.", .index = 0,                .textAlign = kTopLeft, .multiline = true},
    {.make = Make<Label>,         .name = "lblSmallBoldInfo",    .left = 20,  .top = 87,  .width = 293, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Name",                                                                           .index = 0,                                                          .bold = true},
    {.make = Make<Label>,         .name = "lblSmallBoldInfo",    .left = 311, .top = 87,  .width = 123, .height = 14,  .locks = kTopRight,      .font = "SmallSystem", .caption = "Optional",                                                                       .index = 4,                .textAlign = Qt::AlignRight,                                 .enabled = false},
    {.make = Make<TextFieldUndo>, .name = "txtName",             .left = 20,  .top = 105, .width = 414, .height = 22,  .locks = kTopStretch,                                                                                                                                                 .tabIndex = 0},
    {.make = Make<Label>,         .name = "lblSmallBoldInfo",    .left = 20,  .top = 133, .width = 293, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "E-Mail Address",                                                                 .index = 1,                                                          .bold = true},
    {.make = Make<Label>,         .name = "lblSmallBoldInfo",    .left = 311, .top = 133, .width = 123, .height = 14,  .locks = kTopRight,      .font = "SmallSystem", .caption = "Optional",                                                                       .index = 3,                .textAlign = Qt::AlignRight,                                 .enabled = false},
    {.make = Make<TextFieldUndo>, .name = "txtEMail",            .left = 20,  .top = 151, .width = 414, .height = 22,  .locks = kTopStretch,                                                                                                                                                 .tabIndex = 1},
    {.make = Make<Label>,         .name = "lblSmallInfo",        .left = 20,  .top = 179, .width = 348, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Summary (or name of broken feature)",                                            .index = 1,                                                          .bold = true},
    {.make = Make<Label>,         .name = "lblID",               .left = 380, .top = 179, .width = 54,  .height = 14,  .locks = kTopRight,      .font = "SmallSystem", .caption = "ID",                                                                                                                                                  .bold = true},
    {.make = Make<TextFieldUndo>, .name = "txtNameOfFeature",    .left = 20,  .top = 197, .width = 348, .height = 22,  .locks = kTopStretch,                                                                                                                                                 .tabIndex = 2},
    {.make = Make<TextFieldUndo>, .name = "txtFeatureID",        .left = 380, .top = 197, .width = 54,  .height = 22,  .locks = kTopRight,                                                                                                                                                   .tabIndex = 3},
    {.make = Make<Label>,         .name = "lblSmallBoldInfo",    .left = 20,  .top = 225, .width = 414, .height = 14,  .locks = kTopStretch,    .font = "SmallSystem", .caption = "Describe the bug, how to reproduce it, and any suggestions for a fix.",          .index = 2,                                                          .bold = true},
    {.make = Make<TextAreaUndo>,  .name = "txtReproducing",      .left = 20,  .top = 243, .width = 414, .height = 120, .locks = kAllSides,                                                                                                                                                   .tabIndex = 4},
    {.make = Make<CheckBox>,      .name = "chkAlreadySubmitted", .left = 20,  .top = 375, .width = 414, .height = 18,  .locks = kBottomStretch,                        .caption = "I have already submitted another report for this bug",                                                                  .tabIndex = 5},
    {.make = Make<ProgressWheel>, .name = "arwBusy",             .left = 287, .top = 408, .width = 16,  .height = 16,  .locks = kBottomRight},
    {.make = Make<PushButton>,    .name = "btnSubmitReport",     .left = 311, .top = 405, .width = 123, .height = 20,  .locks = kBottomRight,                          .caption = "Submit Report",                                                                                                         .tabIndex = 6},
    {.make = Make<HTTPSocketXPN>, .name = "sktReport"},
};
// clang-format on

// The three checks of a report before it is sent, in their order: the
// message shown when one fails.
const QString kNoSummary = QStringLiteral(
    "Sorry, we cannot submit your bug report as you have not specified a summary or name of a broken "
    "feature.\n\nSpecifying this field allows us to more quickly categorize and prioritize your bug report.");
const QString kNoDetails = QStringLiteral(
    "Sorry, we cannot submit your bug report as you have not specified any details about this bug.\n\nOften "
    "bug reports are not enough just by themselves. We need a detailed explaination of what you were doing "
    "when this bug occured. Every click and key press are important.");
const QString kAlreadySubmitted = QStringLiteral(
    "Please only submit the same bug report once.\n\nThank you for your interest in improving our products; "
    "however, unfortunately, additional identical bug reports cannot help us resolve the bug. If you have "
    "information you would like to add to your other bug report, please visit the applicable support ticket "
    "and append a reply.");

} // namespace

wndReportABug::wndReportABug()
    : ReportWindow(kWindow,
                   QStringLiteral("Report submitted successfully!\n\nThank you for your contribution.")) {
    BuildControls(kControls);
    TextFit::Condense(*this);
    AttachReportControls();
    lblBigBoldInfo = Control<Label>(QStringLiteral("lblBigBoldInfo"));
    txtName = Control<TextFieldUndo>(QStringLiteral("txtName"));
    txtEMail = Control<TextFieldUndo>(QStringLiteral("txtEMail"));
    txtNameOfFeature = Control<TextFieldUndo>(QStringLiteral("txtNameOfFeature"));
    lblID = Control<Label>(QStringLiteral("lblID"));
    txtFeatureID = Control<TextFieldUndo>(QStringLiteral("txtFeatureID"));
    txtReproducing = Control<TextAreaUndo>(QStringLiteral("txtReproducing"));
    chkAlreadySubmitted = Control<CheckBox>(QStringLiteral("chkAlreadySubmitted"));

    PrepareDescriptionArea(txtReproducing);
}

QString wndReportABug::ReportAddress() const {
    return ReportRequest::Address(
        {.name = txtName->Text(), .email = txtEMail->Text(), .message = txtReproducing->Text()},
        {{QStringLiteral("featurebroken"), txtNameOfFeature->Text()},
         {QStringLiteral("reporttype"), QStringLiteral("bugreport")},
         {QStringLiteral("featurebrokenid"), txtFeatureID->Text()}});
}

void wndReportABug::btnSubmitReport_Action() {
    const QString* failed = nullptr;
    if (txtNameOfFeature->Text().trimmed().isEmpty())
        failed = &kNoSummary;
    else if (txtReproducing->Text().trimmed().isEmpty())
        failed = &kNoDetails;
    else if (chkAlreadySubmitted->isChecked())
        failed = &kAlreadySubmitted;
    if (failed) {
        Dialogs::Current().MsgBox(*failed, Dialogs::ButtonsOK, QString());
        return;
    }
    SendReport(ReportAddress());
}

bool wndReportABug::Event_CancelClose() {
    if (!IsSending())
        return false;
    GlobalMethods::MsgBoxXPN(QStringLiteral("Cannot close this window until the report has been sent."),
                             false, true);
    return true;
}
