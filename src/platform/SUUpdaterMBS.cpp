/*
 * Connects the program to the TarvelAppcast plug-in library's C function table. LoadFramework
 * loads the library, checks its entry point and interface version, and keeps the table in a
 * global. Each SUUpdaterMBS takes that table, creates the framework's updater with a host struct
 * of static Callbacks and itself as context, and passes setters and check starts on to it. The
 * framework calls back through Callbacks, which turn C structures into Qt values and call the
 * updater's virtual events; the feed is fetched with the updater's own HTTPSocketXPN. Failures
 * that cannot be returned are thrown as NSExceptionMBS carrying the current stack.
 */
#include "platform/SUUpdaterMBS.h"

#include "platform/AppVersion.h"
#include "platform/HTTPSocketXPN.h"
#include "platform/TarvelAppcastInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <execinfo.h>
#include <memory>

namespace {

// The table of the framework loaded last; none before a load succeeded.
const TarvelAppcastFunctions* gFunctions = nullptr;

// The program's stack at this point, one frame a line.
QStringList ProgramStack() {
    // At most 64 frames are captured; a deeper stack is cut off.
    void* frames[64];
    const int count = backtrace(frames, 64);
    // backtrace_symbols returns one malloc'd block holding both the array and its strings, so a
    // single free releases it all; when it returns null, no lines are added.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    QStringList lines;
    for (int i = 0; symbols && i < count; ++i)
        lines.append(QString::fromLocal8Bit(symbols.get()[i]));
    return lines;
}

[[noreturn]] void Refuse(const QString& name, const QString& message, const QString& reason) {
    throw NSExceptionMBS(name, message, reason, ProgramStack());
}

// The running version as the program's versions are written: major, minor
// and bug-fix number joined by ".".
QByteArray RunningVersion() {
    // For example, Major 2, Minor 5 and BugFix 1 give "2.5.1".
    return QStringLiteral("%1.%2.%3")
        .arg(AppVersion::Major)
        .arg(AppVersion::Minor)
        .arg(AppVersion::BugFix)
        .toUtf8();
}

} // namespace

// The framework's callbacks, handed on to the updater's events.
struct SUUpdaterMBS::Callbacks {
    // The context is the this pointer the constructor puts in the host struct, so each callback
    // reaches the updater that created the framework's object.
    static SUUpdaterMBS& Of(void* context) { return *static_cast<SUUpdaterMBS*>(context); }
    static SUAppcastItemMBS Item(const TarvelAppcastItem& item) {
        return {QString::fromUtf8(item.versionString), QString::fromUtf8(item.displayVersionString),
                QString::fromUtf8(item.fileURL)};
    }

    static void DidNotFindUpdate(void* context) { Of(context).Event_updaterDidNotFindUpdate(); }
    static void DidFindValidUpdate(void* context, const TarvelAppcastItem* item) {
        Of(context).Event_didFindValidUpdate(Item(*item));
    }
    static void DidFinishLoadingAppcast(void* context, const TarvelAppcastFeed* feed) {
        SUAppcastMBS appcast;
        // hasItems false leaves items without a value, which means no list at all; hasItems true
        // with itemCount 0 gives an empty list instead.
        if (feed->hasItems) {
            appcast.items.emplace();
            for (size_t i = 0; i < feed->itemCount; ++i)
                appcast.items->append(Item(feed->items[i]));
        }
        Of(context).Event_didFinishLoadingAppcast(appcast);
    }
    static void WillRelaunchApplication(void* context) { Of(context).Event_updaterWillRelaunchApplication(); }
    static int CompareVersions(void* context, const char* a, const char* b) {
        return Of(context).CompareVersions(QString::fromUtf8(a), QString::fromUtf8(b));
    }
    // The feed comes over the program's own HTTP socket.
    static void Fetch(void* context, const char* url, TarvelAppcastFetched fetched, void* check) {
        // One socket per updater is reused for every fetch; its handlers are replaced on each
        // call, so they answer the latest fetched callback and check pointer.
        std::unique_ptr<HTTPSocketXPN>& socket = Of(context).mFeedSocket;
        if (!socket)
            socket = std::make_unique<HTTPSocketXPN>();
        // Captures the raw socket pointer; mFeedSocket owns the socket.
        socket->OnPageReceived = [socket = socket.get(), fetched, check](
                                     const QString&, int32_t status, const InternetHeaders&, const QString&) {
            const QByteArray& body = socket->PageBytes();
            fetched(check, status, body.constData(), static_cast<size_t>(body.size()));
        };
        // An error is passed on as status 0 with no data.
        socket->OnError = [fetched, check](int32_t) { fetched(check, 0, nullptr, 0); };
        socket->Get(QString::fromUtf8(url));
    }
    static void CancelFetch(void* context) {
        // Before any fetch there is no socket, and nothing is cancelled.
        if (const std::unique_ptr<HTTPSocketXPN>& socket = Of(context).mFeedSocket)
            socket->Disconnect();
    }
};

