/*
 * Reads and writes property lists by choosing between the binary and XML codecs, and loads
 * property list files from disk with guards against blocking and oversized input. ReadFile gets
 * the bytes from ReadRegularFile and maps its errno to a FileState. It then hands non-empty bytes
 * to ReadBytes, which picks the codec with BinaryPropertyList::IsBinary. Write picks the codec by
 * the requested format alone.
 */
#include "platform/cf/PropertyList.h"

#include "platform/PosixIO.h"
#include "platform/cf/BinaryPropertyList.h"
#include "platform/cf/XmlPropertyList.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace PropertyList {

namespace {

CFObjectMBS ReadBytes(QByteArray bytes, Format* format) {
    // Empty or oversized bytes give no value before either codec runs.
    if (bytes.isEmpty() || bytes.size() > kMaxBytes)
        return {};
    const bool binary = BinaryPropertyList::IsBinary(bytes);
    CFObjectMBS value = binary ? BinaryPropertyList::Read(bytes) : XmlPropertyList::Read(std::move(bytes));
    // format is set only on success, so the caller's preset value survives a failed parse.
    if (format && !value.IsNone())
        *format = binary ? Format::Binary : Format::XML;
    return value;
}

} // namespace

CFObjectMBS Read(const QByteArray& bytes, Format* format) {
    return ReadBytes(bytes, format);
}

QByteArray Write(const CFObjectMBS& value, Format format) {
    return format == Format::Binary ? BinaryPropertyList::Write(value) : XmlPropertyList::Write(value);
}

bool ReadRegularFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    // Only a regular file is opened, and without blocking: opening a FIFO
    // without a writer would wait for one, and a device may do anything.
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // stat follows links, so a link to a regular file is read and a link to a FIFO is refused
    // before any open.
    if (::stat(name.constData(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // O_NONBLOCK keeps open from waiting on a FIFO that replaced the file after stat. O_NOCTTY
    // keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out
    // of child processes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int error = 0;
    if (::fstat(fd, &info) != 0) // what was opened, which may not be what was looked at
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    else if (info.st_size > kMaxBytes)
        error = EFBIG;
    if (!error) {
        // Read to the end, whatever the size said: the file may be changing.
        bytes.resize(qsizetype(info.st_size) + 1);
        qsizetype used = 0;
        for (;;) {
            const qsizetype got = PosixIO::ReadUpTo(fd, bytes.data() + used, bytes.size() - used);
            if (got < 0) {
                error = errno;
                break;
            }
            used += got;
            // A read that leaves room in the buffer is taken as the end of the file.
            if (used < bytes.size())
                break; // the end of the file
            if (used > kMaxBytes) {
                error = EFBIG;
                break;
            }
            // A full buffer means the file grew. The buffer doubles, for example from 101 to 202
            // bytes, capped one byte past kMaxBytes so the size check above can catch the
            // overflow.
            bytes.resize(std::min(used * 2, kMaxBytes + 1));
        }
        bytes.resize(used);
    }
    ::close(fd);
    if (error) {
        bytes.clear();
        // errno is set again after close, which may change it, so the caller sees the read's
        // error.
        errno = error;
        return false;
    }
    return true;
}

CFObjectMBS ReadFile(const QString& path, Format* format, FileState* state) {
    FileState result = FileState::Read;
    QByteArray bytes;
    CFObjectMBS value;
    if (!ReadRegularFile(path, bytes)) {
        // errno still holds ReadRegularFile's reason: ENOENT gives Missing, EINVAL or EFBIG gives
        // Malformed, and anything else, such as EISDIR or EACCES, gives Inaccessible.
        result = errno == ENOENT                     ? FileState::Missing
                 : errno == EINVAL || errno == EFBIG ? FileState::Malformed
                                                     : FileState::Inaccessible;
    } else if (!bytes.isEmpty()) {
        value = ReadBytes(std::move(bytes), format);
        if (value.IsNone())
            result = FileState::Malformed;
    }
    if (state)
        *state = result;
    return value;
}

} // namespace PropertyList
