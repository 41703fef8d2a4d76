/*
 * A window that streams the output of a running authorised command into a read-only text area and
 * then shows how the command ended. A timer polls myAuth, passes what it reads through mLines into
 * AddContent, and ends the run on cancellation, on end of stream or on an error; the Stop button
 * ends the run early. FinishRun adds what mLines still holds and then a closing text. It also
 * hides the wheel and button, rewrites the message, calls RunEnded once and lets the window close.
 * The window starts 50 pixels high and animates to reveal the text area once there is text.
 */
#include "settings/wndProgress.h"

#include "core/GlobalMethods.h"
#include "framework/Application.h"
#include "framework/Label.h"
#include "framework/ProgressWheel.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "framework/Timer.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/windows/AKCore.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <utility>

namespace {

// At 50 pixels only the top row shows; the text area at y 50 comes into view when AddContent grows
// the window.
const Window::Layout kWindow = {.title = QStringLiteral("COMMAND NAME"),
                                .width = 500,
                                .height = 50,
                                .frame = 3,
                                .maximizeButton = false,
                                .placement = 3};

std::span<const LayoutRow> Controls() {
    // tmrCheckStream has no size; only its period and mode are used.
    static const LayoutRow rows[] = {
        Row<ProgressWheel>("arwBusy", 20, 8, 32, 32),
        Row<Label>("lblMessage", 64, 16, 324, 16).Caption("COMMAND NAME"),
        Row<PushButton>("btnStop", 400, 14, 80, 20).Caption("Stop"),
        Row<TextAreaUndo>("txtProgress", 20, 50, 460, 250).Font("Monaco"),
        Row<Timer>("tmrCheckStream", 0, 0, 0, 0),
    };
    return rows;
}

// The room the message keeps above and below when it takes more than one
// line, as the busy wheel does.
constexpr int kMessageMargin = 8;

// The grow animation: a quadratic ease in and out over this many seconds.
constexpr double kGrowSeconds = 0.3;
constexpr int32_t kGrowEasing = 3;

} // namespace

wndProgress::wndProgress() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);

    QFont bold = lblMessage()->font();
    bold.setBold(true);
    lblMessage()->setFont(bold);
    lblMessage()->setWordWrap(true);
    // The one-line geometry that ShowMessage centres every later message on, however tall the
    // label becomes.
    mMessageLine = lblMessage()->geometry();
    QPalette black = lblMessage()->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblMessage()->setPalette(black);
    btnStop()->setAutoDefault(false);
    txtProgress()->setReadOnly(true);
    txtProgress()->setAcceptRichText(false);
    txtProgress()->setLineWrapMode(QTextEdit::WidgetWidth);
    txtProgress()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtProgress()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette blackOnWhite = txtProgress()->palette();
    blackOnWhite.setColor(QPalette::Base, Qt::white);
    blackOnWhite.setColor(QPalette::Text, Qt::black);
    txtProgress()->setPalette(blackOnWhite);
    tmrCheckStream()->SetPeriod(10);
}

void wndProgress::tmrCheckStream_Action() {
    // Without a command the run ends at once as a success, with no closing text.
    if (!myAuth) {
        FinishRun(QString(), false);
        return;
    }
    AddContent(mLines.Add(myAuth->ReadStream(1024)), false, false);
    const int32_t code = myAuth->LastError();
    // Cancellation is checked before end of stream, so a cancelled request fails with
    // kNoAuthorization even if the stream has also ended. At end of stream a code of 1 fails with
    // "Command completed with code: 1.".
    if (code == Authorization::errAuthorizationCanceled)
        FinishRun(kNoAuthorization, true);
    else if (myAuth->EOFStream())
        FinishRun(code == 0 ? QString() : QStringLiteral("Command completed with code: %1.").arg(code),
                  code != 0);
    else if (code != 0)
        FinishRun(QStringLiteral("Error returned from stream: %1").arg(code), true);
}

void wndProgress::btnStop_Action() {
    // Once the run has finished, Stop does nothing, so a second closing text is never added.
    if (bFinished)
        return;
    btnStop()->setEnabled(false);
    // The timer stops before myAuth is reset: a tick with myAuth gone would otherwise call
    // FinishRun and report success.
    tmrCheckStream()->SetMode(Timer::ModeOff);
    if (myAuth) {
        myAuth->CloseStream();
        myAuth.reset();
    }
    FinishRun(QStringLiteral("Operated halted by user!"), true);
}

