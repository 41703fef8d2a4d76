/*
 * Describes one application by its bundle identifier. A lookup among the installed applications
 * fills File, the 32-pixel icon and Version, and leaves the 64-pixel icon to be drawn later by
 * Icon64. Quit goes through the running processes with that identifier: for each one it asks the
 * user, requests the quit, then polls the process list until none remains or the time limit
 * passes. Launch and ShowInFinder act on File, and show a message when the file is missing.
 */
#include "settings/ApplicationXPN.h"

#include "core/CoreFoundationExtension.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/Dialogs.h"
#include "framework/EventLoop.h"
#include "platform/ApplicationBundles.h"
#include "platform/Clock.h"
#include "platform/ProcessMBS.h"
#include "settings/Engine.h"

namespace {

// How long Quit waits for an application to end after asking it to quit, and
// how long it lets the event loop run between two looks at the process list.
constexpr int64_t kQuitLimitTicks = 15 * 60;
constexpr int kPollMilliseconds = 100;

const QString kQuote = QStringLiteral("\"");

// Identifiers match without regard to case, so both Quit and IsRunning accept any capitalisation
// of the bundle identifier.
bool SameIdentifier(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether any running process has the bundle identifier, yielding to the
// event loop after each process.
bool IsRunning(const QString& bundleIdentifier) {
    ProcessMBS processes;
    processes.Update();
    // The flag only accumulates, so the loop still visits every process, giving the event loop a
    // turn after each one rather than stopping at the first match.
    bool running = false;
    for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess()) {
        running = running || SameIdentifier(processes.BundleID(), bundleIdentifier);
        DoEvents();
    }
    return running;
}

} // namespace

ApplicationXPN::ApplicationXPN(const QString& bundleIdentifier)
    : ApplicationXPN(bundleIdentifier, ApplicationBundles::InstalledApplications()) {}

// A caller that builds many objects can list the installed applications once and pass that same
// list to each constructor.
ApplicationXPN::ApplicationXPN(const QString& bundleIdentifier,
                               const QList<ApplicationBundles::Installed>& installed)
    : Domain(bundleIdentifier) {
    ReloadFromDomain(installed);
}

void ApplicationXPN::ReloadFromDomain() {
    ReloadFromDomain(ApplicationBundles::InstalledApplications());
}

void ApplicationXPN::ReloadFromDomain(const QList<ApplicationBundles::Installed>& installed) {
    // An empty result means the application was not found; it yields a default FolderItem, and the
    // Exists test below decides which branch runs.
    const QString found = ApplicationBundles::FindApplication(Domain, installed);
    const FolderItem file = found.isEmpty() ? FolderItem() : FolderItem(found);
    if (!file.Exists()) {
        Icon32 = GlobalImages::picIconApplication32();
        mIcon64 = GlobalImages::picIconApplication64();
        return;
    }
    File = file;
    Icon32 = FolderItemExtension::IconXPN(file, 32, false);
    if (!Icon32)
        Icon32 = GlobalImages::picIconApplication32();
    mIcon64 = nullptr; // drawn from File when first asked for
    if (const CFBundleMBSRef bundle = FolderItemExtension::BundleXPN(file)) {
        const CFObjectMBS version = bundle->GetValueForInfoDictionaryKey(QStringLiteral("CFBundleVersion"));
        // A bundle without CFBundleVersion leaves Version as it was, which may be an earlier
        // lookup's text or empty.
        if (!version.IsNone())
            Version = QStringLiteral("Version ") + CoreFoundationExtension::ToStringXPN(version);
    }
}

PictureRef ApplicationXPN::Icon64() const {
    // The not-found branch of ReloadFromDomain sets the fallback picture directly, so a null here
    // only follows a successful lookup, when File is the found bundle.
    if (!mIcon64)
        mIcon64 = FolderItemExtension::IconXPN(File, 64, false);
    if (!mIcon64)
        mIcon64 = GlobalImages::picIconApplication64();
    return mIcon64;
}

