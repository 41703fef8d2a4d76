#include "platform/cf/AtomicFile.h"

#include "platform/PosixIO.h"
#include "platform/cf/PropertyList.h"

#include <QFile>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {
namespace {

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes the folder's entries to disk; a file system that cannot flush a
// folder (EINVAL) has nothing more to flush.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    PosixIO::CloseKeepingErrno(fd);
    return synced;
}

// The temporary files of a file are "." + its name + "." + six letters or
// digits (mkostemp's).
bool IsTemporaryOf(const char* entry, const std::string& prefix) {
    const size_t length = std::strlen(entry);
    if (length != prefix.size() + 6 || std::strncmp(entry, prefix.c_str(), prefix.size()) != 0)
        return false;
    for (size_t i = prefix.size(); i < length; ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return false;
    return true;
}

// Removes what earlier writes of the file left behind when they were killed
// half-way: its temporary files that are regular files of this user. A write
// holds a lock on its temporary file for as long as it lives, so one that is
// being written now is left alone.
void RemoveLeftovers(const std::string& folder, const std::string& name) {
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    const std::string prefix = "." + name + ".";
    const int folderFd = ::dirfd(directory);
    while (const struct dirent* entry = ::readdir(directory)) {
        if (!IsTemporaryOf(entry->d_name, prefix))
            continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info = {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(directory);
}

// Makes the temporary file of a write, locked for as long as the write lives.
int CreateTemporary(std::string& temporary) {
    const std::string pattern = temporary;
    for (int attempt = 0; attempt < 10; ++attempt) {
        temporary = pattern;
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // O_CREAT | O_EXCL, mode 0600
        if (fd < 0)
            return -1;
        struct stat info = {};
        // Another write may have taken it for a leftover before the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

} // namespace

bool Write(const QString& path, const QByteArray& bytes) {
    std::string target = QFile::encodeName(path).toStdString();
    struct stat link = {};
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(target.c_str(), resolved))
            return false;
        target = resolved;
    }
    struct stat old = {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;

    const std::string folder = Folder(target);
    const std::string name = target.substr(folder.size() + (folder == "/" ? 0 : 1));
    RemoveLeftovers(folder, name);
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int fd = CreateTemporary(temporary);
    if (fd < 0)
        return false;
    bool written = PosixIO::WriteAll(fd, bytes) && ::fsync(fd) == 0 &&
                   ::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) == 0;
    if (written && exists && ::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0))
        written = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    // Renamed while still locked: no other write takes it for a leftover.
    if (written)
        written = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written)
        ::unlink(temporary.c_str());
    written = (::close(fd) == 0) && written;
    // The new file is in place, but whether it stays there after a crash is
    // not known when the folder could not be flushed: that is a failure too.
    return written && SyncFolder(folder);
}

QString KeepAside(const QString& path) {
    const QByteArray source = QFile::encodeName(path);
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString name = path + (attempt == 1 ? QStringLiteral(".unreadable")
                                                  : QStringLiteral(".unreadable-%1").arg(attempt));
        const QByteArray backup = QFile::encodeName(name);
        // A link's target is what is kept, never the link itself.
        if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, backup.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno == EEXIST)
            continue;
        // No hard links here: copy the bytes instead, of a regular file only.
        QByteArray contents;
        if (!PropertyList::ReadRegularFile(path, contents))
            return {};
        const int fd = ::open(backup.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool copied = PosixIO::WriteAll(fd, contents) && ::fsync(fd) == 0;
        if (::close(fd) == 0 && copied)
            return name;
        ::unlink(backup.constData());
        return {};
    }
    return {};
}

} // namespace AtomicFile
