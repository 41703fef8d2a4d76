#include "settings/Engine.h"

#include "app/App.h"
#include "app/GlobalMethods.h"
#include "framework/ChildProcess.h"
#include "framework/Shell.h"

#include <QFileInfo>

namespace Engine {

void DoTaskXPN(const QString& toolPath, const QStringList& arguments) {
    QString ignored;
    GlobalMethods::TaskExecXPN(toolPath, arguments, ignored, true);
}

int32_t ShellExec(const QString& commandLine, QString& output) {
    return Shell::Execute(commandLine, output);
}

} // namespace Engine

void RevealInFinder(const QList<Variant>& parameters) {
    const QString bundle = App::Instance().BundleFolder();
    const QString script = bundle + QStringLiteral("/Contents/Resources/Scripts/RevealInFinder");
    if (bundle.isEmpty() || !QFileInfo(script).isExecutable())
        return;
    QStringList arguments;
    for (const Variant& parameter : parameters) {
        const bool integer =
            parameter.typeId() == QMetaType::Int || parameter.typeId() == QMetaType::LongLong;
        arguments.append(integer ? QString::number(parameter.toLongLong()) : parameter.toString());
    }
    ChildProcess::Run(script, arguments);
}
