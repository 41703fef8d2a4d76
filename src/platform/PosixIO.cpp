/*
 * Thin wrappers over open, write, read and close that retry interrupted calls and leave errno
 * describing any failure. A caller can close a descriptor with CloseKeepingErrno after a failed
 * call and still report that call's error.
 */
#include "platform/PosixIO.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace PosixIO {

int CreateExclusive(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0600);
}

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        // EINTR means nothing moved, so the same call is simply repeated.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO; // no progress: give up rather than spin
            return false;
        }
        data += written;
        // For example, with size 10 a write that returns 4 moves data on by 4, and the next write
        // asks for the remaining 6.
        size -= written;
    }
    return true;
}

qsizetype ReadUpTo(int fd, char* data, qsizetype size) {
    qsizetype used = 0;
    while (used < size) {
        const ssize_t got = ::read(fd, data + used, static_cast<size_t>(size - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        // The end of the file stops the loop early; the count read so far, possibly 0, is
        // returned.
        if (got == 0)
            break;
        used += got;
    }
    return used;
}

void CloseKeepingErrno(int fd) {
    // close can overwrite errno; saving and restoring it keeps the error of the caller's earlier
    // failed call.
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

} // namespace PosixIO
