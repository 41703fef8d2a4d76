#include "panes/maintenance/MaintenanceTasks.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "core/XMLExtension.h"
#include "framework/Date.h"
#include "framework/Label.h"
#include "settings/Engine.h"

#include <QPointer>

namespace MaintenanceTasks {

namespace {

const QString kMissingScript = QStringLiteral("Missing script!\n\nPlease reinstall Vantor Reri.");

// The support scripts run as root: only the bundle's own copy is ever run.
FolderItem script(const QString& name) {
    return FolderItemExtension::GetBundleSupportFile({QStringLiteral("Scripts"), name});
}

// clang-format off
struct PeriodRun {
    const char* argument;
    const char* title;
};
const PeriodRun kPeriods[] = {
    /* Daily   */ {"1", "Running daily script"},
    /* Weekly  */ {"2", "Running weekly script"},
    /* Monthly */ {"3", "Running monthly script"},
};
// clang-format on

} // namespace

void RebuildLaunchServices() {
    const QString title = QStringLiteral("Rebuilding Launch Services Database");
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
    Engine::ExecuteRootWithProgress(title, rebuild, {});
}

void UpdatePrebinding() {
    const QString tool = GlobalMethods::IsAtLeastOS(0x1060)
                             ? QStringLiteral("/usr/bin/update_dyld_shared_cache")
                             : QStringLiteral("/usr/bin/update_prebinding");
    Engine::ExecuteRootWithProgress(QStringLiteral("Updating Prebinding"), tool,
                                    {QStringLiteral("-root"), QStringLiteral("/")});
}

void RunPeriodic(Period period, Label* lastRun) {
    const PeriodRun& run = kPeriods[static_cast<int>(period)];
    const FolderItem periodic = script(QStringLiteral("vt_periodic"));
    if (periodic.IsNull()) {
        GlobalMethods::MsgBoxXPN(kMissingScript, false, true);
        return;
    }
    const QString stamp = QStringLiteral("Last Run: ") + XMLExtension::NiceDateXPN(Date(), false);
    Engine::ExecuteRootWithProgress(QString::fromUtf8(run.title), periodic, {QString::fromUtf8(run.argument)},
                                    [label = QPointer<Label>(lastRun), stamp](bool completed) {
                                        if (completed && label)
                                            label->setText(stamp);
                                    });
}

} // namespace MaintenanceTasks
