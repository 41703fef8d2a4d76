#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file so that readers see either the old or the new contents,
// never a mix, and a failed write leaves the old file as it was. Written with
// plain system calls: the preferences still pending when the program ends are
// written after the application object has gone.
namespace AtomicFile {

// Writes the bytes to a new file in the same folder (O_EXCL, mode 0600),
// flushes it to disk, gives it the old file's permissions (a new file gets
// 0666 less the umask), and renames it over the file. A symbolic link is kept:
// the file it points to is replaced. False when anything fails, a failed
// flush of the folder after the rename included; the temporary file is then
// removed. The temporary files that earlier writes of the same file left
// behind when they were killed (this user's, not being written now) are
// removed first.
bool Write(const QString& path, const QByteArray& bytes);

// Keeps a copy of the file beside itself under a new name (path +
// ".unreadable", then ".unreadable-2", ...), without changing the file.
// Returns the new name, or empty text when no copy could be made.
QString KeepAside(const QString& path);

} // namespace AtomicFile
