#pragma once

#include "framework/FolderItem.h"
#include "framework/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Runs system tools for the settings panes and maintenance tasks.
namespace Engine {

// The start-up's first check: the program icons, the main window's pane icons
// and the preferences window's toolbar icons, in that order. False at the first
// picture that failed, which has been reported.
bool CheckImages();

// Runs a tool as the user, without a shell, and ignores what came of it.
void DoTaskXPN(const QString& toolPath, const QStringList& arguments = {});

// Hands a command line to the user's shell as written and waits for it.
// output receives what the command wrote; returns the shell's exit status.
// Every path put into the command line must be quoted with Shell::QuotePath.
int32_t ShellExec(const QString& commandLine, QString& output);

// Told once whether a run as root completed: the tool ran to the end of its
// output and exited with status 0. A missing tool, a refused or cancelled
// authorization, a failed start, a stop and any other exit status are failures.
using RunEnded = std::function<void(bool completed)>;

// Runs a tool (a system path) as root, asking the user for administrator
// rights anew, in a progress window of its own that shows the tool's output as
// it arrives. Returns once the tool has started or the start has failed; a
// missing tool is reported in a message box and opens no window. ended, when
// given, learns the outcome once the run is over.
void ExecuteRootWithProgress(const QString& operationName, const QString& toolPath, const QStringList& args,
                             const RunEnded& ended = {});
// The same for a file of this machine (a support file inside the program's
// bundle), run from where it is, not mapped under the system root.
void ExecuteRootWithProgress(const QString& operationName, const FolderItem& tool, const QStringList& args,
                             const RunEnded& ended = {});

} // namespace Engine

// Runs the bundle's reveal script (Contents/Resources/Scripts/RevealInFinder),
// which shows an item in the file manager, with the parameters in order:
// integers as their digits, every other value as its text. Waits for the
// script; false when it is missing or failed (no file manager could be
// started), which the caller tells the user.
bool RevealInFinder(const QList<Variant>& parameters);
