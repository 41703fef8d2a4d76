/*
 * Builds the resizable Report a Bug form from a static table of rows, checks it and sends it
 * through the ReportWindow base, which is given the success message. ShowForm hides the feature id
 * before showing the window. Submit Report runs three checks in a fixed order and shows the
 * message of the first one that fails; otherwise it passes ReportAddress to SendReport.
 * Event_CancelClose keeps the window open while IsSending reports a send in progress.
 */
#include "online/wndReportABug.h"

#include "core/GlobalMethods.h"
#include "framework/Application.h"
#include "framework/CheckBox.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "online/ReportRequest.h"
#include "platform/HTTPSocketXPN.h"
#include "settings/PageRows.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace {

// The minimum equals the starting size of 454 x 444, so the window can only grow.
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

using ReportRows::FieldCaption;
using ReportRows::OptionalNote;

std::span<const LayoutRow> Controls() {
    // Static, so built once. The two lblSmallInfo rows share a name and differ by Index: 0 for the
    // introduction and 1 for the summary caption. The summary field, 348 wide from 20, ends at
    // 368, leaving 12 pixels before the ID field at 380.
    static const LayoutRow rows[] = {
        Words({}, "lblBigBoldInfo", 20, 14, 338, 17, "System", kTopLeft,
              "Please let us know what went wrong!")
            .Locks(kTopStretch)
            .Multiline()
            .Bold(),
        Words({}, "lblSmallInfo", 20, 39, 434, 28, "SmallSystem", kTopLeft,
              "Filling out this form as completely and accurately as possible will help ensure the issue is "
              "corrected as soon as possible.")
            .Locks(kTopStretch)
            .Index(0)
            .Multiline(),
        FieldCaption(20, 87, 293, 0, "Name").Locks(kTopStretch),
        OptionalNote(311, 87, 123, 4).Locks(kTopRight),
        Row<TextFieldUndo>("txtName", 20, 105, 414, 22).Locks(kTopStretch).Tab(0),
        FieldCaption(20, 133, 293, 1, "E-Mail Address").Locks(kTopStretch),
        OptionalNote(311, 133, 123, 3).Locks(kTopRight),
        Row<TextFieldUndo>("txtEMail", 20, 151, 414, 22).Locks(kTopStretch).Tab(1),
        Words({}, "lblSmallInfo", 20, 179, 348, 14, "SmallSystem", {}, "Summary (or name of broken feature)")
            .Locks(kTopStretch)
            .Index(1)
            .Bold(),
        Words({}, "lblID", 380, 179, 54, 14, "SmallSystem", {}, "ID").Locks(kTopRight).Bold(),
        Row<TextFieldUndo>("txtNameOfFeature", 20, 197, 348, 22).Locks(kTopStretch).Tab(2),
        Row<TextFieldUndo>("txtFeatureID", 380, 197, 54, 22).Locks(kTopRight).Tab(3),
        FieldCaption(20, 225, 414, 2, "Describe the bug, how to reproduce it, and any suggestions for a fix.")
            .Locks(kTopStretch),
        Row<TextAreaUndo>("txtReproducing", 20, 243, 414, 120).Locks(kAllSides).Tab(4),
        Check({.order = 5}, "chkAlreadySubmitted", 20, 375, 414,
              "I have already submitted another report for this bug")
            .Locks(kBottomStretch),
        Row<ProgressWheel>("arwBusy", 287, 408, 16, 16).Locks(kBottomRight),
        Push({.order = 6}, "btnSubmitReport", 311, 405, 123, "Submit Report").Locks(kBottomRight),
        Row<HTTPSocketXPN>("sktReport", 0, 0, 0, 0),
    };
    return rows;
}

// The checks of a report before it is sent, in their order: the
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
    // Runs first because every accessor used afterwards returns a control it creates.
    BuildControls(Controls());
    TextFit::Condense(*this);
    AttachReportControls();

    PrepareDescriptionArea(txtReproducing());
}

// The id field and its caption are hidden, and the summary field takes the e-mail field's width,
// 414 at the starting size, so it ends at 434 like the fields above it.
void wndReportABug::ShowForm() {
    txtFeatureID()->setVisible(false);
    lblID()->setVisible(false);
    txtNameOfFeature()->resize(txtEMail()->width(), txtNameOfFeature()->height());
    Show();
}

// Every field is sent even when empty; the id field's text goes in featurebrokenid even when
// ShowForm has hidden it, and reporttype is always bugreport.
QString wndReportABug::ReportAddress() const {
    return ReportRequest::Address(
        {.name = txtName()->Text(), .email = txtEMail()->Text(), .message = txtReproducing()->Text()},
        {{QStringLiteral("featurebroken"), txtNameOfFeature()->Text()},
         {QStringLiteral("reporttype"), QStringLiteral("bugreport")},
         {QStringLiteral("featurebrokenid"), txtFeatureID()->Text()}});
}

void wndReportABug::btnSubmitReport_Action() {
    // The first failing check wins: a blank summary and a blank description together show only
    // kNoSummary. Trimming makes a text of only spaces or newlines count as blank. The
    // already-submitted box is looked at only once both texts are filled.
    const QString* failed = nullptr;
    if (txtNameOfFeature()->Text().trimmed().isEmpty())
        failed = &kNoSummary;
    else if (txtReproducing()->Text().trimmed().isEmpty())
        failed = &kNoDetails;
    else if (chkAlreadySubmitted()->isChecked())
        failed = &kAlreadySubmitted;
    if (failed) {
        // A message box with OK; the window stays open with its texts as typed.
        Dialogs::Current().MsgBox(*failed, Dialogs::ButtonsOK, QString());
        return;
    }
    SendReport(ReportAddress());
}

// Returns true to keep the window open; when nothing is being sent, the close goes ahead.
bool wndReportABug::Event_CancelClose() {
    if (!IsSending())
        return false;
    // A quit the user has confirmed leaves the window open without a word.
    if (Application::QuitConfirmed())
        return true;
    // Any other close during a send is refused with this message.
    GlobalMethods::MsgBoxXPN(QStringLiteral("Cannot close this window until the report has been sent."),
                             false, true);
    return true;
}

// Defines the accessors of the header's control list, with this class as their owner.
#define VANTOR_CONTROLS_OWNER wndReportABug
VANTOR_REPORT_A_BUG_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
