/*
 * Runs the program's start-up in a fixed order and tells the caller whether the program may go on.
 * The bundle checks come before the settings are loaded, so a failed check shows its message and
 * returns false without reading any settings. The setup assistant runs after that. If the user
 * leaves it with setup still incomplete, a flag is set that SetupAssistantQuit reports, so the
 * caller can tell a quit from a failed check. The online checkers, the assistant, the appcast
 * framework and the crash-log offer are reached through Services(), which must be installed before
 * this runs.
 */
#include "app/StartUp.h"

#include "app/App.h"
#include "app/Services.h"
#include "app/wndSuggestUpgrade.h"
#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "framework/MenuItems.h"
#include "platform/DebugLog.h"
#include "platform/SystemVersion.h"

namespace GlobalMethods {

namespace {

// Set only when the setup assistant closes with setup still incomplete; StandardInitialize clears
// it at each start.
bool gSetupQuit = false;

// A check of the bundle failed: the headline goes to the debug log and, with
// the advice, into a message box.
bool CheckFailed(const QString& headline, const QString& advice) {
    System::DebugLog(headline);
    MsgBoxXPN(headline + QStringLiteral("\n\n") + advice, false, true);
    // Always false, so each check's caller can return this result as its own.
    return false;
}

} // namespace

bool SetupAssistantQuit() {
    return gSetupQuit;
}

bool StandardInitialize() {
    gSetupQuit = false;
    StandardInitialize_LoadColors();
    MasterRandom() = Random();
    // Called before the bundle checks, so the checkers exist even when a later check fails.
    Services().makeOnlineCheckers();
    if (MenuItem* specialCharacters = EditSpecialCharactersCarbon())
        specialCharacters->SetKeyboardShortcut(QStringLiteral("Command-Option-T"));

    const QString executable = App::Instance().ExecutableFile();
    if (executable.isEmpty() || !FolderItem(executable).Exists())
        return CheckFailed(
            QStringLiteral(
                "This application was unable to find the executable file from where it was launched."),
            QStringLiteral("Please report this error to Tarvel Software along with details about the "
                           "installation of this application."));
    if (!GlobalImages::Initialize())
        return CheckFailed(QStringLiteral("Failed to load required images for this application."),
                           QStringLiteral("Please redownload this program."));
    // A build date of 0 is "never": the build left none in the program.
    if (App::Instance().BuildDate().TotalSeconds() == 0)
        return CheckFailed(QStringLiteral("Unable to determine build date for this application."),
                           QStringLiteral("Please redownload this program."));

    // The settings load only once every bundle check has passed.
    CorePreferences::Load();
    System::SetDebugLogOnTerminal(DebuggingEnabledXPN());
    if (DebuggingEnabledXPN())
        System::DebugLog(QStringLiteral("Debugging Enabled: ") + GetBundleName());

    if (!CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CompletedInitialSetup)) {
        Services().showInitialSetupModal();
        // Read again once the modal assistant has returned; if the key is still false, setup was
        // not completed and start-up stops.
        if (!CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CompletedInitialSetup)) {
            gSetupQuit = true;
            return false;
        }
    }
    if (CorePreferences::GetPrefsBoolValue(CorePreferences::Key::ShowUnsupportedWarning) &&
        !IsSupportedOnOS())
        Window::New<wndSuggestUpgrade>()->ShowModal();

    // Reached only after the unsupported-system warning has closed, and after the assistant when
    // it was due.
    Services().loadAppcastFramework();
    App::Instance().EventLoadedPrefs();
    Services().crashLogCheck();
    return true;
}

} // namespace GlobalMethods
