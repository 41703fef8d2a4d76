/*
 * Gathers the program's shared helpers: start-up theme colours, system-version checks, the
 * bundle's name, four-character codes as integers, the release notes, message boxes, text
 * measuring, truthiness of variants and running command-line tools. ForceQuit removes every file
 * registered through RemoveAtForceQuit and not since dropped with ForgetAtForceQuit, then ends the
 * process, unless SetForceQuitForTesting has installed a recorder that receives the status
 * instead. TaskExecXPN and TaskExecAsyncXPN share one path: toolFound checks the tool first,
 * ChildProcess runs it, and taskResult turns the run into a status and output text.
 */
#include "core/GlobalMethods.h"

#include "core/CoreFoundationExtension.h"
#include "core/CorePreferences.h"
#include "core/FolderItemExtension.h"
#include "framework/Appearance.h"
#include "framework/Dialogs.h"
#include "framework/Screens.h"
#include "platform/AppVersion.h"
#include "platform/ChildProcess.h"
#include "platform/DebugLog.h"
#include "platform/ProgramBundle.h"
#include "platform/SystemRoot.h"
#include "platform/SystemVersion.h"
#include "platform/cf/CFBundleMBS.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The task kit reports a tool that cannot be started with an exception of
// this name.
const QString kTaskLaunchException = QStringLiteral("NSInvalidArgumentException");

// Without convert each byte becomes one character; with it the bytes are read as UTF-8 and line
// ends are normalised, so "a\r\nb\rc" gives "a\nb\nc".
QString capturedText(const QByteArray& bytes, bool convert) {
    if (!convert)
        return QString::fromLatin1(bytes);
    QString text = QString::fromUtf8(bytes);
    // CR LF must be replaced before lone CRs, or each CR LF would become two line ends.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Whether the tool is there to run; when it is not, output tells so (and the
// debug log too in debugging mode).
bool toolFound(const QString& toolPath, QString& output) {
    output.clear();
    if (SystemRoot::Exists(toolPath))
        return true;
    output = QStringLiteral("Failed to execute the command was the tool was not found: ") + toolPath;
    if (GlobalMethods::DebuggingEnabledXPN())
        System::DebugLog(output);
    return false;
}

// A finished run's exit status, and in output what the task kit hands back.
int32_t taskResult(const ChildProcess::Result& run, bool convert, QString& output) {
    if (!run.started) {
        // The blank line lets MsgBoxXPN show the failure as the header and the exception name as
        // the description.
        output = run.failure + QStringLiteral("\n\n") + kTaskLaunchException;
        return -1;
    }
    output = capturedText(run.standardOutput, convert);
    // Standard error is used only for a failed run whose standard output is empty.
    if (run.status != 0 && output.isEmpty())
        output = capturedText(run.standardError, convert);
    return run.status;
}

// The first system version the program supports, 10.4.0.
constexpr int32_t kTigerVersion = 0x1040;

constexpr int32_t kBrushSecondaryHighlightColor = -4;
constexpr int32_t kBrushAlternatePrimaryHighlightColor = -5;

std::function<void(int32_t)>& forceQuitRecorder() {
    // Empty until a test installs one; while empty, ForceQuit really ends the process.
    static std::function<void(int32_t)> recorder;
    return recorder;
}

// The temporary files that a forced end removes.
QSet<QString>& forceQuitTemporaryFiles() {
    static QSet<QString> files;
    return files;
}

// The brush's colour for the start-up, or the fallback with a debug-log line.
QColor loadBrushColor(int32_t brush, const QColor& fallback) {
    Appearance::RGBColor color;
    // The depth is fixed at 32 here, whereas GetThemeBrushColor asks the primary screen.
    const int32_t status = Appearance::GetThemeBrushAsColor(brush, 32, true, color);
    if (status == 0)
        return Appearance::ToColor(color);
    System::DebugLog(AppVersion::ProductName + QStringLiteral(": GetThemeBrushAsColor - Error") +
                     QString::number(status));
    return fallback;
}

} // namespace

namespace GlobalMethods {

QColor DarkHighlightColor;
QColor InactiveHighlightColor;

void StandardInitialize_LoadColors() {
    DarkHighlightColor = loadBrushColor(kBrushAlternatePrimaryHighlightColor, Appearance::HighlightColor());
    InactiveHighlightColor = loadBrushColor(kBrushSecondaryHighlightColor, Appearance::DisabledTextColor());
}

QColor GetThemeBrushColor(int32_t brush, const QColor& defaultColor) {
    Appearance::RGBColor color;
    const QScreen* mainScreen = QGuiApplication::primaryScreen();
    // With no primary screen, a depth of 32 is used.
    const int16_t depth = static_cast<int16_t>(mainScreen ? mainScreen->depth() : 32);
    // Any nonzero status counts as failure and gives the default, with no log line.
    if (Appearance::GetThemeBrushAsColor(brush, depth, true, color) != 0)
        return defaultColor;
    return Appearance::ToColor(color);
}

bool IsSupportedOnOS() {
    return IsAtLeastOS(kTigerVersion);
}

QString GetBundleName() {
    const CFBundleMBSRef bundle = CFBundleMBS::Create(ProgramBundle::Folder());
    // Both a missing bundle and a missing CFBundleName fall back to the product name.
    if (!bundle)
        return AppVersion::ProductName;
    const CFObjectMBS name = bundle->GetValueForInfoDictionaryKey(QStringLiteral("CFBundleName"));
    if (name.IsNone())
        return AppVersion::ProductName;
    return CoreFoundationExtension::ToStringXPN(name);
}

int32_t StringToIntegerXPN(const QString& code) {
    // The first four UTF-8 bytes are packed big-endian, and shorter codes are padded with zero
    // bytes on the right, so "ab" gives 0x61620000. A first byte of 0x80 or more gives a negative
    // result.
    const QByteArray bytes = code.toUtf8().left(4);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0u);
    return static_cast<int32_t>(value);
}

