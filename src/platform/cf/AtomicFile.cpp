#include "platform/cf/AtomicFile.h"

#include "platform/PosixIO.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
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

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
    std::string temporary =
        folder + "/." + target.substr(folder.size() + (folder == "/" ? 0 : 1)) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // O_CREAT | O_EXCL, mode 0600
    if (fd < 0)
        return false;
    bool written = PosixIO::WriteAll(fd, bytes) && ::fsync(fd) == 0 &&
                   ::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) == 0;
    if (written && exists && ::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0))
        written = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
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
        // No hard links here: copy the bytes instead.
        QFile original(path);
        if (!original.open(QIODevice::ReadOnly))
            return {};
        const QByteArray contents = original.readAll();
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
