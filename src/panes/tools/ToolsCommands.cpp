#include "panes/tools/ToolsCommands.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "framework/Dialogs.h"
#include "framework/FolderItem.h"
#include "platform/SystemRoot.h"
#include "settings/Engine.h"
#include "settings/GlobalAuthorization.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFind = QStringLiteral("/usr/bin/find");
const QString kRm = QStringLiteral("/bin/rm");

// The ways the force delete removes an item.
enum class Method {
    SecureErase, // overwritten before it is removed
    PlainDelete,
};

// What the force delete removes: a file goes at once, a folder in a progress
// window. A symbolic link, to whatever it points, is removed as a file.
enum class Kind { File, Folder };

// The tool of each way and kind, its options (the path follows them after
// "--") and, for a folder, the title of its progress window before the
// folder's name. The secure erase is Debian's srm, which knows neither "-m"
// nor "-f" as a speed: "-l" makes two overwriting passes.
struct Deletion {
    Method method;
    Kind kind;
    const char* tool;
    QStringList options;
    const char* title;
};
// clang-format off
const Deletion kDeletions[] = {
    {Method::SecureErase, Kind::File,   "/usr/bin/srm", {"-l", "-v"},       nullptr},
    {Method::SecureErase, Kind::Folder, "/usr/bin/srm", {"-r", "-l", "-v"}, "Securely Deleting Folder "},
    {Method::PlainDelete, Kind::File,   "/bin/rm",      {"-f", "-v"},       nullptr},
    {Method::PlainDelete, Kind::Folder, "/bin/rm",      {"-f", "-v", "-R"}, "Deleting Folder "},
};
// clang-format on

const Deletion& DeletionOf(Method method, Kind kind) {
    for (const Deletion& deletion : kDeletions)
        if (deletion.method == method && deletion.kind == kind)
            return deletion;
    Q_UNREACHABLE();
}

// How titles and messages name an item: its display name, else its path.
QString ShownName(const FolderItem& item) {
    const QString name = item.DisplayName();
    return name.isEmpty() ? item.NativePath() : name;
}

// The path with every link among its folders resolved and its last part kept
// as it is, so that a link stays the link; empty when its folder is missing.
QString Resolved(const QString& path) {
    const QString cleaned = QDir::cleanPath(path);
    const QFileInfo info(cleaned);
    if (cleaned == QLatin1String("/") || info.fileName().isEmpty())
        return cleaned;
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    return (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + info.fileName();
}

// The folder with its links resolved, as it is written when it is missing.
QString Canonical(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

// Paths compare ignoring case, as Mac file systems do: one that may name the
// same folder is treated as the same.
bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
bool Holds(const QString& folder, const QString& path) {
    return path.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive);
}

// Whether deleting the item (a resolved path) would take the system or the
// user's files with it: "/" or the system root, anything directly inside
// either ("/usr", "/etc" even where it is a link, "/System"), a folder that
// holds the system root, the home folder and every folder that holds it.
bool Protected(const QString& path) {
    const QString folder = QFileInfo(path).path();
    for (const QString& top : {QStringLiteral("/"), Canonical(SystemRoot::Root())})
        if (Same(path, top) || Same(folder, top) || Holds(path, top))
            return true;
    const QString home = SystemRoot::Home();
    if (home.isEmpty())
        return false;
    const QString realHome = Canonical(home);
    return Same(path, realHome) || Holds(path, realHome);
}

void Show(const QString& message) {
    GlobalMethods::MsgBoxXPN(message, false, true);
}

// The last few lines the tool wrote: where it says why it failed.
QString LastLines(const QString& output) {
    QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    constexpr int kShown = 3;
    if (lines.size() > kShown)
        lines = lines.mid(lines.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

// Deletes a file at once, the program answering meanwhile, and tells when the
// file is still there afterwards.
void DeleteFile(const FolderItem& item, const Deletion& deletion, const QStringList& arguments) {
    QString output;
    const int32_t status = GlobalAuthorization::DoStandardAuthWithResult(
        QString::fromLatin1(deletion.tool), arguments, output, {.reportFailedTool = false});
    // Nothing ran: the runner has said why, or the user cancelled.
    if (status < 0)
        return;
    if (status == 0 && !item.Exists())
        return;
    QString why = LastLines(output);
    if (why.isEmpty())
        why = status != 0 ? QStringLiteral("The tool ended with status %1.").arg(status)
                          : QStringLiteral("The tool ended without an error, yet the item is still there.");
    Show(QStringLiteral("Failed to delete \"") + ShownName(item) + QStringLiteral("\".\n\n") + why);
}

} // namespace

namespace ToolsCommands {

QString PrintServiceAddress() {
    return QStringLiteral("http://127.0.0.1:631/");
}

void OpenPrintService() {
    Dialogs::OpenURL(PrintServiceAddress());
}

void EraseDSStoreFiles(const FolderItem& folder) {
    // The path is absolute, so find never reads it as an option; rm is the
    // system's own, not a name looked up on root's search path.
    Engine::ExecuteRootWithProgress(
        QStringLiteral("Erasing .DS_Store files from ") + ShownName(folder), kFind,
        {FolderItemExtension::UnixPathXPN(folder, false), QStringLiteral("-name"),
         QStringLiteral(".DS_Store"), QStringLiteral("-depth"), QStringLiteral("-exec"), SystemRoot::Map(kRm),
         QStringLiteral("{}"), QStringLiteral(";")});
}

void ForceDelete(const FolderItem& chosen) {
    const QString path = Resolved(FolderItemExtension::UnixPathXPN(chosen, false));
    const FolderItem item(path);
    if (path.isEmpty() || !item.Exists())
        return;
    if (Protected(path)) {
        Show(QStringLiteral("\"") + path +
             QStringLiteral("\" cannot be force-deleted.\n\nSystem folders, the items at the top of a disk, "
                            "your home folder and the folders that hold it are never deleted."));
        return;
    }

    const int answer = Dialogs::Current().MsgBox(
        QStringLiteral("Would you like to securely erase this file or folder?\n\n") + path +
            QStringLiteral("\n\nThis may take additional time."),
        Dialogs::ButtonsYesNoCancel | Dialogs::IconQuestion, QString());
    if (answer != Dialogs::Yes && answer != Dialogs::No)
        return;

    const QFileInfo info(path);
    const bool folder = info.isDir() && !info.isSymLink();
    // A link holds nothing to overwrite: it is removed as it is.
    const Method method =
        answer == Dialogs::Yes && !info.isSymLink() ? Method::SecureErase : Method::PlainDelete;
    const Deletion& deletion = DeletionOf(method, folder ? Kind::Folder : Kind::File);
    const QStringList arguments = deletion.options + QStringList{QStringLiteral("--"), path};
    if (folder)
        Engine::ExecuteRootWithProgress(QString::fromLatin1(deletion.title) + ShownName(item),
                                        QString::fromLatin1(deletion.tool), arguments);
    else
        DeleteFile(item, deletion, arguments);
}

} // namespace ToolsCommands
