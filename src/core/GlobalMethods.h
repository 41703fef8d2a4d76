#pragma once

#include "framework/Variant.h"
#include "platform/Random.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QObject;

// Program-wide services. The namespace spans the folders that define them,
// each with its own header: core/GlobalMethods.h (these), app/StartUp.h,
// app/MenuCommands.h, app/wndAbout.h, online/GlobalMethodsOnline.h and
// prefs/GlobalMethodsPrefs.h.
namespace GlobalMethods {

// The selection colours of the source-list look, set once at start-up by
// StandardInitialize_LoadColors.
extern QColor DarkHighlightColor;
extern QColor InactiveHighlightColor;

// Reads the theme's alternate primary and secondary highlight colours into the
// two colours above; a brush that cannot be read gives the system's selection
// colour and disabled-text colour, each with a debug-log line.
void StandardInitialize_LoadColors();
// The theme brush as a colour; the default when the brush cannot be read.
QColor GetThemeBrushColor(int32_t brush, const QColor& defaultColor);

// The system version is at least 10.4; false when it cannot be read.
bool IsSupportedOnOS();

// The CFBundleName of the program's bundle; "Vantor Reri" when there is no
// bundle or no such key.
QString GetBundleName();

// A four-character code ("chrp") as the big-endian 32-bit number of its
// bytes. Only the first four bytes are read; a shorter text counts as padded
// with zero bytes.
int32_t StringToIntegerXPN(const QString& code);

// Asks the user to rate the program; it does nothing.
void AskToRate();

// Opens the release notes of the program's support files in the system's
// viewer; a message when they are missing.
void ShowReleaseNotes();

// Exit statuses of the program.
constexpr int32_t kExitSuccess = 0;
constexpr int32_t kExitFailure = 1;

// Ends the process at once with the exit status: no window gets a close event
// and nothing is saved. The temporary files named below are removed first;
// the debug log has every line already (it writes each at once).
void ForceQuit(int32_t exitStatus);
// Names a temporary file that ForceQuit removes, and takes it off that list
// again once its owner has deleted it.
void RemoveAtForceQuit(const QString& path);
void ForgetAtForceQuit(const QString& path);
// Tests install a function that records the exit status in place of ending
// the process; ForceQuit then runs it and returns to its caller. An empty one
// restores the real ending. Code that calls ForceQuit returns right after it.
void SetForceQuitForTesting(std::function<void(int32_t exitStatus)> recorder);

// Reads the value as text: false when it is empty, "false", "no" or "off" (any
// case), or a number that is 0; true otherwise.
bool CBool(const Variant& value);

// Debugging mode: the program's setting "ShowDebugMenu" (false when absent).
bool DebuggingEnabledXPN();

// True when the system's version is at least the packed version given
// (0x1050 for 10.5.0); false when it is lower or cannot be read.
bool IsAtLeastOS(int32_t version);

// The height of the system menu bar, in pixels: the band at the top of the
// primary screen that windows cannot use. Read afresh on every call.
int32_t GetMenuBarHeight();

// The height the text needs when wrapped at width in the given font; empty
// text is measured as one line.
int32_t GetGraphicsTextHeight(const QString& text, int32_t width, const QString& fontName, int32_t size,
                              bool bold);

// The program's shared random generator.
Random& MasterRandom();

// The program's message box. The text's line ends are unified; the part before
// the first blank line is the bold header and the rest the description. With
// replaceQuotes every apostrophe becomes a double quotation mark.
void MsgBoxXPN(const QString& text, bool replaceQuotes = false, bool modal = false);

// Runs a tool (an absolute system path, mapped under the system root) with the
// arguments, without a shell, and waits for it. output is always replaced:
// with what the tool wrote to standard output, or, when the tool failed and
// wrote nothing there, what it wrote to standard error. With convert the text
// is read as UTF-8 and every line end becomes "\n"; without it each byte is
// one character. Returns the tool's exit status (the signal's number when a
// signal ended it), or -1 with a reason in output when it did not start.
int32_t TaskExecXPN(const QString& toolPath, const QStringList& arguments, QString& output, bool convert);

// TaskExecXPN without the wait: returns at once, and hands the exit status and
// the output to done once the tool has ended (a missing tool on the next turn
// of the event loop), while the event loop runs on. Nothing is handed over
// once receiver has been destroyed; the tool then runs to its end unheard.
void TaskExecAsyncXPN(const QString& toolPath, const QStringList& arguments, bool convert, QObject* receiver,
                      std::function<void(int32_t status, const QString& output)> done);

} // namespace GlobalMethods
