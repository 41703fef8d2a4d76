#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

#include <QPointer>

class Label;
class PushButton;
class wndInitialSetup;

// The window's controls, each with its class.
// clang-format off
#define VANTOR_AGREEMENT_CONFIRM_CONTROLS(X) \
    X(PushButton, btnReadLicense)            \
    X(PushButton, btnDisagree)               \
    X(PushButton, btnAgree)
// clang-format on

// The sheet of the setup assistant that asks for agreement to the licence
// agreement before setup goes on: "Read License" goes back to the agreement,
// "Agree" lets the assistant go on, "Disagree" cancels setup and asks the
// assistant to close, which asks whether to quit. None of the buttons is the
// default or the cancel button, so Return and Escape press none of them.
class wndAgreementConfirm : public WindowXPN {
    Q_OBJECT
public:
    wndAgreementConfirm();

    // The assistant that opened the sheet; set before the sheet is shown.
    QPointer<wndInitialSetup> wParent;

    VANTOR_AGREEMENT_CONFIRM_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

public slots:
    void btnReadLicense_Action();
    void btnAgree_Action();
    void btnDisagree_Action();

protected:
    // Attached to the top of its parent window, centred across it.
    void showEvent(QShowEvent* event) override;
};
