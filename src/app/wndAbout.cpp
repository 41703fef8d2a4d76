#include "app/wndAbout.h"

#include "app/App.h"
#include "framework/Label.h"
#include "framework/TextFit.h"
#include "ui/controls/ApplicationIconCanvas.h"

namespace {

const Window::Layout kWindow = {.width = 284,
                                .height = 225,
                                .frame = 0,
                                .minimizeButton = false,
                                .maximizeButton = false,
                                .placement = 3};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<ApplicationIconCanvas>, .name = "cvsAppIcon",    .left = 110, .top = 8,   .width = 64,  .height = 64, .tabIndex = 0},
    {.make = Make<Label>,                 .name = "lblAppName",    .left = 24,  .top = 84,  .width = 236, .height = 19, .font = "System",      .tabIndex = 1, .textAlign = kCentred,                    .bold = true, .textColor = Qt::black},
    {.make = Make<Label>,                 .name = "lblAppVersion", .left = 24,  .top = 112, .width = 236, .height = 12, .font = "SmallSystem", .tabIndex = 2, .textAlign = kCentred,                                  .textColor = Qt::black},
    {.make = Make<Label>,                 .name = "lblAppInfo",    .left = 24,  .top = 133, .width = 236, .height = 39, .font = "SmallSystem", .tabIndex = 3, .textAlign = kCentred, .multiline = true,               .textColor = Qt::black},
    {.make = Make<Label>,                 .name = "lblCopyright",  .left = 24,  .top = 180, .width = 236, .height = 26, .font = "SmallSystem", .tabIndex = 4, .textAlign = kCentred, .multiline = true,               .textColor = Qt::black},
};
// clang-format on

// Text sizes other than their font's own, in pixels.
constexpr int kNameSize = 14;
constexpr int kSmallSize = 10;

} // namespace

wndAbout::wndAbout() : WindowXPN(kWindow) {
    BuildControls(kControls);
    TextFit::Condense(*this);
    cvsAppIcon = Control<ApplicationIconCanvas>(QStringLiteral("cvsAppIcon"));
    lblAppName = Control<Label>(QStringLiteral("lblAppName"));
    lblAppVersion = Control<Label>(QStringLiteral("lblAppVersion"));
    lblAppInfo = Control<Label>(QStringLiteral("lblAppInfo"));
    lblCopyright = Control<Label>(QStringLiteral("lblCopyright"));
    lblAppName->SetTextSize(kNameSize);
    lblAppVersion->SetTextSize(kSmallSize);
    lblCopyright->SetTextSize(kSmallSize);
    for (Label* label : {lblAppName, lblAppVersion, lblAppInfo, lblCopyright}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAutoFillBackground(true);
    }
}

void wndAbout::Event_Open() {
    IncludeInWindowMenu = false;
    lblAppVersion->setText(QStringLiteral("Version ") + App::Instance().ShortVersion());
    lblAppName->setText(QStringLiteral("Vantor Reri"));
    lblCopyright->setText(QStringLiteral("Copyright © 2026 Tarvel Software.\nAll rights reserved."));
    lblAppInfo->setText(QStringLiteral("This edition shows and changes the hidden settings of Mac OS X "
                                       "and of the applications that come with it."));
}

namespace GlobalMethods {

void ShowAboutWindow() {
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i)
        if (auto* about = qobject_cast<wndAbout*>(Window::WindowAt(i))) {
            about->Show();
            return;
        }
    Window::New<wndAbout>()->Show();
}

} // namespace GlobalMethods
