#include "platform/UserTemporaryFolders.h"

#include "platform/SystemRoot.h"

#include <QDir>
#include <QFileInfo>

namespace UserTemporaryFolders {
namespace {

QString ExistingFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() ? path : QString();
}

} // namespace

QString PerUser() {
    // The home folder's own name, after "." and ".." are resolved, so that a
    // home such as "/Users/tester/.." can never name a folder above ours.
    const QString home = SystemRoot::Home();
    const QString user =
        home.startsWith(QLatin1Char('/')) ? QFileInfo(QDir::cleanPath(home)).fileName() : QString();
    if (user.isEmpty())
        return QString();
    return ExistingFolder(SystemRoot::Map(QStringLiteral("/private/var/folders/") + user));
}

QString UserDomain() {
    const QString perUser = PerUser();
    return perUser.isEmpty() ? QString() : ExistingFolder(perUser + QStringLiteral("/-Tmp-"));
}

} // namespace UserTemporaryFolders
