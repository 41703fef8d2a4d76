/*
 * Runs a system tool as root and keeps one authorization grant for the life of the process, so
 * that later runs can reuse it. DoStandardAuthWithResult first tries to rebuild the saved grant
 * from its external form and extend it. Failing that, it asks for a new grant, unless silent. The
 * grant is stored in the globals before the tool starts; the output is then read in chunks, with
 * the event loop running, until the end of the stream. The exit status then decides which message
 * appears, if any. DoStandardAuth and GetStandardPreAuthorization are wrappers that discard the
 * output.
 */
#include "settings/GlobalAuthorization.h"

#include "core/GlobalMethods.h"
#include "core/UniversalExtension.h"
#include "framework/EventLoop.h"
#include "platform/Authorization.h"
#include "platform/SystemRoot.h"

#include <memory>

namespace {

// The right the program asks for: its bundle identifier.
const QString kRightName = QStringLiteral("com.tarvelsw.VantorReri");

// The kept grant: the object that holds it and its external form. Replaced at
// every grant, never written anywhere.
std::unique_ptr<Authorization> gSavedAuth;
// Until the first grant is saved this is empty, so the first call skips reuse and asks for a new
// authorization, or fails when silent.
QString gSavedAuthForm;

// A copy of the arguments, letting the event loop run after each.
QStringList CopiedWhileYielding(const QStringList& args) {
    QStringList copy;
    for (const QString& arg : args) {
        copy.append(arg);
        // Events are processed once after each argument, so an empty list processes none.
        DoEvents();
    }
    return copy;
}

// Shows header and description as the program's message box.
void show(const QString& header, const QString& description) {
    GlobalMethods::MsgBoxXPN(header + QStringLiteral("\n\n") + description, false, true);
}

} // namespace

namespace GlobalAuthorization {

int32_t DoStandardAuth(const QString& toolPath, const QStringList& args, const RunOptions& options) {
    QString output;
    // The output is discarded; only the status is returned.
    return DoStandardAuthWithResult(toolPath, CopiedWhileYielding(args), output, options);
}

int32_t DoStandardAuthWithResult(const QString& toolPath, const QStringList& args, QString& output,
                                 const RunOptions& options) {
    output.clear();
    const QString q = QLatin1Char('"') + options.operation + QLatin1Char('"');
    const bool silent = options.silent;
    const bool showResult = options.showOutput;
    // silent suppresses both the error and the success message boxes; showOutput only decides what
    // a shown message includes.
    const bool errors = options.showErrors && !silent;
    const bool successes = options.showSuccess && !silent;

    if (!SystemRoot::Exists(toolPath)) {
        if (errors)
            show(QStringLiteral("Failed to execute ") + q +
                     QStringLiteral(" as a required tool was not found!"),
                 toolPath);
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
    // A rebuilt grant is authorized again for the program's right with extend-rights. Interaction
    // is allowed only when not silent, so an expired grant can prompt the user.
    if (!gSavedAuthForm.isEmpty() && auth->NewAuthorizationFromExternalForm(gSavedAuthForm)) {
        uint32_t flags = Authorization::kAuthorizationFlagExtendRights;
        if (!silent)
            flags |= Authorization::kAuthorizationFlagInteractionAllowed;
        auth->Authorize({kRightName}, flags);
        reused = auth->Authorized();
    }
    if (!reused) {
        if (silent) {
            // Silent mode never prompts: without a valid kept grant it returns kNothingStarted and
            // puts this text in output.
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
            // When the user cancels, the cancel status is returned without a message.
            if (errors && status != Authorization::errAuthorizationCanceled)
                show(q + QStringLiteral(" has failed."),
                     QStringLiteral("Valid authorization could not be obtained."));
            return status;
        }
    }

    Authorization* run = auth.get();
    // The grant is saved before Execute, so it is kept for the next call even when the tool then
    // fails; assigning it releases the previously kept object.
    gSavedAuthForm = auth->ExternalForm();
    gSavedAuth = std::move(auth);

    run->Execute(toolPath, CopiedWhileYielding(args));
    if (const int32_t status = run->LastError(); status != 0) {
        if (errors)
            show(q + QStringLiteral(
                         " returned an error on 'execute' and may not have completed successfully."),
                 QStringLiteral("Error Code: ") + QString::number(status));
        return status;
    }

    QByteArray joined;
    // Reads up to 1024 bytes at a time until the end of the stream, processing events between
    // reads so the event loop keeps running.
    while (!run->EOFStream()) {
        joined += run->ReadStream(1024);
        DoEvents();
    }
    const int waited = run->Wait();
    // Output is converted to UTF-8 text and trimmed before any status is checked, so it is filled
    // in on failure too.
    output = UniversalExtension::EnsureUTF8EncodingXPN(joined).trimmed();

    if (waited == -1) {
        if (errors)
            show(q + QStringLiteral(" returned an error on 'wait' and may not have completed successfully."),
                 QStringLiteral("Please inform Tarvel Software of this error."));
        return 0;
    }
    // A tool that failed is never reported as a success.
    if (const int32_t status = run->LastError(); status != 0) {
        if (errors) {
            QString description = QStringLiteral("Error Code: ") + QString::number(status);
            // The tool's output is added to the error only with showOutput and only when it is not
            // empty.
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

int32_t GetStandardPreAuthorization() {
    // Runs whoami as root with only the operation name set, which obtains and saves a grant for
    // later calls; it returns the run's status.
    return DoStandardAuth(QStringLiteral("/usr/bin/whoami"), {},
                          {.operation = QStringLiteral("Pre-Authorization")});
}

} // namespace GlobalAuthorization
