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

    // Removes every entry of the folder (a path on this machine, inside the
    // system root) as root, each itself, a link as the link; the entries are
    // listed once, before the first removal. A folder that is a link is never
    // entered.
    void EachEntryAsRoot(const QString& folder) {
        if (!present(folder))
            return;
        if (!insideRealFolders(SystemRoot::Root(), folder) || !realFolder(folder)) {
            mFailed = true;
            return;
        }
        const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            AsRoot(folder + QLatin1Char('/') + entry);
            DoEvents();
        }
    }

    // Empties the directory service's cache.
    void FlushDNS() {
        QString output;
        if (GlobalMethods::TaskExecXPN(QStringLiteral("/usr/bin/dscacheutil"),
                                       {QStringLiteral("-flushcache")}, output, true) != 0)
            mFailed = true;
    }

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

// A group's item and the name its box ends in, written once.
#define VANTOR_ITEM(name) Item::name, #name
// clang-format off
// The user's logs, then the computer's.
const Group kLogs[] = {
    {VANTOR_ITEM(LogsUserCrashReporter),         Removal::Each,
     {{Base::UserLibrary, "Logs/CrashReporter"}}},
    {VANTOR_ITEM(LogsUserDiagnosticReports),     Removal::Each,
     {{Base::UserLibrary, "Logs/DiagnosticReports"}}},
    {VANTOR_ITEM(LogsUserSync),                  Removal::Each,
     {{Base::UserLibrary, "Logs/Sync"}}},
    {VANTOR_ITEM(LogsUserAll),                   Removal::Matching,
     {{Base::UserLibrary, "Logs"}}, "*"},
    {VANTOR_ITEM(LogsComputerCrashReporter),     Removal::Each,
     {{Base::System, "/Library/Logs/CrashReporter"}}},
    {VANTOR_ITEM(LogsComputerFileService),       Removal::Each,
     {{Base::System, "/Library/Logs/AppleFileService"}}},
    {VANTOR_ITEM(LogsComputerDiagnosticReports), Removal::Each,
     {{Base::System, "/Library/Logs/DiagnosticReports"}}},
    {VANTOR_ITEM(LogsComputerDirectoryService),  Removal::Each,
     {{Base::System, "/Library/Logs/DirectoryService"}}},
    {VANTOR_ITEM(LogsComputerAll),               Removal::Entries,
     {{Base::System, "/Library/Logs"}}},
};
// The system's caches, then the user's. The print service's size counts its
// temporary folder only; that of "Temporary items" also counts the user
// domain's temporary folder, which is the "-Tmp-" folder it erases.
const Group kCaches[] = {
    {VANTOR_ITEM(CachesSystemKernel),            Removal::EachPresent,
     {{Base::System, "/System/Library/Caches/com.apple.kernelcaches"},
      {Base::System, "/System/Library/Caches/com.apple.kext.caches"}}},
    {VANTOR_ITEM(CachesSystemBoot),              Removal::EachPresent,
     {{Base::System, "/System/Library/Caches/com.apple.bootstamps"},
      {Base::System, "/System/Library/Caches/com.apple.bootefisignature"}}},
    {VANTOR_ITEM(CachesSystemDNS),               Removal::FlushDNS,
     {}},
    {VANTOR_ITEM(CachesSystemDataDetectors),     Removal::EachPresent,
     {{Base::System, "/System/Library/Caches/com.apple.datadetectorscore.cache.full.system"},
      {Base::System, "/System/Library/Caches/com.apple.datadetectorscore.cache.urlifier.system"}}},
    {VANTOR_ITEM(CachesSystemCUPS),              Removal::Each,
     {{Base::System, "/private/var/spool/cups/tmp"},
      {Base::System, "/private/var/spool/cups/cache", Use::Erase}}},
    {VANTOR_ITEM(CachesUserDesktop),             Removal::Matching,
     {{Base::PerUserTemp, "-Caches-", Use::Erase}}, "com.apple.desktoppicture*"},
    {VANTOR_ITEM(CachesUserQuickTime),           Removal::EachPresent,
     {{Base::UserLibrary, "Caches/QuickTime"}}},
    {VANTOR_ITEM(CachesUserDockIcons),           Removal::EachPresent,
     {{Base::PerUserTemp, "-Caches-/com.apple.dock.iconcache"}}},
    {VANTOR_ITEM(CachesUserMail),                Removal::EachPresent,
     {{Base::UserLibrary, "Caches/com.apple.mail"}}},
    {VANTOR_ITEM(CachesUserPreferencePanes),     Removal::EachPresent,
     {{Base::UserLibrary, "Caches/com.apple.systempreferences"}}},
    {VANTOR_ITEM(CachesUserTemporaryItems),      Removal::EachPresent,
     {{Base::PerUserTemp, "-Tmp-"},
      {Base::PerUserTemp, "TemporaryItems"},
      {Base::UserDomainTemp, "", Use::Measure}}},
    {VANTOR_ITEM(CachesUserSoftwareUpdates),     Removal::EachPresent,
     {{Base::PerUserTemp, "-Caches-/com.apple.SoftwareUpdate"}}},
    {VANTOR_ITEM(CachesUserQuickLook),           Removal::EachPresent,
     {{Base::PerUserTemp, "-Caches-/com.apple.QuickLook.thumbnailcache"}}},
    {VANTOR_ITEM(CachesUserFontRegistry),        Removal::EachPresent,
     {{Base::PerUserTemp, "-Caches-/com.apple.FontRegistry"}}},
};
// Safari's files; the tab shows no sizes.
const Group kSafari[] = {
    {VANTOR_ITEM(SafariCache),                   Removal::EachPresent,
     {{Base::UserLibrary, "Caches/com.apple.Safari"}}},
    {VANTOR_ITEM(SafariHistory),                 Removal::EachPresent,
     {{Base::UserLibrary, "Safari/History.plist"},
      {Base::UserLibrary, "Safari/HistoryIndex.sk"}}},
    {VANTOR_ITEM(SafariCookies),                 Removal::EachPresent,
     {{Base::UserLibrary, "Cookies/Cookies.plist"}}},
    {VANTOR_ITEM(SafariFormValues),              Removal::EachPresent,
     {{Base::UserLibrary, "Safari/Form Values"}}},
    {VANTOR_ITEM(SafariTopSites),                Removal::EachPresent,
     {{Base::UserLibrary, "Safari/TopSites.plist"}}},
    {VANTOR_ITEM(SafariLastSession),             Removal::EachPresent,
     {{Base::UserLibrary, "Safari/LastSession.plist"}}},
    {VANTOR_ITEM(SafariLocalStorage),            Removal::EachPresent,
     {{Base::UserLibrary, "Safari/LocalStorage"}}},
    {VANTOR_ITEM(SafariDownloadHistory),         Removal::EachPresent,
     {{Base::UserLibrary, "Safari/Downloads.plist"}}},
};
#undef VANTOR_ITEM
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
    {"Erasing the selected logs is now complete.\n\n"
     "These log files will be recreated as necessary on the operating system.",
     "the selected logs"},
    {"Erasing the selected caches is now complete.\n\n"
     "We recommend the computer to be rebooted, so the correct daemons will then begin recaching this "
     "system.",
     "the selected caches"},
    {"Erasing the selected Safari files has completed.\n\n"
     "These files will be re-created by Safari as necessary.",
     "the selected Safari files"},
    {"Help Viewer Index has been removed.\n\n"
     "You may need to restart applications for Help Viewer to reindex their documentation.",
     "the Help Viewer Index files"},
};
// clang-format on

