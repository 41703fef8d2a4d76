#pragma once

#include <QString>

// The one place that turns an absolute system path ("/usr/bin/killall",
// "/Library/Logs", "/System/Library/...") into the path used on this machine.
// The system root is the environment variable VANTOR_SYSTEM_ROOT, or "/" when
// it is unset or empty. Messages keep showing the path as given, not the
// mapped one.
namespace SystemRoot {

// The root folder, without a trailing slash except for "/" itself.
QString Root();
// The system path under the root. The path is normalised first, so ".." can
// never climb above the root. A relative path is returned unchanged.
QString Map(const QString& systemPath);
// The system path of a path on this machine: the part below the root, or
// empty text when the path lies outside the root. The inverse of Map.
QString SystemPathOf(const QString& realPath);
// Whether something is on disk at the system path; false for a relative path.
bool Exists(const QString& systemPath);
// The user's home folder ($HOME), and the user's Library inside it.
QString Home();
QString UserLibrary();

} // namespace SystemRoot
