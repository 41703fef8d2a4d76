#include "settings/GlobalAuthorization.h"

#include "core/GlobalMethods.h"
#include "core/UniversalExtension.h"
#include "framework/EventLoop.h"
#include "platform/Authorization.h"
#include "platform/ProgramBundle.h"
#include "platform/SystemRoot.h"

#include <QFileInfo>

#include <memory>

namespace {

// The right the program asks for: its bundle identifier.
const QString kRightName = QStringLiteral("com.tarvelsw.VantorReri");

// The kept grant: the object that holds it and its external form. Replaced at
// every grant, never written anywhere.
std::unique_ptr<Authorization> gSavedAuth;
QString gSavedAuthForm;

// A copy of the arguments, letting the event loop run after each.
QStringList CopiedWhileYielding(const QStringList& args) {
    QStringList copy;
    for (const QString& arg : args) {
        copy.append(arg);
        DoEvents();
    }
    return copy;
}

// A tool to run: the path messages show, and the file run (empty when missing).
struct Tool {
    QString shown;
    QString real;
};

// A system tool, by its path under the system root.
Tool SystemTool(const QString& toolPath) {
    const bool exists = SystemRoot::Exists(toolPath);
    return {toolPath, exists ? SystemRoot::Map(toolPath) : QString()};
}

// One of the program's own tools: a file inside its bundle's Contents folder.
Tool BundleTool(const FolderItem& item) {
    const QString path = item.NativePath();
    const QString bundle = ProgramBundle::Folder();
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString contents = QFileInfo(bundle + QStringLiteral("/Contents")).canonicalFilePath();
    const bool inside = !bundle.isEmpty() && !contents.isEmpty() && !real.isEmpty() &&
                        real.startsWith(contents + QLatin1Char('/')) && QFileInfo(real).isFile();
    return {path, inside ? real : QString()};
}

int32_t Run(const Tool& tool, const QStringList& args, QString& output,
            const GlobalAuthorization::RunOptions& options);

// Shows header and description as the program's message box.
void show(const QString& header, const QString& description) {
    GlobalMethods::MsgBoxXPN(header + QStringLiteral("\n\n") + description, false, true);
}

} // namespace

namespace GlobalAuthorization {

int32_t DoStandardAuth(const QString& toolPath, const QStringList& args, const RunOptions& options) {
    QString output;
    return DoStandardAuthWithResult(toolPath, CopiedWhileYielding(args), output, options);
}

int32_t DoStandardAuth(const FolderItem& bundleTool, const QStringList& args, const RunOptions& options) {
    QString output;
    return Run(BundleTool(bundleTool), CopiedWhileYielding(args), output, options);
}

int32_t DoStandardAuthWithResult(const QString& toolPath, const QStringList& args, QString& output,
                                 const RunOptions& options) {
    return Run(SystemTool(toolPath), args, output, options);
}

int32_t GetStandardPreAuthorization() {
    return DoStandardAuth(QStringLiteral("/usr/bin/whoami"), {},
                          {.operation = QStringLiteral("Pre-Authorization")});
}

} // namespace GlobalAuthorization

namespace {

int32_t Run(const Tool& tool, const QStringList& args, QString& output,
            const GlobalAuthorization::RunOptions& options) {
    using GlobalAuthorization::kNothingStarted;
    output.clear();
    const QString q = QLatin1Char('"') + options.operation + QLatin1Char('"');
    const bool silent = options.silent;
    const bool showResult = options.showOutput;
    const bool errors = options.showErrors && !silent;
    const bool successes = options.showSuccess && !silent;

    if (tool.real.isEmpty()) {
        if (errors)
            show(QStringLiteral("Failed to execute ") + q +
                     QStringLiteral(" as a required tool was not found!"),
                 tool.shown);
        return kNothingStarted;
    }

    auto auth = std::make_unique<Authorization>();
    if (!auth->Available()) {
        if (errors)
            show(QStringLiteral("Failed to execute ") + q +
                     QStringLiteral(" as the authorization framework was not loaded."),
                 QStringLiteral(
                     "It is possible we need to update or code, or that your installation of Mac OS X "
                     "is corrupt."));
        return kNothingStarted;
    }
    auth->SetKeepRights(true);

    bool reused = false;
    if (!gSavedAuthForm.isEmpty() && auth->NewAuthorizationFromExternalForm(gSavedAuthForm)) {
        uint32_t flags = Authorization::kAuthorizationFlagExtendRights;
        if (!silent)
            flags |= Authorization::kAuthorizationFlagInteractionAllowed;
        auth->Authorize({kRightName}, flags);
        reused = auth->Authorized();
    }
    if (!reused) {
        if (silent) {
            output = QStringLiteral("Authorization expired or initially invalid.");
            return kNothingStarted;
        }
        if (!auth->NewAuthorization()) {
            if (errors)
                show(q + QStringLiteral(" has failed."),
                     QStringLiteral("Unable to create a new authorization object."));
            return kNothingStarted;
        }
        auth->SimpleAuthorize();
        if (!auth->Authorized()) {
            const int32_t status = auth->LastError();
            if (errors && status != Authorization::errAuthorizationCanceled)
                show(q + QStringLiteral(" has failed."),
                     QStringLiteral("Valid authorization could not be obtained."));
            return status;
        }
    }

    Authorization* run = auth.get();
    gSavedAuthForm = auth->ExternalForm();
    gSavedAuth = std::move(auth);

    run->ExecuteFile(tool.real, CopiedWhileYielding(args));
    if (const int32_t status = run->LastError(); status != 0) {
        if (errors)
            show(q + QStringLiteral(
                         " returned an error on 'execute' and may not have completed successfully."),
                 QStringLiteral("Error Code: ") + QString::number(status));
        return status;
    }

    // The program answers while the tool runs: waiting for its output turns
    // the event loop.
    run->MakeStreamAsyncron();
    QByteArray joined;
    while (!run->EOFStream()) {
        const QByteArray piece = run->ReadStream(1024);
        joined += piece;
        if (piece.isEmpty())
            DoEventsFor(10);
        else
            DoEvents();
    }
    const int waited = run->Wait();
    output = UniversalExtension::EnsureUTF8EncodingXPN(joined).trimmed();

    if (waited == -1) {
        if (errors)
            show(q + QStringLiteral(" returned an error on 'wait' and may not have completed successfully."),
                 QStringLiteral("Please inform Tarvel Software of this error."));
        return 0;
    }
    // A tool that failed is never reported as a success; a dismissed prompt of
    // the helper is no failure to report.
    if (const int32_t status = run->LastError(); status != 0) {
        if (errors && options.reportFailedTool && status != Authorization::errAuthorizationCanceled) {
            QString description = QStringLiteral("Error Code: ") + QString::number(status);
            if (showResult && !output.isEmpty())
                description += QStringLiteral("\nError Message: ") + output;
            show(q + QStringLiteral(
                         " returned an error after execution and may not have completed successfully."),
                 description);
        }
        return status;
    }
    if (successes) {
        if (showResult && !output.isEmpty())
            show(q + QStringLiteral(" finished executing and returned a result."), output);
        else
            show(q + QStringLiteral(" has finished executing."),
                 QStringLiteral("No errors were reported during its operation."));
    }
    return 0;
}

} // namespace
