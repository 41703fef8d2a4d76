/*
 * Builds the licence-confirmation sheet from a row table, makes none of its three buttons
 * auto-default and keeps it out of the Window menu. Agree marks the assistant held in wParent as
 * agreed and closes. Disagree records setup as not completed, closes the sheet and then closes the
 * assistant. Read License only closes. When shown, the sheet is placed at the top of its parent
 * window, centred across it.
 */
#include "prefs/wndAgreementConfirm.h"

#include "core/CorePreferences.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "prefs/wndInitialSetup.h"
#include "settings/PageRows.h"

namespace {

// Fixed at 505 by 178, with a frame of 8 and none of the title-bar buttons.
const Window::Layout kWindow = {.width = 505,
                                .height = 178,
                                .frame = 8,
                                .closeBox = false,
                                .minimizeButton = false,
                                .maximizeButton = false};

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

std::span<const LayoutRow> Controls() {
    // The order values set the sequence Read License, Agree, Disagree, even though Disagree lies
    // to the left of Agree. Both texts are members 0 and 1 of one lblBigInfo array.
    static const LayoutRow rows[] = {
        Text({.order = 0}, "lblBigInfo", 20, 22, 465, 34, {}, kTopLeft,
             "To continue the initial setup for this software you must agree to the terms of the software "
             "license agreement.")
            .Index(0)
            .Multiline()
            .Bold(),
        Text({.order = 1}, "lblBigInfo", 20, 76, 465, 34, {}, kTopLeft,
             "Click agree to continue or click Disagree to cancel setup and quit the software.")
            .Index(1)
            .Multiline(),
        Push({.order = 2}, "btnReadLicense", 20, 138, 119, "Read License"),
        Push({.order = 4}, "btnDisagree", 283, 138, 95, "Disagree"),
        Push({.order = 3}, "btnAgree", 390, 138, 95, "Agree"),
    };
    return rows;
}

} // namespace

wndAgreementConfirm::wndAgreementConfirm() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);
    for (PushButton* button : {btnReadLicense(), btnDisagree(), btnAgree()})
        button->setAutoDefault(false);
    IncludeInWindowMenu = false;
}

void wndAgreementConfirm::btnReadLicense_Action() {
    Close();
}

void wndAgreementConfirm::btnAgree_Action() {
    // wParent is a QPointer, so if the assistant is already gone it reads null and Agree only
    // closes the sheet.
    if (wParent)
        wParent->HasAgreed = true;
    Close();
}

void wndAgreementConfirm::btnDisagree_Action() {
    CorePreferences::SetPrefsValue(CorePreferences::Key::CompletedInitialSetup, false, false);
    // The assistant is held before the sheet closes: nothing of the sheet is
    // used after that.
    const QPointer<wndInitialSetup> assistant = wParent;
    Close();
    // The assistant's Close goes through its close check. Since setup is not finished, that check
    // asks whether to quit, unless a quit was already confirmed.
    if (assistant)
        assistant->Close();
}

void wndAgreementConfirm::showEvent(QShowEvent* event) {
    if (const auto* parent = qobject_cast<const Window*>(parentWidget())) {
        // Example: a parent 621 wide and this sheet 505 wide give a left edge 58 right of the
        // parent's, since (621 − 505) / 2 = 58. The position is set before the base showEvent
        // runs.
        SetLeft(parent->Left() + (parent->Width() - Width()) / 2);
        SetTop(parent->Top());
    }
    WindowXPN::showEvent(event);
}

// Defines the three button accessors listed for this class.
#define VANTOR_CONTROLS_OWNER wndAgreementConfirm
VANTOR_AGREEMENT_CONFIRM_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
