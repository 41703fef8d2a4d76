#include "platform/UserTemporaryFolders.h"

#include "platform/SystemRoot.h"

#include <QFileInfo>

namespace UserTemporaryFolders {
namespace {

QString ExistingFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() ? path : QString();
}

} // namespace

QString PerUser() {
    const QString user = QFileInfo(SystemRoot::Home()).fileName();
    if (user.isEmpty())
        return QString();
    return ExistingFolder(SystemRoot::Map(QStringLiteral("/private/var/folders/") + user));
}

QString UserDomain() {
    const QString perUser = PerUser();
    return perUser.isEmpty() ? QString() : ExistingFolder(perUser + QStringLiteral("/-Tmp-"));
}

} // namespace UserTemporaryFolders
