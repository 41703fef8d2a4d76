#pragma once

#include "framework/ControlAccessors.h"
#include "framework/StreamLines.h"
#include "platform/Authorization.h"
#include "ui/windows/WindowXPN.h"

#include <QRect>
#include <functional>
#include <memory>

class Label;
class ProgressWheel;
class PushButton;
class TextAreaUndo;
class Timer;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_PROGRESS_CONTROLS(X)  \
    X(ProgressWheel, arwBusy)        \
    X(Label,         lblMessage)     \
    X(PushButton,    btnStop)        \
    X(TextAreaUndo,  txtProgress)    \
    X(Timer,         tmrCheckStream)
// clang-format on

// Follows one tool run as root: shows the tool's output as it arrives, then
// whether the operation completed or failed, and stays open until the user
// closes it. It cannot be closed while the run goes on.
class wndProgress : public WindowXPN {
    Q_OBJECT
public:
    wndProgress();

    // What the window says when administrator rights were refused, or the
    // user dismissed a password prompt, before or during the run.
    static inline const QString kNoAuthorization =
        QStringLiteral("Operated halted: failed to obtain authorization.");

    // The operation's name, shown as the title and in the label.
    QString sOperationName;
    // The run has ended; from now on the window may close and Stop does nothing.
    bool bFinished = false;
    // The authorization whose output is read; none before and after the run.
    std::unique_ptr<Authorization> myAuth;
    // Told once, when the run ends, whether it completed: the tool ran to the
    // end of its output and exited with status 0. A halt, a stop, a read
    // error or another exit status is a failure.
    std::function<void(bool completed)> RunEnded;

    VANTOR_PROGRESS_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // Names the operation: the title, sOperationName and the label.
    void SetOperationName(const QString& name);

    // Appends the text (line ends unified, white space trimmed at both ends)
    // on a line of its own; an empty text adds nothing. With finished the run
    // ends, and failed chooses the label's closing word. The window grows to
    // show the text area once that holds text.
    void AddContent(const QString& text, bool finished, bool failed);

public slots:
    void tmrCheckStream_Action();
    void btnStop_Action();

    bool WorkUnderWay() const override { return !bFinished; }

protected:
    bool Event_CancelClose() override;

private:
    // Adds what is left of a last line still coming, then ends the run.
    void FinishRun(const QString& text, bool failed);
    // Shows the operation's name in the label, followed by the ending. On one
    // line the label stands where it is laid out; a message too long for one
    // line takes the lines it needs around the same middle, as many as the
    // window's first height holds, and a name too long even for those loses
    // its middle, so that the ending always shows.
    void ShowMessage(const QString& ending);

    StreamLines mLines;
    // The label's place on one line, as laid out.
    QRect mMessageLine;
    // The height the window is growing to; 0 before it grows.
    int mGrowingTo = 0;
};
