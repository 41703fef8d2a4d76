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

// opName is shown between double quotes in every message; showSuccess allows
// the success messages, showErrors the error messages, showResult lets the
// success message show the tool's output; silent shows nothing and never asks
// the user, trying only the kept grant. Returns 0, kNothingStarted, the
// Authorization status of a refused or cancelled request or of a failed start,
// or the tool's exit status when it failed.
int32_t DoStandardAuth(const QString& opName, bool showSuccess, bool showErrors, bool showResult, bool silent,
                       const QString& toolPath, const QStringList& args = {});
// The same, handing back the tool's output (trimmed).
int32_t DoStandardAuthWithResult(const QString& opName, QString& output, bool showSuccess, bool showErrors,
                                 bool showResult, bool silent, const QString& toolPath,
                                 const QStringList& args);
// Runs the tool as DoStandardAuth does with an empty operation name and
// errors shown, successes not, except that a tool that ran and failed is not
// reported: its exit status comes back, and its output (trimmed), for the
// caller to tell the user in its own words.
int32_t DoStandardAuthLeavingToolFailure(QString& output, const QString& toolPath, const QStringList& args);
// Obtains and keeps administrator rights ahead of a batch of root commands.
int32_t GetStandardPreAuthorization();

} // namespace GlobalAuthorization
