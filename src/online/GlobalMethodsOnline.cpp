#include "online/GlobalMethodsOnline.h"

#include "core/GlobalMethods.h"
#include "online/AppcastUpdaterXPN.h"
#include "online/TarvelUpdates.h"
#include "online/TarvelWebNotices.h"
#include "online/TimerWebNoticeCheck.h"
#include "platform/DebugLog.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace GlobalMethods {

bool AppCrashed = false;
TarvelWebNotices* xWebNoticeChecker = nullptr;
TimerWebNoticeCheck* tmrWebNoticeCheck = nullptr;
TarvelUpdates* xUpdateChecker = nullptr;

namespace {

// Six hours, in milliseconds.
constexpr int kWebNoticePeriod = 21600000;

// The exception's type and message.
QString Describe(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> type(
            abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
        return QString::fromUtf8(status == 0 ? type.get() : typeid(error).name()) + QStringLiteral(": ") +
               QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown type");
    }
}

} // namespace

bool HandleException(std::exception_ptr exception) {
    if (AppCrashed)
        return true;
    AppCrashed = true;
    System::DebugLog(QStringLiteral("Vantor Reri: unhandled exception: ") + Describe(exception));
    ForceQuit(kExitFailure);
    return true;
}

// The update check, the web notices and the crash-log offer come with the
// online services; until then there is nothing for these to do.
void ShowCheckForUpdates(bool /*userStarted*/) {}
void CheckForWebNotices() {}
void CrashLogCheck() {}
void ShowReportABug() {}

void MakeOnlineCheckers() {
    xWebNoticeChecker = new TarvelWebNotices;
    tmrWebNoticeCheck = new TimerWebNoticeCheck;
    tmrWebNoticeCheck->SetPeriod(kWebNoticePeriod);
    tmrWebNoticeCheck->SetMode(Timer::ModeMultiple);
    xUpdateChecker = new TarvelUpdates;
    xUpdateChecker->Yield = true;
}

SUUpdaterMBS* NewAppcastUpdater() {
    return new AppcastUpdaterXPN;
}

} // namespace GlobalMethods
