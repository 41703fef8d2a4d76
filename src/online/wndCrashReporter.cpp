/*
 * Builds the Crash Reporter window from a static table of rows and wires up its two buttons. The
 * ReportWindow base is given the message for a successfully sent report. The constructor then sets
 * up the description area and the read-only log. Submit Report either refuses a report the user
 * says was already sent, or hands SendReport the address that ReportAddress builds from the
 * current texts. Quit Now only closes the window.
 */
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
#include "settings/PageRows.h"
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
// Page indexes of the tab panel, in the order of its caption: Your Details, then Crash Report.
constexpr int kDetails = 0;
constexpr int kReport = 1;
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
const QColor kWarningRed(0xFF, 0x00, 0x00);

using ReportRows::FieldCaption;
using ReportRows::OptionalNote;

std::span<const LayoutRow> Controls() {
    // Static, so the rows are built once; rows placed in kTabs name the page they belong to, and
    // rows without one sit on the window itself.
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>("cvsAppIcon", 20, 14, 64, 64),
        Words(
            {}, "lblBigBoldInfo", 96, 14, 434, 34, "System", kTopLeft,
            "This application has encountered an error in its programming and must be closed. Please submit "
            "a report.")
            .Multiline()
            .Bold(),
        Words({}, "lblSmallInfo", 96, 54, 434, 28, "SmallSystem", kTopLeft,
              "Submitting crash reports helps us locate and fix bugs more effectively than submitting a "
              "support request on our web site.")
            .Multiline(),
        Row<TabPanel>(kTabs, 96, 94, 434, 366).Caption("Your Details\rCrash Report").Tab(0),
        FieldCaption(108, 134, 318, 0, "Name").In(kTabs, kDetails),
        OptionalNote(460, 134, 58, 4).In(kTabs, kDetails),
        Placed({kTabs, kDetails, 0}, Row<TextFieldUndo>("txtName", 108, 152, 410, 22)),
        FieldCaption(108, 180, 318, 1, "E-Mail Address").In(kTabs, kDetails),
        OptionalNote(460, 180, 58, 3).In(kTabs, kDetails),
        Placed({kTabs, kDetails, 1}, Row<TextFieldUndo>("txtEMail", 108, 198, 410, 22)),
        FieldCaption(108, 226, 410, 2, "How can we reproduce ths bug?").In(kTabs, kDetails),
        Placed({kTabs, kDetails, 2}, Row<TextAreaUndo>("txtActivity", 108, 244, 410, 120)),
        Check({kTabs, kDetails, 3}, "chkAlreadySubmitted", 108, 376, 410,
              "I have already submitted another report for this bug"),
        Placed({kTabs, kDetails}, Row<AlertCanvas>("cvsAlert", 108, 407, 16, 16)),
        Words({kTabs, kDetails}, "lblSmallBlueInfo1", 132, 406, 386, 42, "SmallSystem", kTopLeft,
              "Without detailed steps on how to reproduce this bug, we will likely not be able to fix it. "
              "Ensure to also include your e-mail address and name, so we may contact you if we have "
              "additional questions.")
            .Multiline()
            .Color(kWarningRed),
        Placed({kTabs, kReport}, Row<TextAreaUndo>("txtCrashReport", 108, 134, 410, 314).Font("SmallSystem")),
        Row<ProgressWheel>("arwBusy", 383, 478, 16, 16),
        Push({.order = 2}, "btnSubmitReport", 407, 475, 123, "Submit Report"),
        Push({.order = 1}, "btnQuit", 96, 475, 95, "Quit Now"),
        Row<HTTPSocketXPN>("sktReport", 0, 0, 0, 0),
    };
    return rows;
}

} // namespace

wndCrashReporter::wndCrashReporter()
    : ReportWindow(kWindow, QStringLiteral("Report submitted successfully!\n\nThe program will now exit.")) {
    // Runs first because the accessors used below return controls it creates from the table.
    BuildControls(Controls());
    TextFit::Condense(*this);
    AttachReportControls();

    // The icon never takes keyboard focus, and Quit Now does not become the default button when
    // focused.
    cvsAppIcon()->setFocusPolicy(Qt::NoFocus);
    btnQuit()->setAutoDefault(false);
    PrepareDescriptionArea(txtActivity());
    // The report is shown as received: read-only plain text, with no wrapping and scroll bars
    // always shown.
    txtCrashReport()->SetMultiLine(true);
    txtCrashReport()->SetStyled(false);
    txtCrashReport()->setReadOnly(true);
    txtCrashReport()->setLineWrapMode(QTextEdit::NoWrap);
    txtCrashReport()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCrashReport()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Besides the name, e-mail address and typed steps, the only extra field is crashlog, which
// carries the report text; the state of chkAlreadySubmitted is not sent.
QString wndCrashReporter::ReportAddress() const {
    return ReportRequest::Address(
        {.name = txtName()->Text(), .email = txtEMail()->Text(), .message = txtActivity()->Text()},
        {{QStringLiteral("crashlog"), txtCrashReport()->Text()}});
}

void wndCrashReporter::btnSubmitReport_Action() {
    // This is the only check before sending. An empty name, address or description is sent as it
    // is, while a ticked box shows the message and returns, sending nothing and leaving the window
    // open.
    if (chkAlreadySubmitted()->isChecked()) {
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

// Closes without sending anything.
void wndCrashReporter::btnQuit_Action() {
    Close();
}

// Defines the accessors of the header's control list, with this class as their owner.
#define VANTOR_CONTROLS_OWNER wndCrashReporter
VANTOR_CRASH_REPORTER_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