void AskToRate() {}

void ShowReleaseNotes() {
    const FolderItem notes = FolderItemExtension::GetLocalSupportFile(false, QStringLiteral("HTML"),
                                                                      QStringLiteral("releasenotes.html"));
    if (notes.IsNull() || !notes.Exists()) {
        MsgBoxXPN(
            QStringLiteral("Failed to locate the release notes for this product.\n\nPlease redownload and "
                           "install this application. If the problem persists, please contact Tarvel "
                           "Software."),
            false, true);
        return;
    }
    Dialogs::OpenURL(notes.URLPath());
}

void ForceQuit(int32_t exitStatus) {
    // std::exchange empties the set before the removals, so it is also empty when a recorder takes
    // over; a file that is already gone is simply not removed.
    for (const QString& file : std::exchange(forceQuitTemporaryFiles(), {}))
        QFile::remove(file);
    if (forceQuitRecorder()) {
        forceQuitRecorder()(exitStatus);
        return;
    }
    // _Exit runs no atexit handlers or static destructors and does not flush streams, so buffered
    // C output is flushed here first.
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}

void RemoveAtForceQuit(const QString& path) {
    forceQuitTemporaryFiles().insert(path);
}

void ForgetAtForceQuit(const QString& path) {
    forceQuitTemporaryFiles().remove(path);
}

void SetForceQuitForTesting(std::function<void(int32_t)> recorder) {
    forceQuitRecorder() = std::move(recorder);
}

bool CBool(const Variant& value) {
    // Only a real boolean is taken as it is; every other variant is judged by its text.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    // Whole-text, case-insensitive matches: "No" and "OFF" give false, while "nope" falls through
    // to the number test.
    for (const char* word : {"false", "no", "off"})
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    // Text that parses as zero after trimming (" 0", "0.0") is false; anything else, such as
    // "maybe" or "2", is true.
    return !(isNumber && number == 0.0);
}

bool DebuggingEnabledXPN() {
    return CorePreferences::GetPrefsBoolValue(CorePreferences::Key::ShowDebugMenu);
}

bool IsAtLeastOS(int32_t version) {
    int32_t system = 0;
    // When the version cannot be read, the answer is false, so an unknown system counts as too
    // old.
    if (!SystemVersion::Gestalt(QStringLiteral("sysv"), system))
        return false;
    return version <= system;
}

int32_t GetMenuBarHeight() {
    const QList<Screens::Screen> screens = Screens::Current().List();
    if (screens.isEmpty())
        return 0;
    // The menu bar height is the gap between the first screen's top and its available area: a
    // geometry top of 0 and an available top of 25 give 25.
    return screens.first().available.top() - screens.first().geometry.top();
}

int32_t GetGraphicsTextHeight(const QString& text, int32_t width, const QString& fontName, int32_t size,
                              bool bold) {
    // Measured as a word-wrapping label lays its text out: the screen's
    // metrics of the font, lines broken at word boundaries, each line end kept.
    QFont font = QApplication::font();
    font.setFamily(fontName);
    // A size of zero or less keeps the application font's size.
    if (size > 0)
        font.setPixelSize(size);
    font.setBold(bold);
    // Empty text is measured as one word, so the result is one line's height rather than zero.
    const QString measured = text.isEmpty() ? QStringLiteral("LINE") : text;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, qMax(1, width), 1 << 20), Qt::TextWordWrap, measured)
        .height();
}

// The release notes come with the start-up's services; until then there is
// nothing to open.
Random& MasterRandom() {
    // A single instance, made on the first call and shared by every caller.
    static Random random;
    return random;
}

void MsgBoxXPN(const QString& text, bool replaceQuotes, bool modal) {
    QString message = text;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (replaceQuotes)
        message.replace(QLatin1Char('\''), QLatin1Char('"'));
    // Only the first blank line divides the text: "Title\n\nBody\n\nMore" gives the header "Title"
    // and the description "Body\n\nMore". Without a blank line the whole text is the header.
    const int split = message.indexOf(QStringLiteral("\n\n"));
    const QString header = split < 0 ? message : message.left(split);
    const QString description = split < 0 ? QString() : message.mid(split + 2);
    Dialogs::Current().ShowMessage(header, description, modal);
}

int32_t TaskExecXPN(const QString& toolPath, const QStringList& arguments, QString& output, bool convert) {
    // A missing tool returns -1 with its message in output, and nothing is started.
    if (!toolFound(toolPath, output))
        return -1;
    return taskResult(ChildProcess::Run(SystemRoot::Map(toolPath), arguments), convert, output);
}

void TaskExecAsyncXPN(const QString& toolPath, const QStringList& arguments, bool convert, QObject* receiver,
                      std::function<void(int32_t status, const QString& output)> done) {
    QString output;
    if (!toolFound(toolPath, output)) {
        // Queued, so done runs later from the receiver's event loop, never before this function
        // returns, just as when the tool does run.
        QMetaObject::invokeMethod(
            receiver, [done, output] { done(-1, output); }, Qt::QueuedConnection);
        return;
    }
    ChildProcess::Start(SystemRoot::Map(toolPath), arguments, receiver,
                        [convert, done](const ChildProcess::Result& run) {
                            QString text;
                            // The asynchronous result goes through the same conversion as the
                            // synchronous one, so both report the same status and text.
                            const int32_t status = taskResult(run, convert, text);
                            done(status, text);
                        });
}

} // namespace GlobalMethods
