/*
 * The sending half of the report windows. A subclass calls AttachReportControls once its layout is
 * built, then calls SendReport for each press. The socket's reply or error then ends the sending
 * state through SetSending and shows one message box. mSending gates both handlers, so events that
 * come after the request has ended or the window has closed are ignored.
 */
#include "online/ReportWindow.h"

#include "core/GlobalMethods.h"
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "online/ReportRequest.h"
#include "platform/HTTPSocketXPN.h"
#include "ui/controls/TextAreaUndo.h"

#include <QPointer>

// mCloseBoxWhenIdle records whether the layout had a close box, so SetSending only takes one away
// from, and gives one back to, windows that had one.
ReportWindow::ReportWindow(const Layout& windowLayout, const QString& successMessage)
    : WindowXPN(windowLayout), mSuccessMessage(successMessage), mCloseBoxWhenIdle(windowLayout.closeBox) {}

void ReportWindow::AttachReportControls() {
    arwBusy()->setVisible(false);
    btnSubmitReport()->setAutoDefault(false);
    sktReport()->MaxReplyBytes = HTTPSocketXPN::kReportReplyCap;
    // The handlers drop the socket's address and headers; only the status and body matter to a
    // report.
    sktReport()->OnPageReceived = [this](const QString&, int32_t status, const InternetHeaders&,
                                         const QString& body) { sktReport_PageReceived(status, body); };
    sktReport()->OnError = [this](int32_t code) { sktReport_Error(code); };
}

void ReportWindow::PrepareDescriptionArea(TextAreaUndo* area) {
    area->SetMultiLine(true);
    area->SetStyled(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->SetSpellChecking(true);
    // Tab moves on to the next control, as in the other fields of the form.
    area->setTabChangesFocus(true);
}

void ReportWindow::SendReport(const QString& address) {
    SetSending(true);
    sktReport()->Get(address);
}

void ReportWindow::sktReport_PageReceived(int32_t status, const QString& body) {
    // mSending is false once an error or Event_Close has ended the request, so a late reply shows
    // no second message.
    if (!mSending)
        return; // the request has ended already
    const QString reply = ReportRequest::Readable(body);
    // The state is cleared before the modal box, so the button is usable again if the user stays
    // after a failure.
    SetSending(false);
    if (!ReportRequest::Accepted(status, reply)) {
        GlobalMethods::MsgBoxXPN(ReportRequest::FailureMessage(reply), false, true);
        return;
    }
    // The modal box runs events while it waits, and the window may be closed and deleted
    // meanwhile. The QPointer becomes null then, and Close is skipped.
    const QPointer<ReportWindow> self(this);
    GlobalMethods::MsgBoxXPN(mSuccessMessage, false, true);
    if (self)
        Close();
}

void ReportWindow::sktReport_Error(int32_t code) {
    if (!mSending)
        return;
    // The window stays in the sending state until the message is dismissed.
    const QPointer<ReportWindow> self(this);
    GlobalMethods::MsgBoxXPN(ReportRequest::ErrorMessage(code), false, true);
    // The widgets are only touched when the window has outlived the message box.
    if (self)
        SetSending(false);
}

// Keeps the flag, the busy wheel, the button and the close box in step, so no path can leave one
// of them out of date.
void ReportWindow::SetSending(bool sending) {
    mSending = sending;
    arwBusy()->setVisible(sending);
    btnSubmitReport()->setEnabled(!sending);
    if (mCloseBoxWhenIdle)
        SetHasCloseBoxXPN(!sending);
}

void ReportWindow::Event_Close() {
    // The flag is cleared before the socket closes, so any reply or error delivered while it
    // closes fails the handlers' guard.
    mSending = false;
    sktReport()->CloseXPN();
}

namespace ReportRows {

LayoutRow FieldCaption(int left, int top, int width, int index, const QString& caption) {
    // Each row is one member of the label array, told apart by its index; the height of 14 suits
    // the small system font.
    return Row<Label>(QStringLiteral("lblSmallBoldInfo"), left, top, width, 14)
        .Font(QStringLiteral("SmallSystem"))
        .Caption(caption)
        .Index(index)
        .Bold();
}

// This row has the same geometry as a caption, so it shares the caption's line, set right and
// dimmed.
LayoutRow OptionalNote(int left, int top, int width, int index) {
    return Row<Label>(QStringLiteral("lblSmallBoldInfo"), left, top, width, 14)
        .Font(QStringLiteral("SmallSystem"))
        .Caption(QStringLiteral("Optional"))
        .Index(index)
        .Align(Qt::AlignRight)
        .Disabled();
}

} // namespace ReportRows

#define VANTOR_CONTROLS_OWNER ReportWindow
// Defines the accessors for the three controls listed in VANTOR_REPORT_WINDOW_CONTROLS, with
// VANTOR_CONTROLS_OWNER naming the class.
VANTOR_REPORT_WINDOW_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