// Runs the removals of a ticked group.
void take(Erase& erase, const Group& group, const Bases& bases) {
    if (group.removal == Removal::FlushDNS)
        erase.FlushDNS();
    for (const Folder& folder : group.folders) {
        const QString path = bases.Path(folder);
        if (folder.use == Use::Measure || path.isEmpty())
            continue;
        const QString within = bases.Within(folder.base);
        switch (group.removal) {
        case Removal::EachPresent:
            if (!present(path))
                break;
            [[fallthrough]];
        case Removal::Each:
            if (folder.base == Base::System)
                erase.AsRoot(path);
            else
                erase.AsUser(within, path);
            break;
        case Removal::Matching:
            erase.ThroughShell(within, path, QString::fromLatin1(group.pattern));
            break;
        case Removal::Entries:
            erase.EachEntryAsRoot(path);
            break;
        case Removal::FlushDNS:
            break;
        }
    }
}

// Runs the removals of the ticked groups among groups, in their order.
Outcome eraseTicked(std::span<const Group> groups, const Ticks& ticks) {
    const Bases bases;
    Erase erase;
    for (const Group& group : groups)
        if (ticks.contains(group.item))
            take(erase, group, bases);
    return erase.Result();
}

} // namespace

std::span<const Group> Groups(Kind kind) {
    switch (kind) {
    case Kind::Logs:
        return kLogs;
    case Kind::Caches:
        return kCaches;
    case Kind::Safari:
        return kSafari;
    case Kind::HelpViewer:
        break;
    }
    return {};
}

