#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Small, careful wrappers of the system's file calls. Each returns false (or
// -1) with errno set when it fails.
namespace PosixIO {

// Creates a new file at path for writing, with mode 0600. Fails when anything,
// a link included, is already at that name (O_CREAT | O_EXCL | O_NOFOLLOW), so
// the file written is always the one made here. Returns the open descriptor.
int CreateExclusive(const QString& path);
// Writes all of data, retrying short writes and interruptions.
bool WriteAll(int fd, const char* data, qsizetype size);
inline bool WriteAll(int fd, const QByteArray& bytes) {
    return WriteAll(fd, bytes.constData(), bytes.size());
}
// Reads into data until size bytes are there or the file ends, retrying
// interruptions. Returns how many bytes were read (fewer than size only at the
// end of the file), or -1 when a read failed.
qsizetype ReadUpTo(int fd, char* data, qsizetype size);
// Closes fd without disturbing errno.
void CloseKeepingErrno(int fd);

} // namespace PosixIO
