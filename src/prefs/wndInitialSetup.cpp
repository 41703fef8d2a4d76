#include "prefs/wndInitialSetup.h"

namespace {
const Window::Layout kWindow = {.title = QStringLiteral("Vantor Reri Setup"),
                                .width = 600,
                                .height = 400,
                                .frame = 1,
                                .minimizeButton = false,
                                .maximizeButton = false};
} // namespace

wndInitialSetup::wndInitialSetup() : WindowXPN(kWindow) {}

// The assistant's steps come with the setup assistant itself.
void wndInitialSetup::ConfigureControls() {}

void ShowInitialSetupModal() {
    auto* assistant = Window::New<wndInitialSetup>();
    assistant->ConfigureControls();
    assistant->ShowModal();
}
