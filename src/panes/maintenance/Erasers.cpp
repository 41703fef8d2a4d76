#include "panes/maintenance/Erasers.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "framework/EventLoop.h"
#include "framework/Shell.h"
#include "framework/SpecialFolder.h"
#include "platform/Authorization.h"
#include "platform/SystemRoot.h"
#include "platform/UserTemporaryFolders.h"
#include "settings/Engine.h"
#include "settings/GlobalAuthorization.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace Erasers {
namespace {

const QString kRm = QStringLiteral("/bin/rm");

void show(const QString& text) {
    GlobalMethods::MsgBoxXPN(text, false, true);
}

// The home folder, or none when it is empty, relative or "/".
std::optional<QString> usableHome() {
    const QString home = SystemRoot::Home();
    if (!home.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QString clean = QDir::cleanPath(home);
    if (clean == QLatin1String("/"))
        return std::nullopt;
    return clean;
}

bool lstatPath(const QString& path, struct stat& st) {
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Something is at the path, a link counting as itself.
bool present(const QString& path) {
    struct stat st;
    return lstatPath(path, st);
}

// A real folder at the path, not a link to one.
bool realFolder(const QString& path) {
    struct stat st;
    return lstatPath(path, st) && S_ISDIR(st.st_mode);
}

// Whether path lies below base with nothing but real folders between them,
// so that removing it cannot reach outside base. Below a missing folder
// nothing can be reached.
bool insideRealFolders(const QString& base, const QString& path) {
    const QString top = QDir::cleanPath(base);
    const QString item = QDir::cleanPath(path);
    const QString prefix = top == QLatin1String("/") ? top : top + QLatin1Char('/');
    if (!item.startsWith(prefix) || item.size() == prefix.size())
        return false;
    const QStringList steps = item.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = top == QLatin1String("/") ? QString() : top;
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        folder += QLatin1Char('/') + steps[i];
        struct stat st;
        if (!lstatPath(folder, st))
            return errno == ENOENT;
        if (!S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

// The path with every link above its last name resolved, the name itself
// kept: where a removal of it would act.
QString whereActs(const QString& path) {
    const QFileInfo item(QDir::cleanPath(path));
    const QString parent = QFileInfo(item.path()).canonicalFilePath();
    return (parent.isEmpty() ? item.path() : parent) + QLatin1Char('/') + item.fileName();
}

// Whether removing the path would remove the home folder or a temporary
// folder that the program or the user relies on.
bool holdsReliedOnFolder(const QString& path) {
    const QString target = whereActs(path);
    const QString reliedOn[] = {
        SystemRoot::Home(),
        QDir::tempPath(),
        qEnvironmentVariable("TMPDIR"),
        QStringLiteral("/tmp"),
        SystemRoot::Map(QStringLiteral("/tmp")),
        SpecialFolder::Temporary().NativePath(),
    };
    for (const QString& folder : reliedOn) {
        if (folder.isEmpty())
            continue;
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        const QString real = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
        if (real == target || real.startsWith(target + QLatin1Char('/')))
            return true;
    }
    return false;
}

// One erase: runs the removals and keeps what came of them.
class Erase {
public:
    // Removes the item below base as the user.
    void AsUser(const QString& base, const QString& path) {
        if (!safe(base, path))
            return;
        QString output;
        if (GlobalMethods::TaskExecXPN(kRm, {QStringLiteral("-rf"), QDir::cleanPath(path)}, output, true) !=
            0)
            mFailed = true;
    }

    // Removes the item (a path on this machine, inside the system root) as
    // root. Once rights were not given, or nothing can run as root, no
    // further root removal is tried.
    void AsRoot(const QString& path) {
        if (mRootStopped || !safe(SystemRoot::Root(), path))
            return;
        const int32_t status = GlobalAuthorization::DoStandardAuth(
            kRm, {QStringLiteral("-r"), QStringLiteral("-f"), QDir::cleanPath(path)});
        if (status == 0)
            return;
        if (status < 0)
            mRootStopped = true;
        if (status == Authorization::errAuthorizationCanceled ||
            status == Authorization::errAuthorizationDenied)
            mNoRights = true;
        else
            mFailed = true;
    }

    // Removes the entries of the folder below base that match the shell
    // pattern, through the shell. A folder that is a link is never entered.
    void ThroughShell(const QString& base, const QString& folder, const QString& pattern) {
        if (!present(folder))
            return;
        if (!safe(base, folder) || !realFolder(folder)) {
            mFailed = true;
            return;
        }
        const std::optional<QString> rm = Shell::QuotePath(SystemRoot::Map(kRm));
        const std::optional<QString> quoted = Shell::QuotePath(QDir::cleanPath(folder));
        if (!rm || !quoted) {
            mFailed = true;
            return;
        }
        QString output;
        if (Engine::ShellExec(*rm + QStringLiteral(" -rf ") + *quoted + QLatin1Char('/') + pattern, output) !=
            0)
            mFailed = true;
    }

    // Empties the directory service's cache.
    void FlushDNS() {
        QString output;
        if (GlobalMethods::TaskExecXPN(QStringLiteral("/usr/bin/dscacheutil"),
                                       {QStringLiteral("-flushcache")}, output, true) != 0)
            mFailed = true;
    }

    void Fail() { mFailed = true; }

    Outcome Result() const {
        return mNoRights ? Outcome::NoRights : mFailed ? Outcome::Failed : Outcome::Complete;
    }

private:
    bool safe(const QString& base, const QString& path) {
        if (insideRealFolders(base, path) && !holdsReliedOnFolder(path))
            return true;
        mFailed = true;
        return false;
    }

    bool mFailed = false;
    bool mNoRights = false;
    bool mRootStopped = false;
};

// A box and the items it stands for, below a base.
struct Group {
    Item item;
    QStringList items;
};

// clang-format off
// Below the home folder.
const Group kUserLogs[] = {
    {Item::LogsUserCrashReporter,     {"/Library/Logs/CrashReporter/"}},
    {Item::LogsUserDiagnosticReports, {"/Library/Logs/DiagnosticReports/"}},
    {Item::LogsUserSync,              {"/Library/Logs/Sync/"}},
};
// System paths.
const Group kComputerLogs[] = {
    {Item::LogsComputerCrashReporter,     {"/Library/Logs/CrashReporter/"}},
    {Item::LogsComputerFileService,       {"/Library/Logs/AppleFileService/"}},
    {Item::LogsComputerDiagnosticReports, {"/Library/Logs/DiagnosticReports/"}},
    {Item::LogsComputerDirectoryService,  {"/Library/Logs/DirectoryService/"}},
};
// System paths, in the order they are taken: an item is removed only when
// it is there, unless the group says otherwise; a group without items is the
// directory service's cache, which is flushed.
struct SystemGroup {
    Item item;
    QStringList items;
    bool evenWhenMissing;
};
const SystemGroup kSystemCaches[] = {
    {Item::CachesSystemKernel,        {"/System/Library/Caches/com.apple.kernelcaches",
                                      "/System/Library/Caches/com.apple.kext.caches"},                            false},
    {Item::CachesSystemBoot,          {"/System/Library/Caches/com.apple.bootstamps",
                                      "/System/Library/Caches/com.apple.bootefisignature"},                       false},
    {Item::CachesSystemDNS,           {},                                                                          false},
    {Item::CachesSystemDataDetectors, {"/System/Library/Caches/com.apple.datadetectorscore.cache.full.system",
                                      "/System/Library/Caches/com.apple.datadetectorscore.cache.urlifier.system"}, false},
    {Item::CachesSystemCUPS,          {"/private/var/spool/cups/tmp", "/private/var/spool/cups/cache"},            true},
};
// Below the user's Library folder ("~") or the per-user temporary folder
// ("-"); "-Tmp-" of the per-user folder is also the user domain's temporary
// folder. Each removed only when it is there.
const Group kUserCaches[] = {
    {Item::CachesUserQuickTime,       {"~/Caches/QuickTime"}},
    {Item::CachesUserDockIcons,       {"-/-Caches-/com.apple.dock.iconcache"}},
    {Item::CachesUserMail,            {"~/Caches/com.apple.mail"}},
    {Item::CachesUserPreferencePanes, {"~/Caches/com.apple.systempreferences"}},
    {Item::CachesUserTemporaryItems,  {"-/-Tmp-", "-/TemporaryItems"}},
    {Item::CachesUserSoftwareUpdates, {"-/-Caches-/com.apple.SoftwareUpdate"}},
    {Item::CachesUserQuickLook,       {"-/-Caches-/com.apple.QuickLook.thumbnailcache"}},
    {Item::CachesUserFontRegistry,    {"-/-Caches-/com.apple.FontRegistry"}},
};
// Below the user's Library folder; each removed only when it is there.
const Group kSafariData[] = {
    {Item::SafariCache,           {"/Caches/com.apple.Safari"}},
    {Item::SafariHistory,         {"/Safari/History.plist", "/Safari/HistoryIndex.sk"}},
    {Item::SafariCookies,         {"/Cookies/Cookies.plist"}},
    {Item::SafariFormValues,      {"/Safari/Form Values"}},
    {Item::SafariTopSites,        {"/Safari/TopSites.plist"}},
    {Item::SafariLastSession,     {"/Safari/LastSession.plist"}},
    {Item::SafariLocalStorage,    {"/Safari/LocalStorage"}},
    {Item::SafariDownloadHistory, {"/Safari/Downloads.plist"}},
};
// Below the home folder, each handed to "rm" whether there or not.
const QStringList kHelpViewerItems = {
    "/Library/Preferences/com.apple.help.plist",
    "/Library/Preferences/com.apple.helpui.plist",
    "/Library/Preferences/com.apple.helpviewer.plist",
    "/Library/Preferences/com.apple.helpindexer.plist",
    "/Library/Caches/com.apple.helpviewer",
    "/Library/Caches/com.apple.helpd",
    "/Library/Caches/com.apple.helpui",
    "/Library/Caches/com.apple.helpdata",
};

struct Texts {
    const char* done;
    const char* what;
};
const Texts kTexts[] = {
    {"Erasing the selected logs is now complete.\n\nThese log files will be recreated as necessary on the operating system.",
     "the selected logs"},
    {"Erasing the selected caches is now complete.\n\nWe recommend the computer to be rebooted, so the correct daemons will then begin recaching this system.",
     "the selected caches"},
    {"Erasing the selected Safari files has completed.\n\nThese files will be re-created by Safari as necessary.",
     "the selected Safari files"},
    {"Help Viewer Index has been removed.\n\nYou may need to restart applications for Help Viewer to reindex their documentation.",
     "the Help Viewer Index files"},
};
// clang-format on

} // namespace

bool HomeUsable() {
    return usableHome().has_value();
}

Outcome EraseLogs(const Ticks& ticks) {
    const std::optional<QString> home = usableHome();
    if (!home)
        return Outcome::NoHome;
    Erase erase;
    if (ticks.contains(Item::LogsUserAll)) {
        erase.ThroughShell(*home, *home + QStringLiteral("/Library/Logs"), QStringLiteral("*"));
    } else {
        for (const Group& group : kUserLogs)
            if (ticks.contains(group.item))
                erase.AsUser(*home, *home + group.items.first());
    }

    if (ticks.contains(Item::LogsComputerAll)) {
        // Listed once, before the first removal; each entry is taken itself,
        // a link as the link.
        const QString logs = SystemRoot::Map(QStringLiteral("/Library/Logs"));
        if (present(logs) && (!insideRealFolders(SystemRoot::Root(), logs) || !realFolder(logs))) {
            erase.Fail();
        } else if (present(logs)) {
            const QStringList entries = QDir(logs).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& entry : entries) {
                erase.AsRoot(logs + QLatin1Char('/') + entry);
                DoEvents();
            }
        }
    } else {
        for (const Group& group : kComputerLogs)
            if (ticks.contains(group.item))
                erase.AsRoot(SystemRoot::Map(group.items.first()));
    }
    return erase.Result();
}

Outcome EraseCaches(const Ticks& ticks) {
    const std::optional<QString> home = usableHome();
    if (!home)
        return Outcome::NoHome;
    bool needsRights = false;
    for (const SystemGroup& group : kSystemCaches)
        needsRights = needsRights || (ticks.contains(group.item) && !group.items.isEmpty());
    if (needsRights && GlobalAuthorization::GetStandardPreAuthorization() != 0)
        return Outcome::NotStarted;

    Erase erase;
    for (const SystemGroup& group : kSystemCaches) {
        if (!ticks.contains(group.item))
            continue;
        if (group.items.isEmpty())
            erase.FlushDNS();
        for (const QString& item : group.items)
            if (const QString path = SystemRoot::Map(item); group.evenWhenMissing || present(path))
                erase.AsRoot(path);
    }

    const QString perUser = UserTemporaryFolders::PerUser();
    if (ticks.contains(Item::CachesUserDesktop) && !perUser.isEmpty())
        erase.ThroughShell(perUser, perUser + QStringLiteral("/-Caches-"),
                           QStringLiteral("com.apple.desktoppicture*"));
    for (const Group& group : kUserCaches) {
        if (!ticks.contains(group.item))
            continue;
        for (const QString& item : group.items) {
            const bool inLibrary = item.startsWith(QLatin1Char('~'));
            const QString base = inLibrary ? *home : perUser;
            if (base.isEmpty())
                continue;
            const QString path = (inLibrary ? *home + QStringLiteral("/Library") : perUser) + item.mid(1);
            if (present(path))
                erase.AsUser(base, path);
        }
    }
    return erase.Result();
}

Outcome EraseSafariData(const Ticks& ticks) {
    const std::optional<QString> home = usableHome();
    if (!home)
        return Outcome::NoHome;
    Erase erase;
    for (const Group& group : kSafariData)
        if (ticks.contains(group.item))
            for (const QString& item : group.items)
                if (const QString path = *home + QStringLiteral("/Library") + item; present(path))
                    erase.AsUser(*home, path);
    return erase.Result();
}

Outcome EraseHelpViewerIndex() {
    const std::optional<QString> home = usableHome();
    if (!home)
        return Outcome::NoHome;
    Erase erase;
    for (const QString& item : kHelpViewerItems)
        erase.AsUser(*home, *home + item);
    return erase.Result();
}

void EraseSpotlightIndex() {
    // It runs as root: only the copy inside the bundle itself will do.
    const FolderItem tool =
        FolderItemExtension::GetBundleSupportFile({QStringLiteral("Tools"), QStringLiteral("launchmdutil")});
    const QString path = FolderItemExtension::UnixPathXPN(tool, false);
    // Root runs tools by their system path; a tool outside the system root
    // cannot be run as root at all.
    const QString systemPath = SystemRoot::SystemPathOf(path);
    if (!tool || !tool.Exists() || systemPath.isEmpty()) {
        show(QStringLiteral("The required tool to perform this operation could not be found!"));
        return;
    }
    const auto asRoot = [](const QString& toolPath, const QStringList& arguments) {
        return GlobalAuthorization::DoStandardAuth(toolPath, arguments);
    };
    // Writable by its owner only, run by everyone; no set-id bit.
    if (asRoot(QStringLiteral("/bin/chmod"), {QStringLiteral("755"), path}) != 0 ||
        asRoot(QStringLiteral("/usr/sbin/chown"), {QStringLiteral("root"), path}) != 0) {
        show(QStringLiteral("The spotlight tool could not have its permissions set."));
        return;
    }
    asRoot(systemPath, {QStringLiteral("-E"), QStringLiteral("/")});
}

void ShowOutcome(Kind kind, Outcome outcome) {
    const Texts& texts = kTexts[static_cast<int>(kind)];
    const QString what = QString::fromLatin1(texts.what);
    switch (outcome) {
    case Outcome::Complete:
        show(QString::fromLatin1(texts.done));
        break;
    case Outcome::Failed:
        show(QStringLiteral("Not all of ") + what +
             QStringLiteral(" could be erased.\n\nOne or more items could not be removed; the others have "
                            "been erased."));
        break;
    case Outcome::NoRights:
        show(QStringLiteral("Not all of ") + what +
             QStringLiteral(" could be erased.\n\nAdministrator access was not given, so the items that "
                            "require it have not been removed."));
        break;
    case Outcome::NoHome:
        show(QStringLiteral("Nothing has been erased.\n\nYour home folder could not be determined, so ") +
             what + QStringLiteral(" have been left as they are."));
        break;
    case Outcome::NotStarted:
        break;
    }
}

void ShowSafariStillOpen() {
    show(QStringLiteral(
        "The selected items have not been erased as Safari could not be closed.\n\nPlease quit "
        "Safari manually and try again."));
}

} // namespace Erasers
