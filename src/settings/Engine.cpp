/*
 * Runs tools for the panes in three ways: as the user (DoTaskXPN), through the shell (ShellExec),
 * or as root in a progress window. CheckImages checks the listed pictures in order, and
 * RevealInFinder runs a script from the program bundle. The root path first maps the tool path or
 * rejects it, then opens the window, obtains authorization and starts the file. Only after a
 * successful start does it set the window's stream timer to repeat and make the stream
 * asynchronous.
 */
#include "settings/Engine.h"

#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/Label.h"
#include "framework/Shell.h"
#include "framework/Timer.h"
#include "platform/ChildProcess.h"
#include "platform/ProgramBundle.h"
#include "platform/SystemRoot.h"
#include "settings/wndProgress.h"

#include <QFileInfo>

namespace Engine {

bool CheckImages() {
    using namespace GlobalImages;
    // clang-format off
    static const CheckedPicture kList[] = {
        {picAppIcon_128x128,       "picAppIcon_128x128"},
        {picAppIcon_384x384,       "picAppIcon_384x384"},
        {picAppIcon,               "picAppIcon"},
        {picIconApplication32,     "picIconApplication32"},
        {picIconApplication64,     "picIconApplication64"},
        {picIconMaintenance,       "picIconMaintenance"},
        {picIconMiscellaneous,     "picIconMiscellaneous"},
        {picIconSpotlight,         "picIconSpotlight"},
        {picIconSystem,            "picIconSystem"},
        {picIconTools,             "picIconTools"},
        {picIconWelcome,           "picIconWelcome"},
        {picToolbarGeneral,        "picToolbarGeneral"},
        {picToolbarSoftwareUpdate, "picToolbarSoftwareUpdate"},
    };
    // clang-format on
    return CheckPictures(kList);
}

void DoTaskXPN(const QString& toolPath, const QStringList& arguments) {
    QString ignored;
    // What the tool writes is collected into a local string and then dropped.
    GlobalMethods::TaskExecXPN(toolPath, arguments, ignored, true);
}

int32_t ShellExec(const QString& commandLine, QString& output) {
    return Shell::Execute(commandLine, output);
}

namespace {

// Runs the file at realPath as root in a new progress window; shownPath is how
// a message names it.
void executeRootWithProgress(const QString& operationName, const QString& shownPath, const QString& realPath,
                             const QStringList& args, const RunEnded& ended) {
    // A missing file is reported before any window exists, and ended is told false at once.
    if (!QFileInfo::exists(realPath)) {
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("Failed to execute command as a required tool was not found!\n\n") + shownPath,
            false, true);
        if (ended)
            ended(false);
        return;
    }
    auto* window = Window::New<wndProgress>();
    window->SetOperationName(operationName);
    // ended is handed to the window to report the outcome later; each halt below leaves the window
    // open and showing its message.
    window->RunEnded = ended;
    window->Show();

    const auto halt = [window](const QString& text) { window->AddContent(text, true, true); };
    // The window owns the Authorization, so the grant lives on after this function returns while
    // the tool runs.
    window->myAuth = std::make_unique<Authorization>();
    Authorization& auth = *window->myAuth;
    if (!auth.NewAuthorization())
        return halt(wndProgress::kNoAuthorization);
    auth.SimpleAuthorize();
    if (!auth.Authorized())
        return halt(wndProgress::kNoAuthorization);
    auth.ExecuteFile(realPath, args);
    if (auth.LastError() != 0)
        return halt(
            QStringLiteral("Operated halted: failed to obtain authorization: %1").arg(auth.LastError()));
    // The repeating timer and the asynchronous stream are set up only after a successful start;
    // every failure returns before this point.
    window->tmrCheckStream()->SetMode(Timer::ModeMultiple);
    auth.MakeStreamAsyncron();
}

} // namespace

void ExecuteRootWithProgress(const QString& operationName, const QString& toolPath, const QStringList& args,
                             const RunEnded& ended) {
    // Only an absolute system path names a tool; anything else is missing.
    const QString real = toolPath.startsWith(QLatin1Char('/')) ? SystemRoot::Map(toolPath) : QString();
    executeRootWithProgress(operationName, toolPath, real, args, ended);
}

void ExecuteRootWithProgress(const QString& operationName, const FolderItem& tool, const QStringList& args,
                             const RunEnded& ended) {
    // The same native path is both shown and run, with no mapping under the system root.
    executeRootWithProgress(operationName, tool.NativePath(), tool.NativePath(), args, ended);
}

} // namespace Engine

bool RevealInFinder(const QList<Variant>& parameters) {
    const QString bundle = ProgramBundle::Folder();
    const QString script = bundle + QStringLiteral("/Contents/Resources/Scripts/RevealInFinder");
    // An empty bundle folder would make the script path start at "/Contents", so it is rejected
    // before the executable check.
    if (bundle.isEmpty() || !QFileInfo(script).isExecutable())
        return false;
    QStringList arguments;
    for (const Variant& parameter : parameters) {
        // Only Int and LongLong are written as digits; any other type, including other numeric
        // types, uses its toString text.
        const bool integer =
            parameter.typeId() == QMetaType::Int || parameter.typeId() == QMetaType::LongLong;
        arguments.append(integer ? QString::number(parameter.toLongLong()) : parameter.toString());
    }
    // Success means the script, which is waited for, exited with status 0.
    return ChildProcess::Run(script, arguments).status == 0;
}
