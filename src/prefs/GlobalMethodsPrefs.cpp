#include "prefs/GlobalMethodsPrefs.h"

#include "core/CorePreferences.h"
#include "core/WindowPrefs.h"
#include "framework/PagePanel.h"
#include "prefs/wndPreferences.h"

namespace GlobalMethods {

void ShowPreferencesWindow() {
    for (int i = 0; i < Window::WindowCount(); ++i) {
        if (auto* open = qobject_cast<wndPreferences*>(Window::WindowAt(i))) {
            open->Show();
            return;
        }
    }
    const WindowPrefs record = CorePreferences::GetPrefsWindowValue(QLatin1String(wndPreferences::RecordKey));
    auto* window = Window::New<wndPreferences>();
    window->ToolbarInitialize();
    window->LoadPanes();
    window->ConfigureControls();
    window->ChangeTitle(window->FirstPane(record.LastPanel), false, true);
    window->Show();
    window->panMain()->update();
}

} // namespace GlobalMethods
