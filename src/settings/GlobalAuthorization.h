#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Runs one system tool as root and returns once it has ended and its output
// has been read. The first grant of administrator rights is kept for the rest
// of the run (in memory only), so later calls need not ask again.
namespace GlobalAuthorization {

// Statuses besides 0 (done) and the tool's own non-zero exit status.
constexpr int32_t kNothingStarted = -3;

// What a run shows besides running the tool.
struct RunOptions {
    // The operation's name, shown between double quotes in every message.
    QString operation;
    // Allows the success messages, the error messages, and the tool's output
    // in them (in a success message, and after a failure's error code).
    bool showSuccess = false;
    bool showErrors = true;
    bool showOutput = true;
    // Shows nothing and never asks the user, trying only the kept grant.
    bool silent = false;
};

// Runs the tool as root with the arguments. Returns 0, kNothingStarted, the
// Authorization status of a refused or cancelled request or of a failed
// start, or the tool's exit status when it failed.
int32_t DoStandardAuth(const QString& toolPath, const QStringList& args, const RunOptions& options = {});
// The same, handing back the tool's output (trimmed).
int32_t DoStandardAuthWithResult(const QString& toolPath, const QStringList& args, QString& output,
                                 const RunOptions& options = {});
// Obtains and keeps administrator rights ahead of a batch of root commands.
int32_t GetStandardPreAuthorization();

} // namespace GlobalAuthorization
