#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QProcess;

// Administrator rights. Tools run as root through the elevation helper
// /usr/bin/pkexec under the system root when it is there; when it is missing
// and the program already runs as root, they run directly; otherwise rights
// are unavailable. Only the helper talks to the user: this program never asks
// for, sees or keeps a password. A grant is bookkeeping for this run, and an
// external form is a random token that names a grant, never a credential.
class Authorization {
public:
    // Authorization Services' status codes.
    static constexpr int32_t errAuthorizationDenied = -60005;
    static constexpr int32_t errAuthorizationCanceled = -60006;
    static constexpr int32_t errAuthorizationInteractionNotAllowed = -60007;
    static constexpr int32_t errAuthorizationToolExecuteFailure = -60031;
    // Authorization Services' flags.
    static constexpr uint32_t kAuthorizationFlagInteractionAllowed = 1u << 0;
    static constexpr uint32_t kAuthorizationFlagExtendRights = 1u << 1;

    Authorization();
    // A tool still running is left to run to its end and is reaped then.
    ~Authorization();
    Authorization(const Authorization&) = delete;
    Authorization& operator=(const Authorization&) = delete;

    // False when tools cannot be run as root at all.
    bool Available() const;
    // With KeepRights the grant outlives this object for the rest of the run.
    void SetKeepRights(bool keep) { mKeepRights = keep; }

    // A new authorization that holds no rights yet; false when unavailable.
    bool NewAuthorization();
    // Refers this object to the grant an earlier ExternalForm named; false
    // when no such grant exists in this run.
    bool NewAuthorizationFromExternalForm(const QString& form);
    // Asks the user for administrator rights through the helper. Afterwards
    // Authorized tells the outcome and LastError is errAuthorizationCanceled
    // when the user cancelled, errAuthorizationDenied when refused.
    void SimpleAuthorize();
    // Extends rights on this object's grant. A grant covers every right of the
    // program; without one, the user is asked only when the flags allow it.
    void Authorize(const QStringList& rights, uint32_t flags);
    bool Authorized() const { return mAuthorized; }
    // The status of the last operation, 0 for success. After the end of the
    // output and after Wait it is the tool's exit status, or
    // errAuthorizationCanceled when the user dismissed the helper's dialog for
    // this run (a kept grant does not spare the helper's own prompt).
    int32_t LastError() const { return mLastError; }
    QString ExternalForm() const { return mForm; }

    // Starts the tool (a system path, mapped under the system root) as root
    // and opens a stream on what it writes, standard error included.
    void Execute(const QString& toolPath, const QStringList& arguments);
    // The same for a file of this machine given by its real, absolute path (a
    // support file inside the program's bundle), which is not mapped. A path
    // that is not absolute starts nothing.
    void ExecuteFile(const QString& filePath, const QStringList& arguments);
    // From now on ReadStream returns at once with whatever is waiting.
    void MakeStreamAsyncron() { mAsync = true; }
    // At most count bytes of output; until MakeStreamAsyncron it waits for
    // some output or the end.
    QByteArray ReadStream(int count);
    // True once the output has ended (or was never opened, or was closed).
    bool EOFStream() const;
    // Waits for the tool to end: 0, or -1 when there was nothing to wait for.
    int Wait();
    // Stops reading: the tool runs on, its further output is discarded.
    void CloseStream();

    // Whether the program runs as root; tests may pretend either way (no
    // value: ask the system again).
    static bool RunningAsRoot();
    static void PretendRunningAsRoot(std::optional<bool> root);
    // Forgets every grant of this run, as if they had all expired.
    static void RevokeGrants();

private:
    void grant(int status);
    int32_t endStatus() const;

    std::unique_ptr<QProcess> mProcess;
    QString mForm;
    bool mKeepRights = false;
    bool mAuthorized = false;
    bool mAsync = false;
    bool mElevated = false; // the tool runs through the helper
    int32_t mLastError = 0;
};
