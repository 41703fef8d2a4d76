/*
 * Keeps grants as forms in a set that every Authorization in the process shares, and runs tools as
 * root through the helper. The usual order is NewAuthorization or
 * NewAuthorizationFromExternalForm, then Authorize or SimpleAuthorize, which record the outcome
 * through grant. Execute or ExecuteFile comes next, then ReadStream, Wait or CloseStream. A tool
 * left running is handed to ChildProcess::LetRunToEnd rather than killed.
 */
#include "platform/Authorization.h"

#include "platform/ChildProcess.h"
#include "platform/SystemRoot.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QUuid>
#include <unistd.h>

namespace {

// The helper's (pkexec's) exit status when the user dismissed its
// authentication dialog; any other failure of its means the rights were
// refused (127).
constexpr int kHelperDismissed = 126;

// A function-local static, created on first use, that holds the forms granted in this run for all
// objects.
QSet<QString>& grants() {
    static QSet<QString> forms;
    return forms;
}

// Holding no value means RunningAsRoot asks geteuid.
std::optional<bool>& pretendedRoot() {
    static std::optional<bool> root;
    return root;
}

// The helper's real path, or empty text when there is none.
QString helper() {
    const QString path = SystemRoot::Map(QStringLiteral("/usr/bin/pkexec"));
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

Authorization::Authorization() = default;

// Unless KeepRights is set, the grant is removed here, so a later NewAuthorizationFromExternalForm
// with this form fails.
Authorization::~Authorization() {
    if (mProcess)
        ChildProcess::LetRunToEnd(mProcess.release());
    if (!mKeepRights && !mForm.isEmpty())
        grants().remove(mForm);
}

bool Authorization::Available() const {
    return !helper().isEmpty() || RunningAsRoot();
}

bool Authorization::NewAuthorization() {
    mAuthorized = false;
    mLastError = 0;
    if (!Available()) {
        mForm.clear();
        return false;
    }
    // A fresh random token means a new authorization never names an earlier grant.
    mForm = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return true;
}

bool Authorization::NewAuthorizationFromExternalForm(const QString& form) {
    if (!grants().contains(form))
        return false;
    mForm = form;
    mAuthorized = false;
    mLastError = 0;
    return true;
}

void Authorization::SimpleAuthorize() {
    const QString elevation = helper();
    if (elevation.isEmpty()) {
        // Without the helper, a program already running as root is granted and any other is
        // denied.
        grant(RunningAsRoot() ? 0 : errAuthorizationDenied);
        return;
    }
    // The helper asks the user; running a tool that does nothing tells us
    // whether it would run one as root.
    const ChildProcess::Result probe =
        ChildProcess::Run(elevation, {SystemRoot::Map(QStringLiteral("/usr/bin/true"))});
    // An exit status of 126 means the user dismissed the dialog and becomes
    // errAuthorizationCanceled; a start failure or any other nonzero status becomes
    // errAuthorizationDenied.
    if (!probe.started || probe.status != 0)
        grant(probe.status == kHelperDismissed ? errAuthorizationCanceled : errAuthorizationDenied);
    else
        grant(0);
}

void Authorization::Authorize(const QStringList& /*rights*/, uint32_t flags) {
    if (grants().contains(mForm))
        grant(0);
    else if (flags & kAuthorizationFlagInteractionAllowed)
        SimpleAuthorize();
    else
        grant(errAuthorizationInteractionNotAllowed);
}

void Authorization::grant(int status) {
    mLastError = status;
    // An empty form, as left by a failed NewAuthorization, is never authorized even when the
    // status is 0.
    mAuthorized = status == 0 && !mForm.isEmpty();
    if (mAuthorized)
        grants().insert(mForm);
}

void Authorization::Execute(const QString& toolPath, const QStringList& arguments) {
    ExecuteFile(SystemRoot::Map(toolPath), arguments);
}

void Authorization::ExecuteFile(const QString& tool, const QStringList& arguments) {
    // The previous tool keeps running, but its remaining output is dropped.
    if (mProcess)
        ChildProcess::LetRunToEnd(mProcess.release());
    // A bare name would be looked up on the search path: never run as root.
    if (!tool.startsWith(QLatin1Char('/'))) {
        mLastError = errAuthorizationToolExecuteFailure;
        return;
    }
    const QString elevation = helper();
    // Recorded so that endStatus maps 126 only for helper runs; a tool run directly that exits
    // with 126 keeps 126.
    mElevated = !elevation.isEmpty();
    mProcess = std::make_unique<QProcess>();
    mProcess->setProcessChannelMode(QProcess::MergedChannels);
    mProcess->setStandardInputFile(QProcess::nullDevice());
    if (elevation.isEmpty())
        mProcess->start(tool, arguments, QIODevice::ReadOnly);
    else
        mProcess->start(elevation, QStringList(tool) + arguments, QIODevice::ReadOnly);
    if (!mProcess->waitForStarted(-1)) {
        mProcess.reset();
        mLastError = errAuthorizationToolExecuteFailure;
        return;
    }
    mLastError = 0;
}

QByteArray Authorization::ReadStream(int count) {
    if (!mProcess)
        return {};
    // The blocking wait happens only when nothing is buffered, so data already read is returned at
    // once.
    if (!mAsync && mProcess->bytesAvailable() == 0)
        mProcess->waitForReadyRead(-1);
    const QByteArray chunk = mProcess->read(count);
    // Once the tool has ended and its output is drained, LastError becomes the tool's status.
    mLastError = EOFStream() ? endStatus() : 0;
    return chunk;
}

int32_t Authorization::endStatus() const {
    const int status = ChildProcess::ExitStatus(*mProcess);
    // For example, an elevated run ending with 126 reports -60006.
    return mElevated && status == kHelperDismissed ? errAuthorizationCanceled : status;
}

bool Authorization::EOFStream() const {
    return !mProcess || (mProcess->state() == QProcess::NotRunning && mProcess->bytesAvailable() == 0);
}

int Authorization::Wait() {
    if (!mProcess)
        return -1;
    mProcess->waitForFinished(-1);
    mLastError = endStatus();
    // The result is 0 even when the tool failed; the tool's status is in LastError.
    return 0;
}

void Authorization::CloseStream() {
    if (mProcess)
        ChildProcess::LetRunToEnd(mProcess.release());
}

bool Authorization::RunningAsRoot() {
    return pretendedRoot().value_or(geteuid() == 0);
}

void Authorization::PretendRunningAsRoot(std::optional<bool> root) {
    pretendedRoot() = root;
}

void Authorization::RevokeGrants() {
    grants().clear();
}
