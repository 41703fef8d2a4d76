/*
 * Runs the Maintenance page's system tasks through the settings engine. Most tasks go as root in a
 * progress window through Engine::ExecuteRootWithProgress, choosing by OS version between a system
 * tool and a script from the bundle. The preference check instead runs plutil as the user through
 * Engine::ShellExec and waits for what it prints. Bundled scripts are found through script(), and
 * a missing one ends the task with kMissingScript before anything runs. RunPeriodic is the only
 * task that passes a completion callback, which stamps the caller's label.
 */
#include "panes/maintenance/MaintenanceTasks.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "core/XMLExtension.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "framework/Shell.h"
#include "platform/AppVersion.h"
#include "platform/SystemRoot.h"
#include "settings/Engine.h"

#include <QPointer>
#include <optional>

namespace MaintenanceTasks {

namespace {

// Both messages are built once, during static initialisation. kMissingTool ends in a blank line so
// that the missing tool's path can be appended to it.
const QString kMissingScript =
    QStringLiteral("Missing script!\n\nPlease reinstall %1.").arg(AppVersion::ProductName);
const QString kMissingTool =
    QStringLiteral("Failed to execute command as a required tool was not found!\n\n");

// The support scripts run as root: only the bundle's own copy is ever run.
FolderItem script(const QString& name) {
    // Callers treat a null result as a missing script: they show kMissingScript and run nothing.
    return FolderItemExtension::GetBundleSupportFile({QStringLiteral("Scripts"), name});
}

// clang-format off
struct PeriodRun {
    const char* argument;
    const char* title;
};
// Indexed by the value of Period (Daily 0, Weekly 1, Monthly 2), so the rows must stay in the
// enum's order. The argument is the one thing passed to vt_periodic.
const PeriodRun kPeriods[] = {
    /* Daily   */ {"1", "Running daily script"},
    /* Weekly  */ {"2", "Running weekly script"},
    /* Monthly */ {"3", "Running monthly script"},
};
// clang-format on

} // namespace

void RebuildLaunchServices() {
    const QString title = QStringLiteral("Rebuilding Launch Services Database");
    // Below 10.5 the system's own lsregister runs with its flags over the local, system and user
    // domains, so only the later branch needs anything from the bundle.
    if (!GlobalMethods::IsAtLeastOS(0x1050)) {
        Engine::ExecuteRootWithProgress(
            title,
            QStringLiteral("/System/Library/Frameworks/ApplicationServices.framework/Frameworks/"
                           "LaunchServices.framework/Support/lsregister"),
            {QStringLiteral("-kill"), QStringLiteral("-r"), QStringLiteral("-v"), QStringLiteral("-f"),
             QStringLiteral("-domain"), QStringLiteral("local"), QStringLiteral("-domain"),
             QStringLiteral("system"), QStringLiteral("-domain"), QStringLiteral("user")});
        return;
    }
    const FolderItem rebuild = script(QStringLiteral("LaunchServices_Rebuild.sh"));
    if (rebuild.IsNull()) {
        GlobalMethods::MsgBoxXPN(kMissingScript, false, true);
        return;
    }
    // The bundled script gets no arguments and runs under the same progress title as lsregister.
    Engine::ExecuteRootWithProgress(title, rebuild, {});
}

void CheckPreferenceFiles(bool showErrorsOnly,
                          const std::function<void(const QString& output)>& showResults) {
    const QString plutil = QStringLiteral("/usr/bin/plutil");
    // Checked before any command is built, so a missing plutil is reported with its path, as
    // kMissingTool followed by /usr/bin/plutil.
    if (!SystemRoot::Exists(plutil)) {
        GlobalMethods::MsgBoxXPN(kMissingTool + plutil, false, true);
        return;
    }
    const QString library = SystemRoot::UserLibrary();
    // An empty optional means the path could not be quoted for the shell. Then, as with an empty
    // Library path, nothing runs and status stays -1, which leads to the error message with "Code:
    // -1".
    const std::optional<QString> tool = Shell::QuotePath(SystemRoot::Map(plutil));
    const std::optional<QString> folder = Shell::QuotePath(library + QStringLiteral("/Preferences/"));
    QString output;
    int32_t status = -1;
    if (!library.isEmpty() && tool && folder) {
        // The shell lists the files; when none matches, the pattern would
        // reach the tool as it is, so then there is nothing to check.
        const QString commandLine =
            QStringLiteral("set -- %1*.plist; [ -e \"$1\" ] || [ -L \"$1\" ] || exit 0; %2 %3 \"$@\"")
                .arg(*folder, *tool, showErrorsOnly ? QStringLiteral("-lint -s") : QStringLiteral("-lint"));
        // ShellExec fills output with what the shell printed and returns its exit status. With
        // showErrorsOnly, plutil also gets -s.
        status = Engine::ShellExec(commandLine, output);
    }
    // Output takes precedence over status, so a check that printed anything is shown even when it
    // exited nonzero. Empty output with status 0 means success, which includes the early "exit 0"
    // when no .plist file exists.
    if (!output.isEmpty())
        showResults(output);
    else if (status == 0)
        GlobalMethods::MsgBoxXPN(QStringLiteral("All preferences files are OK!"), false, true);
    else
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("There was an error checking your preferences files.\n\nCode: %1").arg(status),
            false, true);
}

void UpdatePrebinding() {
    // Both tools take the same "-root /" arguments, so only the path depends on the version.
    const QString tool = GlobalMethods::IsAtLeastOS(0x1060)
                             ? QStringLiteral("/usr/bin/update_dyld_shared_cache")
                             : QStringLiteral("/usr/bin/update_prebinding");
    Engine::ExecuteRootWithProgress(QStringLiteral("Updating Prebinding"), tool,
                                    {QStringLiteral("-root"), QStringLiteral("/")});
}

void RunPeriodic(Period period, Label* lastRun) {
    // The cast relies on kPeriods keeping the enum's order, for example Period::Weekly gives index
    // 1 and the argument "2".
    const PeriodRun& run = kPeriods[static_cast<int>(period)];
    const FolderItem periodic = script(QStringLiteral("vt_periodic"));
    if (periodic.IsNull()) {
        GlobalMethods::MsgBoxXPN(kMissingScript, false, true);
        return;
    }
    // Computed before the run and captured by value, so even a long run stamps the label with its
    // start.
    const QString stamp = QStringLiteral("Last Run: ") + XMLExtension::NiceDateXPN(Date(), false);
    Engine::ExecuteRootWithProgress(QString::fromUtf8(run.title), periodic, {QString::fromUtf8(run.argument)},
                                    [label = QPointer<Label>(lastRun), stamp](bool completed) {
                                        if (completed && label)
                                            label->setText(stamp);
                                    });
}

} // namespace MaintenanceTasks
