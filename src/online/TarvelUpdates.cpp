/*
 * Runs the program's own update check over one reused HTTP socket. Its events drive the Software
 * Update pane of every open window: progress while the reply arrives, then the result when the
 * request ends. They also store the result text and, on a reply, the check time in preferences.
 * ParsePage reads the feed's product node, compares its version with the running one, and either
 * opens the Update Available window or produces a result message.
 */
#include "online/TarvelUpdates.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/ErrorCodeHandler.h"
#include "core/XMLData.h"
#include "core/XMLExtension.h"
#include "framework/Date.h"
#include "framework/Window.h"
#include "online/GlobalMethodsOnline.h"
#include "online/ccSoftwareUpdate.h"
#include "online/wndUpdateAvailable.h"

#include <cmath>

namespace {

namespace Key = CorePreferences::Key;

// The element of the feed that describes this product.
const QString kProduct = QStringLiteral("vantorlite");
const QString kNotParsed = QStringLiteral("Software Update XML could not be parsed.");
const QString kNotFound = QStringLiteral("Software not found in Software Update XML feed.");
const QString kSame = QStringLiteral("No new software updates were available.");
const QString kOlder = QStringLiteral("This copy is newer than posted on our site!");

// The running program's version as the server's versions are written: major,
// minor and bug-fix number joined by ".".
QString RunningVersion() {
    const App& app = App::Instance();
    // For example, major 2, minor 1 and bug-fix 0 give "2.1.0", so a feed version "2.1" compares
    // equal to it.
    return QStringLiteral("%1.%2.%3").arg(app.MajorVersion()).arg(app.MinorVersion()).arg(app.BugVersion());
}

} // namespace

QString TarvelUpdates::ParsePage(const QString& body) {
    QString result;
    const XMLData root = XMLExtension::LoadXMLStr(body, false);
    // The product node is only looked for when the body parsed; otherwise the empty XMLData makes
    // product.Exists() false.
    const XMLData product = root.Exists() ? XMLData(root.GetNode(kProduct)) : XMLData();
    const QString version = product.GetRawString(QStringLiteral("version"), QString()).trimmed();
    // The order matters: a parse failure is reported before a missing node, and a missing node or
    // blank version before any comparison.
    if (!root.Exists()) {
        result = kNotParsed;
    } else if (!product.Exists() || version.isEmpty()) {
        // Without a version there is nothing to compare or to offer.
        result = kNotFound;
    } else {
        // Feed "2.2" against running "2.1.0" gives 1 and takes the default branch. Feed "2.1"
        // gives 0, and "2.0.9" gives -1.
        switch (GlobalMethods::CompareVersions(version, RunningVersion())) {
        case 0:
            result = kSame;
            break;
        case -1:
            result = kOlder;
            break;
        default:
            // A check the user started offers even a version they chose to ignore.
            if (showAllNotices || !GlobalMethods::IsIgnoredVersion(version))
                // A new window of its own, shown without waiting for it.
                Window::New<wndUpdateAvailable>()->Offer(
                    version, product.GetRawString(QStringLiteral("macpath"), QString()),
                    product.GetRawString(QStringLiteral("releasenotes"), QString()));
            // A newer version returns here, before the message box below: the Update Available
            // window, when it opens, is the answer. An ignored version still gets this text, with
            // no window.
            return QStringLiteral("An update to version ") + version + QStringLiteral(" is available.");
        }
    }
    // Only checks the user started report "same", "older" or a failure in a message box; the check
    // at start stays silent.
    if (showAllNotices)
        GlobalMethods::ShowUpdateCheckResult(result);
    return result;
}

void TarvelUpdates::Event_Connected() {
    // The socket is reused for every check, so the count starts again with each connection.
    iTotalBytesReceived = 0;
}

void TarvelUpdates::Event_ReceiveProgress(int32_t bytesReceived, int32_t totalBytes,
                                          const QString& /*data*/) {
    iTotalBytesReceived = bytesReceived;
    // For example, 512 of 2048 bytes gives 25. An unknown length (totalBytes 0) sets both the
    // value and the maximum to 0.
    const int value =
        totalBytes == 0 ? 0 : static_cast<int>(std::lround(double(iTotalBytesReceived) / totalBytes * 100.0));
    ccSoftwareUpdate::ForEachOpen(
        [&](ccSoftwareUpdate& pane) { pane.ShowCheckProgress(value, totalBytes == 0 ? 0 : 100); });
}

void TarvelUpdates::Event_Error(int32_t /*code*/) {
    // Every error ends the check, so that the panes never stay at "Checking...".
    const QString text = ErrorCodeHandler::GetSocketErrorMsg(LastErrorCode());
    // Only the first line of the socket's message is kept: "Timed out\nTry again" is stored as
    // "Error: Timed out".
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg,
                                   QStringLiteral("Error: ") + text.section(QLatin1Char('\n'), 0, 0));
    // The panes show the text as read back from preferences. nullopt leaves their "Last Checked"
    // time as it was, since no check time is stored for an error.
    const QString shown = CorePreferences::GetPrefsStrValue(Key::SoftwareUpdateLastMsg);
    ccSoftwareUpdate::ForEachOpen([&](ccSoftwareUpdate& pane) { pane.ShowCheckEnded(shown, std::nullopt); });
}

void TarvelUpdates::Event_PageReceived(const QString& /*url*/, int32_t /*status*/,
                                       const InternetHeaders& /*headers*/, const QString& body) {
    // The arrival time is taken before ParsePage, which may wait on a modal message box, so the
    // stored check time is when the reply came.
    const Date arrived;
    const QString result = ParsePage(body);
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastMsg, result);
    // Stored as total seconds; the pane reads 0 as "Never".
    CorePreferences::SetPrefsValue(Key::SoftwareUpdateLastCheck, arrived.TotalSeconds());
    const QString shown = CorePreferences::GetPrefsStrValue(Key::SoftwareUpdateLastMsg);
    const QString when = XMLExtension::NiceDateXPN(arrived, true);
    ccSoftwareUpdate::ForEachOpen([&](ccSoftwareUpdate& pane) { pane.ShowCheckEnded(shown, when); });
}
