#pragma once

#include "framework/Control.h"
#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

#include <QString>
#include <cstdint>

class HTTPSocketXPN;
class ProgressWheel;
class PushButton;
class TextAreaUndo;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_REPORT_WINDOW_CONTROLS(X) \
    X(HTTPSocketXPN, sktReport)          \
    X(ProgressWheel, arwBusy)            \
    X(PushButton,    btnSubmitReport)
// clang-format on

// The sending half shared by the crash reporter and the bug report window:
// the socket sktReport, the busy wheel arwBusy and the button
// btnSubmitReport of the window's layout. While a report is being sent the
// wheel turns and the button is disabled; a window whose layout has a close
// box loses it meanwhile. Each press sends one request, and the request's
// end (the reply, an error, or the socket's 30-second time-out) shows exactly
// one message. An accepted report shows the window's success message and
// closes the window; a failure keeps the window open with everything typed.
// Closing the window closes the socket: nothing of a request under way
// arrives afterwards.
class ReportWindow : public WindowXPN {
    Q_OBJECT
public:
    VANTOR_REPORT_WINDOW_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // A report is being sent.
    bool IsSending() const { return mSending; }
    bool WorkUnderWay() const override { return mSending; }

protected:
    // successMessage: the message of an accepted report, header and
    // description, before the window closes.
    ReportWindow(const Layout& windowLayout, const QString& successMessage);

    // Finds the sending controls once the layout is built, and binds the socket.
    void AttachReportControls();
    // The area where the user describes what happened: plain text over
    // several lines, without scroll bars, spelling checked as the user types;
    // Tab moves the focus on.
    static void PrepareDescriptionArea(TextAreaUndo* area);
    // Enters the sending state and starts the request of the address.
    void SendReport(const QString& address);

    void Event_Close() override;

private:
    void sktReport_PageReceived(int32_t status, const QString& body);
    void sktReport_Error(int32_t code);
    void SetSending(bool sending);

    QString mSuccessMessage;
    bool mSending = false;
    bool mCloseBoxWhenIdle;
};

// Rows of the report windows' layouts, members of the label array
// lblSmallBoldInfo in the small system font: a field's bold caption, and the
// dimmed "Optional" at the right end of the field's caption line.
namespace ReportRows {
LayoutRow FieldCaption(int left, int top, int width, int index, const QString& caption);
LayoutRow OptionalNote(int left, int top, int width, int index);
} // namespace ReportRows