bool ApplicationXPN::Quit(bool report) {
    // The event loop runs below, and whoever holds this object may let it go
    // meanwhile: from here on only local copies are used.
    const QString domain = Domain;
    bool found = false;
    ProcessMBS processes;
    for (bool more = processes.GetFirstProcess(); more; more = processes.GetNextProcess()) {
        if (SameIdentifier(processes.BundleID(), domain)) {
            found = true;
            const QString name = kQuote + processes.Name() + kQuote;
            const QString question = QStringLiteral("Are you sure you want to quit the application ") + name +
                                     QStringLiteral("?\n\nUnsaved changes may be lost.");
            // Any answer but Yes ends Quit at once with false, even when earlier processes of the
            // application have already been asked to quit.
            if (Dialogs::Current().MsgBox(question, Dialogs::ButtonsYesNo + Dialogs::IconQuestion,
                                          QString()) != Dialogs::Yes)
                return false;
            // A nonzero result from QuitProcess is treated as an error code, and the message shows
            // it to the user.
            if (const int32_t code = processes.QuitProcess()) {
                GlobalMethods::MsgBoxXPN(QStringLiteral("Quitting the application ") + name +
                                             QStringLiteral(" has failed. The new setting will not be "
                                                            "inputted.\n\nError Code: ") +
                                             QString::number(code),
                                         false, true);
                return false;
            }
            const int64_t requested = Ticks();
            // The wait ends only when no process at all carries the identifier, not just this one;
            // each IsRunning call takes a fresh process list.
            while (IsRunning(domain)) {
                // Time counts from the quit request: with the limit of 900 ticks, the first check
                // after 901 ticks gives up with a message.
                if (Ticks() - requested > kQuitLimitTicks) {
                    GlobalMethods::MsgBoxXPN(QStringLiteral("Failed to quit the application ") + name +
                                                 QStringLiteral(". The new setting will not be inputted.\n\n"
                                                                "Please manually quit the application and "
                                                                "try again."),
                                             false, true);
                    return false;
                }
                DoEventsFor(kPollMilliseconds);
            }
        }
        // Yielding after each listed process keeps the interface responsive while the enumeration
        // runs.
        DoEvents();
    }
    // found is set on any match, so the not-running message appears only when no process had the
    // identifier.
    if (!found && report)
        GlobalMethods::MsgBoxXPN(QStringLiteral("This application was not open and therefore could not be "
                                                "closed.\n\nIf you believe this is in error, please contact "
                                                "Tarvel Software."),
                                 false, true);
    return true;
}

void ApplicationXPN::Launch() {
    // Only a null File is refused; a File that was found once but has since been removed is passed
    // to Open as it stands.
    if (File.IsNull()) {
        GlobalMethods::MsgBoxXPN(QStringLiteral("This application could not be launched as it could not be "
                                                "found.\n\nIf you believe this is in error, please contact "
                                                "Tarvel Software."),
                                 false, true);
        return;
    }
    ApplicationBundles::Open(File.NativePath());
}

void ApplicationXPN::ShowInFinder() {
    // Unlike Launch, this also refuses a File that is no longer on disk.
    if (File.IsNull() || !File.Exists()) {
        GlobalMethods::MsgBoxXPN(QStringLiteral("The application with the identifier ") + kQuote + Domain +
                                     kQuote +
                                     QStringLiteral(" could not be launched as it could not be found on the "
                                                    "disk.\n\nLaunch Services may need to be rebuilt, or the "
                                                    "program may not reside within the standard install "
                                                    "folder."),
                                 false, true);
        return;
    }
    // When revealing fails, the parent folder's URL path goes to ShowNotOpened.
    if (!RevealInFinder({Variant(File.NativePath())}))
        Dialogs::ShowNotOpened(File.Parent().URLPath());
}