bool wndProgress::Event_CancelClose() {
    // Returning false lets the window close, and true keeps it open.
    if (bFinished)
        return false;
    // A quit the user has confirmed leaves the window open without a word.
    if (Application::QuitConfirmed())
        return true;
    GlobalMethods::MsgBoxXPN(QStringLiteral("Cannot close this window until the task has completed."), false,
                             true);
    Show();
    return true;
}

void wndProgress::SetOperationName(const QString& name) {
    setWindowTitle(name);
    sOperationName = name;
    // Shows the bare name; the ending is added only when the run finishes.
    ShowMessage(QString());
}

void wndProgress::ShowMessage(const QString& ending) {
    const QFontMetrics metrics(lblMessage()->font());
    const int width = lblMessage()->width();
    const int middle = mMessageLine.y() + mMessageLine.height() / 2;
    // The message may grow equally above and below the line's centre, as far as kMessageMargin
    // from the top. Example: a 16-pixel line at y 16 gives middle 24 and most 32.
    const int most = 2 * (middle - kMessageMargin);
    const auto needed = [&](const QString& message) {
        // The 1 << 20 height is one no message reaches, so only the width limits the wrap.
        return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, message)
            .size();
    };
    QString message = sOperationName + ending;
    QSize size = needed(message);
    // While the message is too tall or too wide, the name is elided in the middle to a room that
    // starts at two widths and shrinks by one average character each step. The ending is always
    // kept whole. If room reaches zero, the last attempt is shown as it is.
    for (int room = 2 * width; (size.height() > most || size.width() > width) && room > 0;
         room -= metrics.averageCharWidth()) {
        message = metrics.elidedText(sOperationName, Qt::ElideMiddle, room) + ending;
        size = needed(message);
    }
    // The label is never shorter than the first line and stays centred on middle, so a one-line
    // message stays where it was.
    const int height = qMax(size.height(), mMessageLine.height());
    lblMessage()->setGeometry(lblMessage()->x(), middle - height / 2, width, height);
    lblMessage()->setText(message);
}

void wndProgress::FinishRun(const QString& text, bool failed) {
    // What mLines still holds is added before the closing text, so the last of the output comes
    // first.
    AddContent(mLines.Finish(), false, false);
    AddContent(text, true, failed);
}

void wndProgress::AddContent(const QString& text, bool finished, bool failed) {
    if (!text.isEmpty()) {
        QString added = text;
        // CR LF is replaced before a lone CR, so it becomes one newline instead of two.
        added.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QTextCursor end = txtProgress()->textCursor();
        end.movePosition(QTextCursor::End);
        // A newline separates the new text from what is already there, and each piece is trimmed,
        // so blank edges are dropped.
        if (!txtProgress()->document()->isEmpty())
            end.insertText(QStringLiteral("\n"));
        end.insertText(added.trimmed());
        txtProgress()->verticalScrollBar()->setValue(txtProgress()->verticalScrollBar()->maximum());
    }
    if (finished) {
        tmrCheckStream()->SetMode(Timer::ModeOff);
        myAuth.reset();
        arwBusy()->setVisible(false);
        btnStop()->setVisible(false);
        // With the wheel and button hidden, the message takes the window's width less 20 on each
        // side before the ending is centred.
        lblMessage()->setGeometry(20, lblMessage()->y(), Width() - 40, lblMessage()->height());
        ShowMessage(failed ? QStringLiteral(" failed.") : QStringLiteral(" completed."));
        bFinished = true;
        // exchange clears RunEnded before the call, so the callback runs only once.
        if (const auto ended = std::exchange(RunEnded, nullptr))
            ended(!failed);
    }
    if (!txtProgress()->document()->isEmpty()) {
        const int wanted = txtProgress()->y() + txtProgress()->height() + 20;
        // mGrowingTo keeps later pieces from restarting an animation that is already under way.
        // Example: y 50 plus height 250 plus 20 gives 320.
        if (Height() != wanted && mGrowingTo != wanted) {
            mGrowingTo = wanted;
            AKCore::Animate(this, AKRect{Left(), Top(), Width(), wanted}, kGrowSeconds, kGrowEasing);
        }
    }
}

#define VANTOR_CONTROLS_OWNER wndProgress
// The expansion for wndProgress is where the control accessors used above, such as lblMessage()
// and txtProgress(), are defined.
VANTOR_PROGRESS_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
