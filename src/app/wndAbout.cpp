#include "app/wndAbout.h"

#include "app/App.h"
#include "framework/Label.h"
#include "framework/TextFit.h"
#include "platform/AppVersion.h"
#include "ui/controls/ApplicationIconCanvas.h"

namespace {

const Window::Layout kWindow = {.width = 284,
                                .height = 225,
                                .frame = 0,
                                .minimizeButton = false,
                                .maximizeButton = false,
                                .placement = 3};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>("cvsAppIcon", 110, 8, 64, 64).Tab(0),
        Row<Label>("lblAppName", 24, 84, 236, 19)
            .Font("System")
            .Tab(1)
            .Align(kCentred)
            .Bold()
            .Color(Qt::black),
        Row<Label>("lblAppVersion", 24, 112, 236, 12)
            .Font("SmallSystem")
            .Tab(2)
            .Align(kCentred)
            .Color(Qt::black),
        Row<Label>("lblAppInfo", 24, 133, 236, 39)
            .Font("SmallSystem")
            .Tab(3)
            .Align(kCentred)
            .Multiline()
            .Color(Qt::black),
        Row<Label>("lblCopyright", 24, 180, 236, 26)
            .Font("SmallSystem")
            .Tab(4)
            .Align(kCentred)
            .Multiline()
            .Color(Qt::black),
    };
    return rows;
}

// Text sizes other than their font's own, in pixels.
constexpr int kNameSize = 14;
constexpr int kSmallSize = 10;

} // namespace

wndAbout::wndAbout() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);
    lblAppName()->SetTextSize(kNameSize);
    lblAppVersion()->SetTextSize(kSmallSize);
    lblCopyright()->SetTextSize(kSmallSize);
    for (Label* label : {lblAppName(), lblAppVersion(), lblAppInfo(), lblCopyright()}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAutoFillBackground(true);
    }
}

void wndAbout::Event_Open() {
    IncludeInWindowMenu = false;
    lblAppVersion()->setText(QStringLiteral("Version ") + App::Instance().ShortVersion());
    lblAppName()->setText(AppVersion::ProductName);
    lblCopyright()->setText(QStringLiteral("Copyright © 2026 Tarvel Software.\nAll rights reserved."));
    lblAppInfo()->setText(QStringLiteral("This edition shows and changes the hidden settings of Mac OS X "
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

#define VANTOR_CONTROLS_OWNER wndAbout
VANTOR_ABOUT_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
