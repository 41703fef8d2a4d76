/*
 * Turns the update framework's events into results for the user. Every outcome text passes through
 * UpdateGUI, which stores it with the time and refreshes each open Software Update pane. Report
 * adds a message box when the user started the check. A found update instead leads to
 * OfferDownloadPage, which asks only for a check the user started.
 */
#include "online/AppcastUpdaterXPN.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/GlobalMethods.h"
#include "core/XMLExtension.h"
#include "framework/Date.h"
#include "framework/Dialogs.h"
#include "online/GlobalMethodsOnline.h"
#include "online/ccSoftwareUpdate.h"
#include "online/wndUpdateAvailable.h"
#include "platform/AppVersion.h"
#include "platform/DebugLog.h"

namespace {

namespace Key = CorePreferences::Key;

// In debugging mode, the event's name goes to the debug log.
void LogEvent(const QString& name) {
    if (GlobalMethods::DebuggingEnabledXPN())
        System::DebugLog(name);
}

} // namespace

void AppcastUpdaterXPN::Event_updaterDidNotFindUpdate() {
    LogEvent(QStringLiteral("updaterDidNotFindUpdate"));
    // userStartedCheck() decides whether a message box follows the stored result.
    Report(QStringLiteral("No updates are available."), userStartedCheck());
}

void AppcastUpdaterXPN::Event_didFindValidUpdate(const SUAppcastItemMBS& item) {
    LogEvent(QStringLiteral("didFindValidUpdate"));
    // For a displayVersionString of "2.1", the stored text is "Update to version 2.1 available!".
    // It is stored even for a background check.
    UpdateGUI(QStringLiteral("Update to version ") + item.displayVersionString +
              QStringLiteral(" available!"));
    if (userStartedCheck())
        OfferDownloadPage(item);
}

void AppcastUpdaterXPN::Event_didFinishLoadingAppcast(const SUAppcastMBS& appcast) {
    // Only an appcast without items is reported here; one with items leaves the outcome to the
    // events that follow it.
    if (!appcast.items)
        Report(QStringLiteral("Software update information not found!"), userStartedCheck());
}

void AppcastUpdaterXPN::Event_updaterWillRelaunchApplication() {
    App::Instance().PerformAlmostQuit();
}

void AppcastUpdaterXPN::UpdateGUI(const QString& result) {
    const Date now;
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, result);
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastCheck, now.TotalSeconds());
    // The panes get the text as read back from the settings, not the argument, so they show
    // exactly what was stored.
    const QString shown = CorePreferences::GetPrefsStrValue(Key::SoftwareUpdateLastMsg);
    const QString when = XMLExtension::NiceDateXPN(now, true);
    // Text and time are worked out once, so every open pane shows the same pair.
    ccSoftwareUpdate::ForEachOpen([&](ccSoftwareUpdate& pane) { pane.ShowLastCheck(shown, when); });
}

void AppcastUpdaterXPN::Report(const QString& result, bool userStarted) {
    UpdateGUI(result);
    if (userStarted)
        GlobalMethods::ShowUpdateCheckResult(result);
}

void AppcastUpdaterXPN::OfferDownloadPage(const SUAppcastItemMBS& item) {
    const MessageDialog offer{
        .message = QStringLiteral("A new version of %1 is available!").arg(AppVersion::ProductName),
        .explanation = AppVersion::ProductName + QLatin1Char(' ') + item.displayVersionString +
                       QStringLiteral(" is now available; you have ") + App::Instance().ShortVersion() +
                       QStringLiteral(". Would you like to open its download page in your web browser?"),
        .icon = MessageDialog::Note,
        .actionCaption = QStringLiteral("Open Download Page"),
        .cancelCaption = QStringLiteral("Cancel"),
    };
    // Only the OK answer opens the page; any other answer does nothing.
    if (Dialogs::Current().ShowMessageDialog(offer, nullptr) == Dialogs::OK)
        Dialogs::OpenURL(wndUpdateAvailable::DownloadAddress(item.fileURL));
}

int32_t AppcastUpdaterXPN::CompareVersions(const QString& a, const QString& b) const {
    // The framework orders versions by the program's own rule, so "1.10" counts as newer than
    // "1.9".
    return GlobalMethods::CompareVersions(a, b);
}
