/*
 * Handles the web-notice socket's events. A reply body is read through WebNoticeData, and a notice
 * that is neither answered nor already on screen opens in a new notice window. Errors go to the
 * debug log, except those that only mean there is no network.
 */
#include "online/TarvelWebNotices.h"

#include "framework/Window.h"
#include "online/WebNoticeData.h"
#include "online/wndWebNotice.h"
#include "platform/DebugLog.h"
#include "platform/SocketErrorCodes.h"

namespace {

// A notice window still open for the notice.
bool IsOnScreen(const WebNoticeData::Notice& notice) {
    // Every window is scanned on each reply; closed windows are skipped, so a notice whose window
    // was closed without an answer can show again.
    for (int i = 0; i < Window::WindowCount(); ++i) {
        const auto* window = qobject_cast<const wndWebNotice*>(Window::WindowAt(i));
        if (window && !window->IsClosed() && window->Shows(notice))
            return true;
    }
    return false;
}

} // namespace

void TarvelWebNotices::ParsePage(const QString& body) {
    const WebNoticeData::Reply reply = WebNoticeData::ReadReply(body);
    if (!reply.parsed) {
        System::DebugLog(QStringLiteral("Web Notice XML could not be parsed."));
        return;
    }
    // A well-formed reply without a latest notice simply has nothing to show.
    if (!reply.notice)
        return;
    const WebNoticeData::Notice& notice = *reply.notice;
    // A notice without a usable id can never be recorded as answered, so only the on-screen test
    // stops a second window for it at the next check.
    if ((notice.id && WebNoticeData::IsAnswered(*notice.id)) || IsOnScreen(notice))
        return;
    Window::New<wndWebNotice>()->ShowNotice(notice);
}

void TarvelWebNotices::LogError(int32_t code) {
    if (code == SocketErrorCodes::LostConnection || code == SocketErrorCodes::NameResolution)
        return;
    System::DebugLog(QStringLiteral("TarvelWebNotice Error: ") + QString::number(code));
}

void TarvelWebNotices::Event_Error(int32_t /*code*/) {
    // The logged code is LastErrorCode, not the handler's parameter.
    LogError(LastErrorCode());
}

void TarvelWebNotices::Event_PageReceived(const QString& /*url*/, int32_t /*status*/,
                                          const InternetHeaders& /*headers*/, const QString& body) {
    ParsePage(body);
}