bool SUUpdaterMBS::LoadFramework(const QString& bundlePath) {
    // Cleared first so that a failed or throwing load leaves no table, and a new updater then
    // refuses to be built instead of using an earlier table.
    gFunctions = nullptr;
    // Like a Mac framework, the bundle holds its library under its own name.
    QLibrary library(QDir(bundlePath).filePath(QFileInfo(bundlePath).completeBaseName()));
    if (!library.load())
        return false;
    const auto entryPoint =
        reinterpret_cast<TarvelAppcastEntryPointFunction>(library.resolve(TARVEL_APPCAST_ENTRY_POINT));
    if (!entryPoint)
        Refuse(QStringLiteral("TarvelAppcastEntryPointMissing"),
               QStringLiteral("The update framework's library has no entry point."),
               QStringLiteral("%1 does not export %2.").arg(library.fileName(), TARVEL_APPCAST_ENTRY_POINT));
    const TarvelAppcastFunctions* functions = entryPoint();
    // A null table counts as version 0 in the comparison below.
    const uint32_t version = functions ? functions->interfaceVersion : 0;
    if (version != TARVEL_APPCAST_INTERFACE_VERSION)
        Refuse(QStringLiteral("TarvelAppcastVersionMismatch"),
               QStringLiteral("The update framework is of another version than this program."),
               QStringLiteral("%1 has interface version %2; this program needs version %3.")
                   .arg(library.fileName())
                   .arg(version)
                   .arg(TARVEL_APPCAST_INTERFACE_VERSION));
    gFunctions = functions;
    return true;
}

// The table is taken when the updater is built, so a later LoadFramework does not affect updaters
// that already exist.
SUUpdaterMBS::SUUpdaterMBS() : mFunctions(gFunctions) {
    if (!mFunctions)
        Refuse(QStringLiteral("TarvelAppcastNotLoaded"),
               QStringLiteral("The update framework is not loaded."),
               QStringLiteral("An updater was made before the update framework was loaded."));
    // host holds only a pointer into running, which lives until the constructor returns.
    const QByteArray running = RunningVersion();
    const TarvelAppcastHost host{
        .runningVersion = running.constData(),
        .context = this,
        .fetch = Callbacks::Fetch,
        .cancelFetch = Callbacks::CancelFetch,
        .updaterDidNotFindUpdate = Callbacks::DidNotFindUpdate,
        .didFindValidUpdate = Callbacks::DidFindValidUpdate,
        .didFinishLoadingAppcast = Callbacks::DidFinishLoadingAppcast,
        .updaterWillRelaunchApplication = Callbacks::WillRelaunchApplication,
        .compareVersions = Callbacks::CompareVersions,
    };
    mUpdater = mFunctions->create(&host);
}

SUUpdaterMBS::~SUUpdaterMBS() {
    // Runs before the members are destroyed, so mFeedSocket still exists while the framework's
    // updater is destroyed.
    mFunctions->destroy(mUpdater);
}

void SUUpdaterMBS::setAutomaticallyChecksForUpdates(bool on) {
    mAutomatic = on;
    // Also kept here, since the getter reads mAutomatic and not the framework.
    mFunctions->setAutomaticallyChecksForUpdates(mUpdater, on ? 1 : 0);
}

void SUUpdaterMBS::setFeedURL(const QString& url) {
    mFeedURL = url;
    mFunctions->setFeedURL(mUpdater, url.toUtf8().constData());
}

bool SUUpdaterMBS::updateInProgress() const {
    return mFunctions->updateInProgress(mUpdater) != 0;
}

void SUUpdaterMBS::checkForUpdates() {
    Check(mFunctions->checkForUpdates, true);
}

void SUUpdaterMBS::checkForUpdatesInBackground() {
    Check(mFunctions->checkForUpdatesInBackground, false);
}

void SUUpdaterMBS::Check(Start start, bool userStarted) {
    // A request made while a check runs is ignored, so mUserStarted keeps describing the check
    // that is running.
    if (updateInProgress())
        return;
    TarvelAppcastError error{};
    // On failure the framework fills error, and its strings become the exception's name, message
    // and reason.
    if (!start(mUpdater, &error))
        Refuse(QString::fromUtf8(error.name), QString::fromUtf8(error.message),
               QString::fromUtf8(error.reason));
    // Set only after a successful start, so a refused check leaves the previous value.
    mUserStarted = userStarted;
}
