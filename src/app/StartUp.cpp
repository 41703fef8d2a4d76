#include "app/StartUp.h"

#include "app/App.h"
#include "app/Services.h"
#include "app/wndSuggestUpgrade.h"
#include "core/CorePreferences.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/FolderItem.h"
#include "framework/MenuItem.h"
#include "framework/MenuItems.h"
#include "platform/DebugLog.h"
#include "platform/MakerWebServer.h"
#include "platform/SUUpdaterMBS.h"
#include "platform/SystemVersion.h"

namespace GlobalMethods {

bool AppcastLoaded = false;
SUUpdaterMBS* xAppcastChecker = nullptr;

namespace {

bool gSetupQuit = false;

const QString kAppcastScript = QStringLiteral("/updates/appcast.php");
// The appcast update framework's bundle in the program's Frameworks folder.
const QString kAppcastFramework = QStringLiteral("TarvelAppcast.framework");
const QString kAppcastHeadline = QStringLiteral("The Tarvel appcast update framework failed to load.");

// A check of the bundle failed: the headline goes to the debug log and, with
// the advice, into a message box.
bool CheckFailed(const QString& headline, const QString& advice) {
    System::DebugLog(headline);
    MsgBoxXPN(headline + QStringLiteral("\n\n") + advice, false, true);
    return false;
}

} // namespace

void LoadAppcastFramework() {
    const FolderItem framework = FolderItemExtension::GetFramework(kAppcastFramework);
    if (framework.IsNull() || !framework.Exists()) {
        System::DebugLog(QStringLiteral("The Tarvel appcast update framework could not be found."));
        return;
    }
    try {
        AppcastLoaded = SUUpdaterMBS::LoadFramework(framework.NativePath());
        if (AppcastLoaded) {
            xAppcastChecker = Services().newAppcastUpdater();
            xAppcastChecker->setAutomaticallyChecksForUpdates(false);
            xAppcastChecker->setFeedURL(AppcastFeedURL());
        }
    } catch (const NSExceptionMBS& error) {
        System::DebugLog(kAppcastHeadline);
        MsgBoxXPN(kAppcastHeadline + QStringLiteral("\n\nError Name: \n") + error.Name +
                      QStringLiteral("\n\nError Message: \n") + error.Message +
                      QStringLiteral("\n\nError Reason: \n") + error.Reason +
                      QStringLiteral("\n\nProgram Stack: \n") + error.Stack.join(QLatin1Char('\n')),
                  false, true);
    }
}

bool SetupAssistantQuit() {
    return gSetupQuit;
}

QString AppcastFeedURL() {
    return MakerWebServer::Address(kAppcastScript,
                                   {{QStringLiteral("appname"), QStringLiteral("vantorlite")},
                                    {QStringLiteral("appversion"), App::Instance().ShortVersion()},
                                    {QStringLiteral("sysplatform"), SystemVersion::ProductName()},
                                    {QStringLiteral("sysversion"), SystemVersion::ProductVersion()}});
}

bool StandardInitialize() {
    gSetupQuit = false;
    StandardInitialize_LoadColors();
    MasterRandom() = Random();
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

    CorePreferences::Load();
    System::SetDebugLogOnTerminal(DebuggingEnabledXPN());
    if (DebuggingEnabledXPN())
        System::DebugLog(QStringLiteral("Debugging Enabled: ") + GetBundleName());

    if (!CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CompletedInitialSetup)) {
        Services().showInitialSetupModal();
        if (!CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CompletedInitialSetup)) {
            gSetupQuit = true;
            return false;
        }
    }
    if (CorePreferences::GetPrefsBoolValue(CorePreferences::Key::ShowUnsupportedWarning) &&
        !IsSupportedOnOS())
        Window::New<wndSuggestUpgrade>()->ShowModal();

    LoadAppcastFramework();
    App::Instance().EventLoadedPrefs();
    Services().crashLogCheck();
    return true;
}

} // namespace GlobalMethods
