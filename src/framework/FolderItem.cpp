/*
 * Wraps an absolute POSIX path, normalized when constructed, and answers questions about the file
 * through lstat, stat and the user and group databases. Paths can be created from URLs,
 * shell-escaped text or saved "~/" forms, and converted back to each of those forms. Each changing
 * operation records its outcome in mLastErrorCode, through record from errno or through setFailure
 * with a framework code. Copy and move never overwrite an existing destination. An item whose path
 * is empty is the null item, and most queries on it return empty or false.
 */
#include "framework/FolderItem.h"

#include "framework/Dialogs.h"
#include "platform/PosixIO.h"
#include "platform/SystemRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Converts the path to the local 8-bit encoding that file system calls expect.
QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Does not follow a link, so a dangling link still counts as present.
bool lstatOf(const QString& path, struct stat& info) {
    return ::lstat(encoded(path).constData(), &info) == 0;
}

// Through a link, the status of what it points to.
bool statOf(const QString& path, struct stat& info) {
    return ::stat(encoded(path).constData(), &info) == 0;
}

// A user or group given by name, or by number for one without a name.
bool idOf(const QString& name, bool user, unsigned& id) {
    const QByteArray text = name.toLocal8Bit();
    if (user) {
        if (const struct passwd* entry = ::getpwnam(text.constData())) {
            id = entry->pw_uid;
            return true;
        }
    } else if (const struct group* entry = ::getgrnam(text.constData())) {
        id = entry->gr_gid;
        return true;
    }
    bool number = false;
    id = name.toUInt(&number);
    return number;
}

// Characters that stand for themselves in a shell word; every other one is
// escaped with a backslash in the shell form of a path.
bool plainInShell(QChar c) {
    return c.isLetterOrNumber() || QStringLiteral("/._-+,:@%^=").contains(c);
}

// Copies the content of one open file to another.
bool copyContent(int from, int to) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!PosixIO::WriteAll(to, buffer, got))
            return false;
    }
}

} // namespace

// A relative path leaves mPath empty, which makes the null item. cleanPath removes ".", duplicate
// slashes and inner "..".
FolderItem::FolderItem(const QString& posixPath) {
    if (!posixPath.startsWith(QLatin1Char('/')))
        return;
    mPath = QDir::cleanPath(posixPath);
    // ".." at the top stays at the top, as the file system has it.
    while (mPath.startsWith(QLatin1String("/..")) && (mPath.size() == 3 || mPath.at(3) == QLatin1Char('/')))
        mPath = mPath.size() == 3 ? QStringLiteral("/") : mPath.mid(3);
}

FolderItem FolderItem::FromAbsolutePath(const QString& path) {
    return FolderItem(path);
}

FolderItem FolderItem::FromURLPath(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || !parsed.isLocalFile())
        return {};
    return FolderItem(parsed.toLocalFile());
}

FolderItem FolderItem::FromShellPath(const QString& shellPath) {
    QString path;
    path.reserve(shellPath.size());
    for (qsizetype i = 0; i < shellPath.size(); ++i) {
        if (shellPath.at(i) == QLatin1Char('\\') && i + 1 < shellPath.size())
            ++i;
        path.append(shellPath.at(i));
    }
    return FolderItem(path);
}

