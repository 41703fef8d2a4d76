/*
 * Holds the program's online helpers and the objects they share: the crash handler, update checks,
 * web notices and crash-log submission. MakeOnlineCheckers and LoadAppcastFramework create the
 * checkers kept in this namespace's pointers. Each check tests its pointer first, so it does
 * nothing, or tells the user, when a checker was never made. An update check goes to the appcast
 * updater when its framework loaded, otherwise to the program's own checker. Every server address
 * is built by MakerWebServer, with product, version and system values in its query.
 */
#include "online/GlobalMethodsOnline.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "core/UniversalExtension.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "online/AppcastUpdaterXPN.h"
#include "online/CrashLogs.h"
#include "online/CrashReport.h"
#include "online/TarvelUpdates.h"
#include "online/TarvelWebNotices.h"
#include "online/TimerWebNoticeCheck.h"
#include "online/ccSoftwareUpdate.h"
#include "online/wndCrashLogSubmitter.h"
#include "online/wndCrashReporter.h"
#include "online/wndReportABug.h"
#include "platform/AppVersion.h"
#include "platform/DebugLog.h"
#include "platform/MakerWebServer.h"
#include "platform/NetworkStatus.h"
#include "platform/SystemRoot.h"
#include "platform/SystemVersion.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

namespace GlobalMethods {

// Once set, AppCrashed is never cleared, so the crash report is made only once.
bool AppCrashed = false;
TarvelWebNotices* xWebNoticeChecker = nullptr;
TimerWebNoticeCheck* tmrWebNoticeCheck = nullptr;
TarvelUpdates* xUpdateChecker = nullptr;
// Made by the first CrashLogCheck that posts, then reused.
HTTPSocketXPN* xCrashLogsSocket = nullptr;
// True only after LoadFramework reported success.
bool AppcastLoaded = false;
SUUpdaterMBS* xAppcastChecker = nullptr;

namespace {

// Six hours, in milliseconds.
constexpr int kWebNoticePeriod = 21600000;

const QString kAppcastScript = QStringLiteral("/updates/appcast.php");
// The appcast update framework's bundle in the program's Frameworks folder.
const QString kAppcastFramework = QStringLiteral("TarvelAppcast.framework");
const QString kAppcastHeadline = QStringLiteral("The Tarvel appcast update framework failed to load.");

} // namespace

bool HandleException(std::exception_ptr exception) {
    // A second exception, for example one raised while the reporter is showing, returns at once.
    // Both paths return true.
    if (AppCrashed)
        return true;
    AppCrashed = true;
    const CrashReport::Details details = CrashReport::Describe(exception, CrashReport::CurrentStack());
    System::DebugLog(AppVersion::ProductName + QStringLiteral(": unhandled exception: ") + details.type +
                     QStringLiteral(": ") + details.message);
    wndCrashReporter* reporter = Window::New<wndCrashReporter>();
    reporter->txtCrashReport()->SetText(CrashReport::Text(details));
    reporter->ShowModal();
    // The program quits with a failure status once the reporter closes, whatever the user chose.
    ForceQuit(kExitFailure);
    return true;
}

int32_t CompareVersions(const QString& a, const QString& b) {
    // Missing parts count as 0, so "1.2" and "1.2.0" compare equal. "1.10" against "1.9" returns
    // 1, since 10 > 9.
    const QList<int32_t> partsA = UniversalExtension::SplitIntegerArrayXPN(a, QStringLiteral("."));
    const QList<int32_t> partsB = UniversalExtension::SplitIntegerArrayXPN(b, QStringLiteral("."));
    for (qsizetype i = 0; i < qMax(partsA.size(), partsB.size()); ++i) {
        const int32_t partA = partsA.value(i, 0);
        const int32_t partB = partsB.value(i, 0);
        if (partA != partB)
            return partA > partB ? 1 : -1;
    }
    return 0;
}

bool IsIgnoredVersion(const QString& version) {
    const QString ignored =
        CorePreferences::GetPrefsStrValue(CorePreferences::Key::SoftwareUpdateIgnoreVersion).trimmed();
    // An empty setting ignores no version. A stored "2.0" also ignores "2.0.0", since the two
    // compare equal.
    return !ignored.isEmpty() && CompareVersions(version, ignored) == 0;
}

QString UpdateCheckAddress() {
    return MakerWebServer::Address(QStringLiteral("/versions.php"),
                                   {{QStringLiteral("fullappname"), AppVersion::ProductName},
                                    {QStringLiteral("appversion"), App::Instance().ShortVersion()},
                                    {QStringLiteral("sysplatform"), SystemVersion::ProductName()},
                                    {QStringLiteral("sysversion"), SystemVersion::ProductVersion()}});
}

void ShowCheckForUpdates(bool userStarted) {
    if (xAppcastChecker && AppcastLoaded) {
        // The appcast updater checks, reports and stores by itself.
        if (xAppcastChecker->updateInProgress()) {
            // A check in the background that meets an update in progress ends without a word.
            if (userStarted)
                MsgBoxXPN(
                    QStringLiteral("Cannot check for updates while an update is in progress.\n\n"
                                   "Please wait for the existing update check to complete and try again."),
                    false, true);
            return;
        }
        try {
            if (userStarted)
                xAppcastChecker->checkForUpdates();
            else
                xAppcastChecker->checkForUpdatesInBackground();
        } catch (const NSExceptionMBS& error) {
            // The framework's exception becomes the result text: it is stored, shown in the panes,
            // and put in a box for a check the user started.
            AppcastUpdaterXPN::Report(error.Message, userStarted);
        }
        return;
    }
    if (!xUpdateChecker) {
        // This message is shown even for a background check, since userStarted is not tested here.
        MsgBoxXPN(QStringLiteral("Cannot check for updates as this copy of %1 is damaged.\n\n"
                                 "Please redownload this product from our web site.")
                      .arg(AppVersion::ProductName),
                  false, true);
        return;
    }
    if (xUpdateChecker->IsConnected()) {
        // While the checker is busy, only a check the user started hears about it.
        if (userStarted)
            MsgBoxXPN(
                QStringLiteral("Cannot check for updates while another update checking process is still "
                               "active."),
                false, true);
        return;
    }
    // The panes show the check as started before the request is sent.
    ccSoftwareUpdate::ForEachOpen([](ccSoftwareUpdate& pane) { pane.ShowCheckStarted(); });
    // Tells the checker, for this request, whether the user started it.
    xUpdateChecker->showAllNotices = userStarted;
    xUpdateChecker->Get(UpdateCheckAddress());
}

void ShowUpdateCheckResult(const QString& result) {
    MsgBoxXPN(QStringLiteral("Software Update check has been run.\n\n") + result, false, true);
}

QString WebNoticesAddress() {
    return MakerWebServer::Address(QStringLiteral("/webnotices.php"),
                                   {{QStringLiteral("productsku"), AppVersion::ProductName},
                                    {QStringLiteral("shortversion"), App::Instance().ShortVersion()},
                                    {QStringLiteral("osname"), SystemVersion::ProductName()},
                                    {QStringLiteral("osversion"), SystemVersion::ProductVersion()}});
}

void CheckForWebNotices() {
    // The request is skipped when the setting is off, no checker was made, or a request is still
    // running.
    if (!CorePreferences::GetPrefsBoolValue(CorePreferences::Key::WebNoticesCheckEnabled) ||
        !xWebNoticeChecker || xWebNoticeChecker->IsConnected())
        return;
    xWebNoticeChecker->Get(WebNoticesAddress());
}

void CrashLogCheck() {
    namespace Key = CorePreferences::Key;
    const bool remembered = CorePreferences::GetPrefsBoolValue(Key::CrashLogRemeberPrompt);
    // A remembered answer without always-submit ends the check before the folder is scanned. A
    // remembered answer with always-submit sends without asking, with an empty message.
    if (remembered && !CorePreferences::GetPrefsBoolValue(Key::CrashLogAlwaysSubmit))
        return;
    const std::optional<CrashLogs::Log> log =
        CrashLogs::NewestLog(CrashLogs::LogFolder(FolderItem(SystemRoot::UserLibrary())), GetBundleName());
    if (!log || CrashLogs::IsRecorded(log->name))
        return;
    // The checks above only read; the connection is asked last of them, as
    // asking it is the costly one and most starts find no new log.
    if (!NetworkStatus::IsConnected())
        return;
    // From here on the log is never considered again, whatever follows.
    CrashLogs::Record(log->name);
    // A log that is too old is recorded but never offered.
    if (CrashLogs::IsTooOld(*log, Date().TotalSeconds()))
        return;
    const QString text = CrashLogs::ReadLog(log->path);
    // An unreadable or empty log sends nothing, and its name stays recorded.
    if (text.isEmpty())
        return;
    QString message;
    if (!remembered) {
        const QPointer<wndCrashLogSubmitter> window = Window::New<wndCrashLogSubmitter>();
        window->ConfigureControls(text);
        window->ShowModal();
        // The QPointer turns null if the window was deleted while it was showing, so it is tested
        // before its fields are read.
        if (!window || !window->SubmitThisLog)
            return;
        message = window->UserReport;
    }
    if (!xCrashLogsSocket) {
        xCrashLogsSocket = new HTTPSocketXPN;
        // The reply cap is set once, when the socket is made.
        xCrashLogsSocket->MaxReplyBytes = HTTPSocketXPN::kReportReplyCap;
    }
    xCrashLogsSocket->SetFormData(CrashLogs::SubmissionForm(message, text));
    xCrashLogsSocket->Post(CrashLogs::SubmissionAddress());
}

void ShowReportABug() {
    Window::New<wndReportABug>()->ShowForm();
}

void MakeOnlineCheckers() {
    xWebNoticeChecker = new TarvelWebNotices;
    tmrWebNoticeCheck = new TimerWebNoticeCheck;
    // 21,600,000 ms is 6 × 60 × 60 × 1000; ModeMultiple makes the timer fire again every period.
    tmrWebNoticeCheck->SetPeriod(kWebNoticePeriod);
    tmrWebNoticeCheck->SetMode(Timer::ModeMultiple);
    xUpdateChecker = new TarvelUpdates;
    xUpdateChecker->Yield = true;
}

void LoadAppcastFramework() {
    const FolderItem framework = FolderItemExtension::GetFramework(kAppcastFramework);
    // A missing framework is only logged. AppcastLoaded stays false, so update checks go to the
    // program's own checker.
    if (framework.IsNull() || !framework.Exists()) {
        System::DebugLog(QStringLiteral("The Tarvel appcast update framework could not be found."));
        return;
    }
    try {
        // If a call after LoadFramework throws, AppcastLoaded stays true and the checker made
        // stays in place.
        AppcastLoaded = SUUpdaterMBS::LoadFramework(framework.NativePath());
        if (AppcastLoaded) {
            xAppcastChecker = new AppcastUpdaterXPN;
            // Automatic checks start off; SetAppcastAutomaticChecks turns them on or off later.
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

QString AppcastFeedURL() {
    // The appname value here is a fixed text, not AppVersion::ProductName as in the other
    // addresses.
    return MakerWebServer::Address(kAppcastScript,
                                   {{QStringLiteral("appname"), QStringLiteral("vantorlite")},
                                    {QStringLiteral("appversion"), App::Instance().ShortVersion()},
                                    {QStringLiteral("sysplatform"), SystemVersion::ProductName()},
                                    {QStringLiteral("sysversion"), SystemVersion::ProductVersion()}});
}

void SetAppcastAutomaticChecks(bool enabled) {
    // Before LoadAppcastFramework has made a checker, this does nothing.
    if (xAppcastChecker)
        xAppcastChecker->setAutomaticallyChecksForUpdates(enabled);
}

} // namespace GlobalMethods
