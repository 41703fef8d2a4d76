#include "panes/main/wndMain.h"

#include "app/Neighbours.h"

namespace {
const Window::Layout kWindow = {.title = QStringLiteral("Vantor Reri"), .width = 600, .height = 480};
} // namespace

wndMain::wndMain() : WindowXPN(kWindow) {}

Window* NewMainWindow() {
    return Window::New<wndMain>();
}

bool IsMainWindow(const Window* window) {
    return qobject_cast<const wndMain*>(window) != nullptr;
}
