#include "app/wndAbout.h"

#include "app/App.h"
#include "framework/Label.h"
#include "framework/TextFit.h"
#include "platform/AppVersion.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"

namespace {

const Window::Layout kWindow = {.width = 284,
                                .height = 225,
                                .frame = 0,
                                .minimizeButton = false,
                                .maximizeButton = false,
                                .placement = 3};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// Built once as a static table. Each label starts at x 24 and is 236 wide, so its centre is 24 +
// 118 = 142; the 64-pixel icon at x 110 has the same centre, 110 + 32 = 142.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>("cvsAppIcon", 110, 8, 64, 64).Tab(0),
        Text({.order = 1}, "lblAppName", 24, 84, 236, 19, "System", kCentred).Bold(),
        Text({.order = 2}, "lblAppVersion", 24, 112, 236, 12, "SmallSystem", kCentred),
        Text({.order = 3}, "lblAppInfo", 24, 133, 236, 39, "SmallSystem", kCentred).Multiline(),
        Text({.order = 4}, "lblCopyright", 24, 180, 236, 26, "SmallSystem", kCentred).Multiline(),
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
        label->SetSelectable();
        // With auto-fill on, Qt paints each label's background in its palette's window colour.
        label->setAutoFillBackground(true);
    }
}

void wndAbout::Event_Open() {
    IncludeInWindowMenu = false;
    // The texts are set on open, not in the constructor, so the version is read from the
    // application when the window opens.
    lblAppVersion()->setText(QStringLiteral("Version ") + App::Instance().ShortVersion());
    lblAppName()->setText(AppVersion::ProductName);
    lblCopyright()->setText(QStringLiteral("Copyright © 2026 Tarvel Software.\nAll rights reserved."));
    lblAppInfo()->setText(QStringLiteral("This edition shows and changes the hidden settings of Mac OS X "
                                         "and of the applications that come with it."));
}

namespace GlobalMethods {

void ShowAboutWindow() {
    // Walks the open windows by index and stops at the first wndAbout; qobject_cast gives null for
    // any other window class.
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i)
        if (auto* about = qobject_cast<wndAbout*>(Window::WindowAt(i))) {
            about->Show();
            return;
        }
    Window::New<wndAbout>()->Show();
}

} // namespace GlobalMethods

// Defines this class's accessors, one for each entry of the control list declared in the header.
#define VANTOR_CONTROLS_OWNER wndAbout
VANTOR_ABOUT_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