// Example: with home "/home/u", the path "/home/u/doc" becomes "~/doc". The home folder itself,
// and any path when home is "/" or relative, stays absolute.
QString FolderItem::GetSaveInfo() const {
    const QString home = QDir::cleanPath(SystemRoot::Home());
    if (home.startsWith(QLatin1Char('/')) && home != QLatin1String("/") &&
        mPath.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + mPath.mid(home.size());
    return mPath;
}

// "~/doc" is joined to the current home folder, and a relative home gives the null item. Any other
// text goes through the constructor, so a relative path also gives the null item.
FolderItem FolderItem::GetRelative(const QString& saveInfo) {
    if (saveInfo.startsWith(QLatin1String("~/"))) {
        const QString home = SystemRoot::Home();
        return home.startsWith(QLatin1Char('/')) ? FolderItem(home + saveInfo.mid(1)) : FolderItem();
    }
    return FolderItem(saveInfo);
}

// Uses lstat, so a dangling link exists. Directory, by contrast, goes through QFileInfo, which
// follows links.
bool FolderItem::Exists() const {
    struct stat info;
    return !IsNull() && lstatOf(mPath, info);
}

bool FolderItem::Directory() const {
    return !IsNull() && QFileInfo(mPath).isDir();
}

// "/" names itself and "/a/b" gives "b"; the null item gives empty text.
QString FolderItem::Name() const {
    if (mPath == QLatin1String("/"))
        return mPath;
    return mPath.mid(mPath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderItem::DisplayName() const {
    return Name();
}

// "/a" gives "/" and "/a/b" gives "/a"; "/" and the null item have no parent.
FolderItem FolderItem::Parent() const {
    if (IsNull() || mPath == QLatin1String("/"))
        return {};
    const qsizetype slash = mPath.lastIndexOf(QLatin1Char('/'));
    return FolderItem(slash == 0 ? QStringLiteral("/") : mPath.left(slash));
}

// Rejects any name that is empty, that would move out of this folder, or that contains a slash or
// NUL, so the child always sits directly inside this folder.
FolderItem FolderItem::Child(const QString& name) const {
    if (IsNull() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return {};
    return FolderItem(mPath == QLatin1String("/") ? mPath + name : mPath + QLatin1Char('/') + name);
}

QString FolderItem::URLPath() const {
    if (IsNull())
        return {};
    return QString::fromLatin1(QUrl::fromLocalFile(mPath).toEncoded());
}

QString FolderItem::ShellPath() const {
    QString shell;
    for (const QChar c : mPath) {
        if (!plainInShell(c))
            shell.append(QLatin1Char('\\'));
        shell.append(c);
    }
    return shell;
}

// Returns the human-readable description of the file's MIME type from Qt's database, or empty text
// for an item that does not exist.
QString FolderItem::Kind() const {
    if (!Exists())
        return {};
    return QMimeDatabase().mimeTypeForFile(QFileInfo(mPath)).comment();
}

// Follows links. The mask keeps the setuid, setgid and sticky bits; 0 is returned both for mode 0
// and when stat fails.
int FolderItem::Permissions() const {
    struct stat info;
    if (IsNull() || !statOf(mPath, info))
        return 0;
    return static_cast<int>(info.st_mode & 07777);
}

// Follows links. When the uid has no passwd entry, its number is returned as text; Group does the
// same with gids.
QString FolderItem::Owner() const {
    struct stat info;
    if (IsNull() || !statOf(mPath, info))
        return {};
    const struct passwd* entry = ::getpwuid(info.st_uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(info.st_uid);
}

QString FolderItem::Group() const {
    struct stat info;
    if (IsNull() || !statOf(mPath, info))
        return {};
    const struct group* entry = ::getgrgid(info.st_gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(info.st_gid);
}

// A link is refused with AccessDenied before chmod, which would act on its target.
void FolderItem::SetPermissions(int permissions) {
    struct stat info;
    if (IsNull() || !lstatOf(mPath, info)) {
        setFailure(FileNotFound);
        return;
    }
    if (S_ISLNK(info.st_mode)) {
        setFailure(AccessDenied);
        return;
    }
    record(::chmod(encoded(mPath).constData(), static_cast<mode_t>(permissions & 07777)) == 0);
}

// lchown changes a link itself rather than its target, and a gid of -1 leaves the group unchanged.
// A name that is neither a user nor a number gives InvalidName.
void FolderItem::SetOwner(const QString& owner) {
    unsigned uid = 0;
    if (IsNull() || !idOf(owner, true, uid)) {
        setFailure(IsNull() ? FileNotFound : InvalidName);
        return;
    }
    record(::lchown(encoded(mPath).constData(), uid, static_cast<gid_t>(-1)) == 0);
}

void FolderItem::SetGroup(const QString& group) {
    unsigned gid = 0;
    if (IsNull() || !idOf(group, false, gid)) {
        setFailure(IsNull() ? FileNotFound : InvalidName);
        return;
    }
    record(::lchown(encoded(mPath).constData(), static_cast<uid_t>(-1), gid) == 0);
}

// When the destination is an existing folder, the file is copied into it under the same name;
// otherwise the destination is the new file's path, and its parent must be a folder. The content
// is copied, then the mode, and on any failure the partial target is removed.
void FolderItem::CopyFileTo(const FolderItem& destination) {
    if (!Exists()) {
        setFailure(FileNotFound);
        return;
    }
    const FolderItem target =
        destination.Directory() && destination.Exists() ? destination.Child(Name()) : destination;
    if (target.IsNull() || !target.Parent().Directory()) {
        setFailure(DestDoesNotExistError);
        return;
    }
    const int from = ::open(encoded(mPath).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        record(false);
        return;
    }
    struct stat info;
    const bool readable = ::fstat(from, &info) == 0;
    if (!readable || S_ISDIR(info.st_mode)) {
        // Provides an errno for record when the source turns out to be a directory.
        if (readable)
            errno = EISDIR;
        PosixIO::CloseKeepingErrno(from);
        record(false);
        return;
    }
    // O_EXCL and O_NOFOLLOW: never write through a link or into a file that
    // someone else put at the name.
    const QByteArray to = encoded(target.mPath);
    const int out = PosixIO::CreateExclusive(target.mPath);
    if (out < 0) {
        PosixIO::CloseKeepingErrno(from);
        record(false);
        return;
    }
    // An error from close counts as a failure, since the written data may not be complete.
    bool copied = copyContent(from, out) && ::fchmod(out, info.st_mode & 07777) == 0;
    if (!copied)
        PosixIO::CloseKeepingErrno(out);
    else
        copied = ::close(out) == 0;
    PosixIO::CloseKeepingErrno(from);
    if (!copied) {
        // Saving errno across unlink lets record report the original failure rather than any error
        // from unlink.
        const int saved = errno;
        ::unlink(to.constData());
        errno = saved;
    }
    record(copied);
}

// The destination is always the new path itself, even when it names a folder. An existing
// destination makes renameat2 fail with EEXIST, which becomes FileInUse.
void FolderItem::MoveFileTo(const FolderItem& destination) {
    if (!Exists()) {
        setFailure(FileNotFound);
        return;
    }
    if (destination.IsNull() || !destination.Parent().Directory()) {
        setFailure(DestDoesNotExistError);
        return;
    }
    const QByteArray from = encoded(mPath), to = encoded(destination.mPath);
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // A file system without the no-replace flag: check, then rename.
    if (result != 0 && errno == EINVAL) {
        struct stat info;
        // errno is preset so that a destination found by lstat is reported as FileInUse.
        errno = EEXIST;
        result = lstatOf(destination.mPath, info) ? -1 : ::rename(from.constData(), to.constData());
    }
    record(result == 0);
}

// Uses lstat, so a link is removed itself. A folder is removed only when empty; otherwise
// ENOTEMPTY gives FileInUse.
void FolderItem::Delete() {
    struct stat info;
    if (IsNull() || !lstatOf(mPath, info)) {
        setFailure(FileNotFound);
        return;
    }
    const QByteArray path = encoded(mPath);
    record((S_ISDIR(info.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0);
}

// An errno not listed in the switch is returned negated, so it cannot collide with the framework's
// codes.
int32_t FolderItem::ErrorCodeFromErrno(int error) {
    switch (error) {
    case 0:
        return NoError;
    case ENOENT:
    case ENOTDIR:
        return FileNotFound;
    case EACCES:
    case EROFS:
    case ELOOP:
        return AccessDenied;
    case ENOMEM:
        return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    case EEXIST:
    case ENOTEMPTY:
        return FileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return InvalidName;
    case EMLINK:
        return DirectoryFull;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EPERM:
        return PermissionDenied;
    default:
        return -error;
    }
}

// Reads errno at the moment of the call, so it must be called directly after the failing call,
// before anything else can change errno.
bool FolderItem::record(bool succeeded) const {
    mLastErrorCode = succeeded ? NoError : ErrorCodeFromErrno(errno);
    return succeeded;
}

// Records a framework code directly, for failures detected before any system call is made.
bool FolderItem::setFailure(int32_t code) const {
    mLastErrorCode = code;
    return false;
}

// The null item is ignored. If the URL cannot be opened, OpenURL shows the message saying so.
void FolderItem::Launch() const {
    if (!IsNull())
        Dialogs::OpenURL(URLPath());
}
