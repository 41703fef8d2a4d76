#include "prefs/wndAgreementConfirm.h"

#include "core/CorePreferences.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "prefs/wndInitialSetup.h"

namespace {

const Window::Layout kWindow = {.width = 505,
                                .height = 178,
                                .frame = 8,
                                .closeBox = false,
                                .minimizeButton = false,
                                .maximizeButton = false};

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<Label>,      .name = "lblBigInfo",     .left = 20,  .top = 22,  .width = 465, .height = 34, .caption = "To continue the initial setup for this software you must agree to the terms of the software license agreement.", .index = 0, .tabIndex = 0, .textAlign = kTopLeft, .multiline = true, .bold = true, .textColor = Qt::black},
    {.make = Make<Label>,      .name = "lblBigInfo",     .left = 20,  .top = 76,  .width = 465, .height = 34, .caption = "Click agree to continue or click Disagree to cancel setup and quit the software.",                                 .index = 1, .tabIndex = 1, .textAlign = kTopLeft, .multiline = true,               .textColor = Qt::black},
    {.make = Make<PushButton>, .name = "btnReadLicense", .left = 20,  .top = 138, .width = 119, .height = 20, .caption = "Read License", .tabIndex = 2},
    {.make = Make<PushButton>, .name = "btnDisagree",    .left = 283, .top = 138, .width = 95,  .height = 20, .caption = "Disagree",     .tabIndex = 4},
    {.make = Make<PushButton>, .name = "btnAgree",       .left = 390, .top = 138, .width = 95,  .height = 20, .caption = "Agree",        .tabIndex = 3},
};
// clang-format on

} // namespace

wndAgreementConfirm::wndAgreementConfirm() : WindowXPN(kWindow) {
    BuildControls(kControls);
    TextFit::Condense(*this);
    btnReadLicense = Control<PushButton>(QStringLiteral("btnReadLicense"));
    btnDisagree = Control<PushButton>(QStringLiteral("btnDisagree"));
    btnAgree = Control<PushButton>(QStringLiteral("btnAgree"));
    for (PushButton* button : {btnReadLicense, btnDisagree, btnAgree})
        button->setAutoDefault(false);
    IncludeInWindowMenu = false;
}

void wndAgreementConfirm::btnReadLicense_Action() {
    Close();
}

void wndAgreementConfirm::btnAgree_Action() {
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
    if (assistant)
        assistant->Close();
}

void wndAgreementConfirm::showEvent(QShowEvent* event) {
    if (const auto* parent = qobject_cast<const Window*>(parentWidget())) {
        SetLeft(parent->Left() + (parent->Width() - Width()) / 2);
        SetTop(parent->Top());
    }
    WindowXPN::showEvent(event);
}