Bases::Bases()
    : mHome(usableHome().value_or(QString())), mPerUserTemp(UserTemporaryFolders::PerUser()),
      mUserDomainTemp(UserTemporaryFolders::UserDomain()) {}

QString Bases::Path(const Folder& folder) const {
    const auto below = [&folder](const QString& base) {
        return base.isEmpty() || folder.path.isEmpty() ? base : base + QLatin1Char('/') + folder.path;
    };
    switch (folder.base) {
    case Base::System:
        return SystemRoot::Map(folder.path);
    case Base::UserLibrary:
        return below(mHome.isEmpty() ? QString() : mHome + QStringLiteral("/Library"));
    case Base::PerUserTemp:
        return below(mPerUserTemp);
    case Base::UserDomainTemp:
        return below(mUserDomainTemp);
    }
    return QString();
}

QString Bases::Within(Base base) const {
    switch (base) {
    case Base::System:
        return SystemRoot::Root();
    case Base::UserLibrary:
        return mHome;
    case Base::PerUserTemp:
    case Base::UserDomainTemp:
        return mPerUserTemp;
    }
    return QString();
}

bool HomeUsable() {
    return usableHome().has_value();
}

Outcome EraseLogs(const Ticks& ticks) {
    if (!HomeUsable())
        return Outcome::NoHome;
    // A ticked "All Logs" takes the place of its owner's single groups.
    Ticks taken;
    for (const Group& group : kLogs) {
        const Item all =
            group.folders.first().base == Base::System ? Item::LogsComputerAll : Item::LogsUserAll;
        if (ticks.contains(group.item) && (group.item == all || !ticks.contains(all)))
            taken << group.item;
    }
    return eraseTicked(kLogs, taken);
}

Outcome EraseCaches(const Ticks& ticks) {
    if (!HomeUsable())
        return Outcome::NoHome;
    // Administrator rights, once for the whole erase, only when a ticked
    // group removes a folder of the system.
    bool needsRights = false;
    for (const Group& group : kCaches)
        for (const Folder& folder : group.folders)
            needsRights = needsRights || (ticks.contains(group.item) && folder.base == Base::System &&
                                          folder.use != Use::Measure);
    if (needsRights && GlobalAuthorization::GetStandardPreAuthorization() != 0)
        return Outcome::NotStarted;
    return eraseTicked(kCaches, ticks);
}

Outcome EraseSafariData(const Ticks& ticks) {
    if (!HomeUsable())
        return Outcome::NoHome;
    return eraseTicked(kSafari, ticks);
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
    // It runs as root: only the copy inside the bundle itself will do, run by
    // its real path there.
    const FolderItem tool =
        FolderItemExtension::GetBundleSupportFile({QStringLiteral("Tools"), QStringLiteral("launchmdutil")});
    if (!tool || !tool.Exists()) {
        show(QStringLiteral("The required tool to perform this operation could not be found!"));
        return;
    }
    const QString path = FolderItemExtension::UnixPathXPN(tool, false);
    const auto asRoot = [](const QString& toolPath, const QStringList& arguments) {
        return GlobalAuthorization::DoStandardAuth(toolPath, arguments);
    };
    // Writable by its owner only, run by everyone; no set-id bit.
    if (asRoot(QStringLiteral("/bin/chmod"), {QStringLiteral("755"), path}) != 0 ||
        asRoot(QStringLiteral("/usr/sbin/chown"), {QStringLiteral("root"), path}) != 0) {
        show(QStringLiteral("The spotlight tool could not have its permissions set."));
        return;
    }
    GlobalAuthorization::DoStandardAuth(tool, {QStringLiteral("-E"), QStringLiteral("/")});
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
